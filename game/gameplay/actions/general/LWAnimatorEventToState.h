#pragma once
// Switches another FSM to a state when an event of a given name reaches this action's state
// (as an animation event passed on to the FSM does), and consumes that event when eatEvents is
// set. Other events pass untouched. It never finishes by itself.
#include "engine/fsm/ParamCodecs.h"
#include "engine/fsm/StateAction.h"

namespace lockwyn {

class LWAnimatorEventToState : public engine::fsm::StateAction {
public:
    engine::fsm::FsmComponentRef FsmComponent;  // the FSM to switch
    engine::fsm::FsmString StateName;
    engine::fsm::FsmString listenerEvent;
    bool eatEvents = false;
    static void describe(engine::TypeBuilder<LWAnimatorEventToState>& b);
    bool OnEvent(const std::string& event) override;
};

}  // namespace lockwyn
