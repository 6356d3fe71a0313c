/*
 * Shows a view by switching on its object once it has a parent, and otherwise by offering it to a
 * host through an event. With no parent and no event manager, nothing happens.
 */
#include "game/gameplay/panels/HudChildView.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "framework/core/JVEventManager.h"
#include "game/flow/registries/LWEvent.h"

namespace lockwyn {

void HudChildView::Show() {
    if (transform().parent()) {
        gameObject().SetActive(true);
    } else if (Jova::JVEventManager* bus = Jova::JVEventManager::SP()) {
        bus->ExecuteEvent(LWEvent::LWUI_GameUI_AddChild, {this});
    }
}

void HudChildView::describe(engine::TypeBuilder<HudChildView>& b) {
    b.Name("HudChildView");
    b.Base<Jova::JVUIBaseView>();
}

}  // namespace lockwyn
