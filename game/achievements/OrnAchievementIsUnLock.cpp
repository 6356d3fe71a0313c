/*
 * Looks the achievement up in the player's progress and sends one of two events, without changing
 * that progress.
 */
#include "game/achievements/OrnAchievementIsUnLock.h"

#include "game/data/progress/LWUserDataManager.h"

namespace lockwyn {

void OrnAchievementIsUnLock::describe(engine::TypeBuilder<OrnAchievementIsUnLock>& b) {
    b.Field("achID", &OrnAchievementIsUnLock::achID)
        .Field("IsTrue", &OrnAchievementIsUnLock::IsTrue)
        .Field("IsFalse", &OrnAchievementIsUnLock::IsFalse);
}

void OrnAchievementIsUnLock::OnEnter() {
    // Finishes before sending, so the action is already done when the event is handled.
    Finish();
    SendEvent(LWUserDataManager::SP().IsAchievement(achID.Value()) ? IsTrue : IsFalse);
}

}  // namespace lockwyn
