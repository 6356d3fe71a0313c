/*
 * Binds the generic one-key table manager to item recipes under int keys; loading and lookup come
 * from the template.
 */
#pragma once
#include "framework/data/CCfg1KeyMgrTemplate.h"
#include "game/data/records/BagItemCombineVo.h"

namespace lockwyn {

// Item recipes, "Configs/BagItemCombineCfg".
class BagItemCombineVoCfgMgr : public Jova::CCfg1KeyMgrTemplate<BagItemCombineVoCfgMgr, int, BagItemCombineVo> {
    friend class Jova::JVSingleton<BagItemCombineVoCfgMgr>;
};

}  // namespace lockwyn
