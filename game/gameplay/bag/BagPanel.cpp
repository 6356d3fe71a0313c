/*
 * Exposes the slot template and the scroll list to reflection, after the base view's own fields.
 */
#include "game/gameplay/bag/BagPanel.h"

namespace lockwyn {

void BagPanel::describe(engine::TypeBuilder<BagPanel>& b) {
    b.Name("BagPanel");
    b.Base<Jova::JVUIBaseView>();
    b.Field("BagItemPrefab", &BagPanel::BagItemPrefab);
    b.Field("ScrollView", &BagPanel::ScrollView);
}

}  // namespace lockwyn
