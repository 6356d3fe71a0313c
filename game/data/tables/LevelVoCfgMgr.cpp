/*
 * Loads the levels under string keys, then copies the rows into a list sorted by their Order.
 */
#include "game/data/tables/LevelVoCfgMgr.h"

#include "game/data/tables/SortedCopy.h"

namespace lockwyn {

bool LevelVoCfgMgr::Init(std::optional<std::string_view> text) {
    if (!CCfg1KeyMgrTemplate::Init(text)) return false;
    LevelVoLists = SortedCopy(m_ItemTable, [](const LevelVo& vo) { return vo.Order; });
    return true;
}

}  // namespace lockwyn
