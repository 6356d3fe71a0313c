#include "game/gameplay/panels/LWHudPanelView.h"

#include "engine/object/GameObject.h"
#include "framework/core/JVEventManager.h"
#include "game/flow/registries/LWEvent.h"

namespace lockwyn {

void LWHudPanelView::Show() {
    if (transform().parent()) {
        gameObject().SetActive(true);
        return;
    }
    if (Jova::JVEventManager* bus = Jova::JVEventManager::SP()) bus->ExecuteEvent(LWEvent::LWUI_GameUI_AddChild, {this});
    if (!transform().parent()) JVUIBaseView::Show();
}

void LWHudPanelView::describe(engine::TypeBuilder<LWHudPanelView>& b) {
    b.Name("LWHudPanelView");
    b.Base<Jova::JVUIBaseView>();
}

}  // namespace lockwyn
