/*
 * Finishes first, then posts the achievement's number, or nothing when there is no event bus.
 */
#include "game/achievements/LWAchievement.h"

#include "framework/core/JVEventManager.h"
#include "game/flow/registries/LWEvent.h"

namespace lockwyn {

void LWAchievement::OnEnter() {
    Finish();
    if (auto* bus = Jova::JVEventManager::SP()) bus->ExecuteEvent(LWEvent::Achievement, {AchievementID.Value()});
}

}  // namespace lockwyn
