#pragma once
// Announces an achievement by number ("Achievement" on the event bus); finishes on entry.
#include "engine/fsm/ParamCodecs.h"
#include "engine/fsm/StateAction.h"

namespace lockwyn {

class LWAchievement : public engine::fsm::StateAction {
public:
    engine::fsm::FsmInt AchievementID;
    static void describe(engine::TypeBuilder<LWAchievement>& b) { b.Field("AchievementID", &LWAchievement::AchievementID); }
    void OnEnter() override;
};

}  // namespace lockwyn
