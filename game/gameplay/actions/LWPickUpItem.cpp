/*
 * Posts a pick-up event for one item, either during entry or from a click handler that stays armed
 * until exit. Both ways use the same helper, but only a tap also sends the FSM event.
 */
#include "game/gameplay/actions/LWPickUpItem.h"

#include "framework/core/JVEventManager.h"
#include "game/flow/registries/LWEvent.h"

namespace lockwyn {

namespace {
void postPickUp(int itemId) {
    if (Jova::JVEventManager* bus = Jova::JVEventManager::SP()) bus->ExecuteEvent(LWEvent::PickUpItem, {itemId});
}
}  // namespace

void LWPickUpItem::describe(engine::TypeBuilder<LWPickUpItem>& b) {
    b.Field("ItemID", &LWPickUpItem::ItemID).Field("IsExecute", &LWPickUpItem::IsExecute).Field("PickUpEvent", &LWPickUpItem::PickUpEvent);
}

void LWPickUpItem::OnEnter() {
    if (IsExecute.Value()) postPickUp(ItemID.Value());
    else m_EventListener.Arm(owner(), LWClickArm::Handler::Of<&LWPickUpItem::onPointerClick>(this));
    Finish();
}

// Also runs after an immediate pick-up; Disarm returns early when nothing was armed.
void LWPickUpItem::OnExit() { m_EventListener.Disarm(LWClickArm::Handler::Of<&LWPickUpItem::onPointerClick>(this)); }

void LWPickUpItem::onPointerClick(engine::GameObject*, engine::PointerEventData&) {
    postPickUp(ItemID.Value());
    SendEvent(PickUpEvent);
}

}  // namespace lockwyn
