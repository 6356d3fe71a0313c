/*
 * Clears the FSM's restart-on-enable flag at init, when there is an FSM.
 */
#include "game/gameplay/actions/LWInitState.h"

#include "engine/fsm/FsmComponent.h"

namespace lockwyn {

void LWInitState::OnInit() {
    if (engine::fsm::FsmComponent* f = fsm()) f->SetRestartOnEnable(false);
}

}  // namespace lockwyn
