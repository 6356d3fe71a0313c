/*
 * Falls back to the base view's own show when the HUD route has left the view without a parent.
 */
#include "game/gameplay/panels/LWHudPanelView.h"

#include "engine/object/Transform.h"

namespace lockwyn {

void LWHudPanelView::Show() {
    HudChildView::Show();
    if (!transform().parent()) JVUIBaseView::Show();
}

void LWHudPanelView::describe(engine::TypeBuilder<LWHudPanelView>& b) {
    b.Name("LWHudPanelView");
    b.Base<HudChildView>();
}

}  // namespace lockwyn
