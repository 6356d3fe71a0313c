/*
 * Loads the achievement table through the base manager, then replaces the ID-sorted list with
 * copies of the loaded rows.
 */
#include "game/data/tables/AchievementVoCfgMgr.h"

#include "game/data/tables/SortedCopy.h"

namespace lockwyn {

bool AchievementVoCfgMgr::Init(std::optional<std::string_view> text) {
    if (!CCfg1KeyMgrTemplate::Init(text)) return false;
    AchievementVoLists = SortedCopy(m_ItemTable, [](const AchievementVo& vo) { return vo.ID; });
    return true;
}

}  // namespace lockwyn
