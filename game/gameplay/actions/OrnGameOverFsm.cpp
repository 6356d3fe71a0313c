/*
 * Entry sends the picture to the win panel, then either calls handOut at once or arms a click
 * listener that calls it on a tap. Both ways go through the same handOut, and OnExit takes the
 * listener off again.
 */
#include "game/gameplay/actions/OrnGameOverFsm.h"

#include "framework/core/JVEventManager.h"
#include "framework/ui/JVUIEvent.h"
#include "game/flow/registries/LWUIConfig.h"
#include "game/flow/registries/OrnEvent.h"
#include "game/gameplay/actions/LWGameEnding.h"

namespace lockwyn {

void OrnGameOverFsm::describe(engine::TypeBuilder<OrnGameOverFsm>& b) {
    b.Field("sprite", &OrnGameOverFsm::sprite).Field("ItemID", &OrnGameOverFsm::ItemID).Field("Direct", &OrnGameOverFsm::Direct);
}

void OrnGameOverFsm::OnEnter() {
    Jova::JVEventArg picture = LWGameEnding::Picture(*this, sprite);
    if (!picture.IsNull())
        if (Jova::JVEventManager* bus = Jova::JVEventManager::SP())
            bus->ExecuteEvent(Jova::JVUIEvent::UIUserData, {LWUIConfig::GameWinPanel, picture});
    if (Direct.Value()) handOut();
    else m_EventListener.Arm(owner(), LWClickArm::Handler::Of<&OrnGameOverFsm::onPointerClick>(this));
    // Finishes even while a tap is still awaited; the listener does not depend on this and stays
    // armed until OnExit.
    Finish();
}

// The handler must name the same method and object as the one armed in OnEnter. This also runs
// after a Direct entry, where nothing was armed.
void OrnGameOverFsm::OnExit() { m_EventListener.Disarm(LWClickArm::Handler::Of<&OrnGameOverFsm::onPointerClick>(this)); }

void OrnGameOverFsm::onPointerClick(engine::GameObject*, engine::PointerEventData&) { handOut(); }

void OrnGameOverFsm::handOut() {
    if (Jova::JVEventManager* bus = Jova::JVEventManager::SP()) bus->ExecuteEvent(OrnEvent::PickGOItem, {ItemID.Value()});
    if (engine::GameObject* go = owner()) go->SetActive(false);
}

}  // namespace lockwyn
