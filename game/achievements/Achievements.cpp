/*
 * Makes the achievement classes known to the engine by name, in two registries: state actions for
 * graphs and components for scenes and templates. It has to run before data that uses these names
 * is loaded.
 */
#include "game/achievements/Achievements.h"

#include "engine/fsm/ActionRegistry.h"
#include "engine/reflect/ComponentRegistry.h"
#include "game/achievements/AchievementCard.h"
#include "game/achievements/AchievementItem.h"
#include "game/achievements/AchievementScene.h"
#include "game/achievements/LWAchievement.h"
#include "game/achievements/OrnAchievementIsUnLock.h"
#include "game/achievements/OrnUnLockAch.h"

namespace lockwyn {

void InstallAchievements() {
    auto& actions = engine::fsm::ActionRegistry::Get();
    // The strings are the lookup keys, so renaming one here means renaming it in the data that
    // uses it.
    actions.Register<LWAchievement>("LWAchievement");
    actions.Register<OrnAchievementIsUnLock>("OrnAchievementIsUnLock");
    actions.Register<OrnUnLockAch>("OrnUnLockAch");
    auto& components = engine::ComponentRegistry::Get();
    components.Register<AchievementScene>("AchievementScene");
    components.Register<AchievementCard>("AchievementCard");
    components.Register<AchievementItem>("AchievementItem");
}

}  // namespace lockwyn
