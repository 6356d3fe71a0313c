#pragma once
// Plays an animator state on entry, and again every frame with everyFrame (then it runs until
// its state is left). The animator is switched on first if it was off.
#include "game/gameplay/actions/general/LWAnimatorAction.h"

namespace lockwyn {

class LWAnimatorPlay : public LWAnimatorAction {
public:
    // None leaves the state's time to the animator.
    engine::fsm::FsmFloat normalizedTime = engine::fsm::FsmFloat::None();
    bool everyFrame = false;
    static void describe(engine::TypeBuilder<LWAnimatorPlay>& b);
    void OnEnter() override;
    void OnUpdate() override { play(); }

private:
    void play();
};

}  // namespace lockwyn
