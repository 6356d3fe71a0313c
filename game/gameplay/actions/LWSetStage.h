#pragma once
// Moves the level to a stage (stages count from 1); the level scene does the move.
#include "engine/fsm/ParamCodecs.h"
#include "engine/fsm/StateAction.h"

namespace lockwyn {

class LWSetStage : public engine::fsm::StateAction {
public:
    engine::fsm::FsmInt Stage{1};

    static void describe(engine::TypeBuilder<LWSetStage>& b);
    void OnEnter() override;
};

}  // namespace lockwyn
