/*
 * Describes the panel to the type builder as an LWItemShowView.
 */
#include "game/gameplay/panels/YuanLiangPanel.h"

namespace lockwyn {

void YuanLiangPanel::describe(engine::TypeBuilder<YuanLiangPanel>& b) {
    b.Name("YuanLiangPanel");
    b.Base<LWItemShowView>();
}

}  // namespace lockwyn
