#pragma once
// Wins the level: the drag is cancelled, scene taps end, the level is recorded as won, the win
// panel shows (with `sprite` when set) and the level scene hears of the game over.
#include "engine/fsm/ParamCodecs.h"
#include "engine/fsm/StateAction.h"

namespace lockwyn {

class LWGameWin : public engine::fsm::StateAction {
public:
    engine::fsm::FsmObject sprite;

    static void describe(engine::TypeBuilder<LWGameWin>& b);
    void OnEnter() override;
};

}  // namespace lockwyn
