#pragma once
// Keeps its FSM from starting over when its scene object is switched off and on again: the
// FSM resumes in the state it was in.
#include "engine/fsm/StateAction.h"
#include "engine/reflect/JsonCodec.h"

namespace lockwyn {

class LWInitState : public engine::fsm::StateAction {
public:
    static void describe(engine::TypeBuilder<LWInitState>& b) { (void)b; }
    void OnInit() override;
    void OnEnter() override { Finish(); }
};

}  // namespace lockwyn
