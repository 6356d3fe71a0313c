#include "game/gameplay/actions/LWFsmChangeState.h"

#include "engine/fsm/FsmComponent.h"

namespace lockwyn {

void LWFsmChangeState::describe(engine::TypeBuilder<LWFsmChangeState>& b) {
    b.Field("FsmComponent", &LWFsmChangeState::FsmComponent).Field("StateName", &LWFsmChangeState::StateName);
}

void LWFsmChangeState::OnEnter() {
    Finish();
    engine::fsm::FsmComponent* target = FsmComponent.Get();
    if (!target) return;
    // Switches a running FSM now; one not started yet begins in that state.
    target->SetState(StateName.Value());
}

}  // namespace lockwyn
