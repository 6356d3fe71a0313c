/*
 * Adds no fields of its own; the bindings come from LWItemShowView.
 */
#include "game/gameplay/panels/BagItemPanel.h"

namespace lockwyn {

void BagItemPanel::describe(engine::TypeBuilder<BagItemPanel>& b) {
    b.Name("BagItemPanel");
    b.Base<LWItemShowView>();
}

}  // namespace lockwyn
