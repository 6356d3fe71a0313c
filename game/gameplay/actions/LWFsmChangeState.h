#pragma once
// Puts another FSM into a named state: at once when it runs, as its start state before it
// has started.
#include "engine/fsm/ParamCodecs.h"
#include "engine/fsm/StateAction.h"

namespace lockwyn {

class LWFsmChangeState : public engine::fsm::StateAction {
public:
    engine::fsm::FsmComponentRef FsmComponent;
    engine::fsm::FsmString StateName;

    static void describe(engine::TypeBuilder<LWFsmChangeState>& b);
    void OnEnter() override;
};

}  // namespace lockwyn
