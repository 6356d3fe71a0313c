#pragma once
// Freezes an object in an animator state's pose at `normalizedTime` (0 when none): the state is
// played, its pose applied at once, and the animator switched off.
#include "game/gameplay/actions/general/LWAnimatorAction.h"

namespace lockwyn {

class LWAnimatorStop : public LWAnimatorAction {
public:
    engine::fsm::FsmFloat normalizedTime = engine::fsm::FsmFloat::None();
    static void describe(engine::TypeBuilder<LWAnimatorStop>& b);
    void OnEnter() override;
};

}  // namespace lockwyn
