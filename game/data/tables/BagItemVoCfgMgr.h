/*
 * Binds the generic one-key table manager to bag items under int keys, adding no behaviour of its
 * own.
 */
#pragma once
#include "framework/data/CCfg1KeyMgrTemplate.h"
#include "game/data/records/BagItemVo.h"

namespace lockwyn {

// Bag items, "Configs/BagItemCfg".
class BagItemVoCfgMgr : public Jova::CCfg1KeyMgrTemplate<BagItemVoCfgMgr, int, BagItemVo> {
    friend class Jova::JVSingleton<BagItemVoCfgMgr>;
};

}  // namespace lockwyn
