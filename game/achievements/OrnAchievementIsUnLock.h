#pragma once
// Branches on whether the player holds an achievement: IsTrue or IsFalse; finishes on entry.
#include "engine/fsm/ParamCodecs.h"
#include "engine/fsm/StateAction.h"

namespace lockwyn {

class OrnAchievementIsUnLock : public engine::fsm::StateAction {
public:
    engine::fsm::FsmInt achID;
    engine::fsm::FsmEvent IsTrue, IsFalse;
    static void describe(engine::TypeBuilder<OrnAchievementIsUnLock>& b);
    void OnEnter() override;
};

}  // namespace lockwyn
