#include "game/gameplay/actions/LWFsmChangeState.h"

#include "game/data/LWHelpUtils.h"

namespace lockwyn {

void LWFsmChangeState::describe(engine::TypeBuilder<LWFsmChangeState>& b) {
    b.Field("FsmComponent", &LWFsmChangeState::FsmComponent).Field("StateName", &LWFsmChangeState::StateName);
}

void LWFsmChangeState::OnEnter() {
    Finish();
    // Switches a running FSM now; one not started yet begins in that state.
    if (engine::fsm::FsmComponent* target = FsmComponent.Get()) LWHelpUtils::ChangeFSMState(target, StateName.Value());
}

}  // namespace lockwyn
