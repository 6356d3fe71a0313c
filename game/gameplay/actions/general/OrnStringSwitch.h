#pragma once
// Branches on a string: sends sendEvent[i] for the first compareTo[i] that equals it exactly,
// otherwise defultEvent. The test runs once, on entry; everyFrame only keeps the action
// unfinished. A none string sends nothing.
#include <vector>

#include "engine/fsm/ParamCodecs.h"
#include "engine/fsm/StateAction.h"

namespace lockwyn {

class OrnStringSwitch : public engine::fsm::StateAction {
public:
    engine::fsm::FsmString stringVariable;
    std::vector<engine::fsm::FsmString> compareTo{engine::fsm::FsmString()};
    std::vector<engine::fsm::FsmEvent> sendEvent{engine::fsm::FsmEvent()};
    engine::fsm::FsmEvent defultEvent;
    bool everyFrame = false;
    static void describe(engine::TypeBuilder<OrnStringSwitch>& b);
    void OnEnter() override;
};

}  // namespace lockwyn
