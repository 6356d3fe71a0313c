#pragma once
// Records achievements: listens for "Achievement" on the event bus, adds a new achievement to
// the player's progress (which asks for a save) and keeps its record until the achievement
// card takes it for showing. An achievement already held is ignored.
#include <optional>
#include <string_view>

#include "framework/core/JVEventArgs.h"
#include "framework/core/JVSingleton.h"
#include "game/data/records/AchievementVo.h"

namespace lockwyn {

class AchievementMgr : public Jova::JVSingleton<AchievementMgr> {
public:
    // Registers the handler on the event bus; once, by the launch sequence.
    void Init();
    // The record of the achievement unlocked last and not shown yet; handed out once.
    std::optional<AchievementVo> GetAchievementVo();
    void ResetAchievementVo() { m_CurAchievementVo.reset(); }

    // Inspection (tests): the pending record, left in place.
    const std::optional<AchievementVo>& pending() const { return m_CurAchievementVo; }

private:
    friend class Jova::JVSingleton<AchievementMgr>;
    AchievementMgr() = default;

    void onAchievement(std::string_view tag, const Jova::JVEventArgs& args);

    // A copy: the card may show it after the table is gone.
    std::optional<AchievementVo> m_CurAchievementVo;
};

}  // namespace lockwyn
