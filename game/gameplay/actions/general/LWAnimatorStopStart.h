#pragma once
// Freezes an object in the first frame of an animator state.
#include "game/gameplay/actions/general/LWAnimatorAction.h"

namespace lockwyn {

class LWAnimatorStopStart : public LWAnimatorAction {
public:
    static void describe(engine::TypeBuilder<LWAnimatorStopStart>& b);
    void OnEnter() override;
};

}  // namespace lockwyn
