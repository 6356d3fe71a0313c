/*
 * Loads the level pictures under string keys, then rebuilds the separate list that is sorted by
 * each record's Order.
 */
#include "game/data/tables/LevelImgVoCfgMgr.h"

#include "game/data/tables/SortedCopy.h"

namespace lockwyn {

bool LevelImgVoCfgMgr::Init(std::optional<std::string_view> text) {
    if (!CCfg1KeyMgrTemplate::Init(text)) return false;
    LevelVoLists = SortedCopy(m_ItemTable, [](const LevelImgVo& vo) { return vo.Order; });
    return true;
}

}  // namespace lockwyn
