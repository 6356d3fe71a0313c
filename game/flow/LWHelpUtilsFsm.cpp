// LWHelpUtils::ChangeFSMState, the game actions' way to switch another FSM's state.
#include "engine/fsm/FsmComponent.h"
#include "game/data/LWHelpUtils.h"

namespace lockwyn {

void LWHelpUtils::ChangeFSMState(engine::fsm::FsmComponent* fsm, const std::string& stateName) {
    if (!fsm) return;
    // A started FSM switches now; one not started yet begins in the state instead of its
    // graph's start state (the runtime's SetState does both).
    fsm->SetState(stateName);
}

}  // namespace lockwyn
