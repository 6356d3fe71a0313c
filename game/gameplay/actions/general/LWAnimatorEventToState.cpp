/*
 * Compares an incoming event by exact name, switches the referenced FSM on a match and tells the
 * caller through the return value whether the event is used up.
 */
#include "game/gameplay/actions/general/LWAnimatorEventToState.h"

#include "engine/fsm/FsmComponent.h"
#include "game/data/LWHelpUtils.h"

namespace lockwyn {

void LWAnimatorEventToState::describe(engine::TypeBuilder<LWAnimatorEventToState>& b) {
    b.Field("FsmComponent", &LWAnimatorEventToState::FsmComponent)
        .Field("StateName", &LWAnimatorEventToState::StateName)
        .Field("listenerEvent", &LWAnimatorEventToState::listenerEvent)
        .Field("eatEvents", &LWAnimatorEventToState::eatEvents);
}

bool LWAnimatorEventToState::OnEvent(const std::string& event) {
    if (listenerEvent.IsNone() || listenerEvent.Value() != event) return false;
    if (engine::fsm::FsmComponent* target = FsmComponent.Get()) LWHelpUtils::ChangeFSMState(target, StateName.Value());
    // Returned even when the target reference is empty, so a matching event can be consumed
    // without any switch.
    return eatEvents;
}

}  // namespace lockwyn
