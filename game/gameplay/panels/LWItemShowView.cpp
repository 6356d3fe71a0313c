/*
 * Describes the box, image, button and sound of an item view, so that views built on it can share
 * them.
 */
#include "game/gameplay/panels/LWItemShowView.h"

namespace lockwyn {

void LWItemShowView::describe(engine::TypeBuilder<LWItemShowView>& b) {
    b.Name("LWItemShowView");
    b.Base<LWHudPanelView>();
    b.Field("box", &LWItemShowView::box);
    b.Field("itemImg", &LWItemShowView::itemImg);
    b.Field("okBtn", &LWItemShowView::okBtn);
    b.Field("audioClip", &LWItemShowView::audioClip);
}

}  // namespace lockwyn
