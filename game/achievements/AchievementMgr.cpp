/*
 * Turns achievement events into saved progress plus one pending record, which waits in a single
 * slot until it is taken. A later unlock replaces a record nobody has taken yet.
 */
#include "game/achievements/AchievementMgr.h"

#include "framework/core/JVEventManager.h"
#include "game/data/tables/AchievementVoCfgMgr.h"
#include "game/data/progress/LWUserDataManager.h"
#include "game/flow/registries/LWEvent.h"

namespace lockwyn {

void AchievementMgr::Init() {
    if (auto* bus = Jova::JVEventManager::SP())
        bus->AddEvent(LWEvent::Achievement, Jova::JVEventHandler::Of<&AchievementMgr::onAchievement>(this), this);
}

std::optional<AchievementVo> AchievementMgr::GetAchievementVo() {
    std::optional<AchievementVo> vo = std::move(m_CurAchievementVo);
    // Moving from an optional leaves it engaged with a moved-from value, so the reset is what
    // makes the next call return nothing.
    m_CurAchievementVo.reset();
    return vo;
}

void AchievementMgr::onAchievement(std::string_view, const Jova::JVEventArgs& args) {
    const int id = args.Int(0);
    LWUserDataManager& progress = LWUserDataManager::SP();
    // Checked before recording, so a repeated event neither replaces nor clears the pending
    // record.
    if (progress.IsAchievement(id)) return;
    progress.SetAchievement(id);
    // An ID the table lacks is still recorded; the pending record is then dropped.
    const AchievementVo* vo = AchievementVoCfgMgr::SP().GetConfig(id);
    m_CurAchievementVo = vo ? std::optional<AchievementVo>(*vo) : std::nullopt;
}

}  // namespace lockwyn
