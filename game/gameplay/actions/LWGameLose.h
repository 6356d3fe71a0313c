#pragma once
// Loses the level: as LWGameWin, without recording a win, and with the lose panel.
#include "engine/fsm/ParamCodecs.h"
#include "engine/fsm/StateAction.h"

namespace lockwyn {

class LWGameLose : public engine::fsm::StateAction {
public:
    engine::fsm::FsmObject sprite;

    static void describe(engine::TypeBuilder<LWGameLose>& b);
    void OnEnter() override;
};

}  // namespace lockwyn
