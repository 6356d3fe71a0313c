#pragma once
#include "framework/data/CCfg1KeyMgrTemplate.h"
#include "game/data/records/TipVo.h"

namespace lockwyn {

// Level tips by AnswerID, "Configs/TipCfg".
class TipVoCfgMgr : public Jova::CCfg1KeyMgrTemplate<TipVoCfgMgr, int, TipVo> {
    friend class Jova::JVSingleton<TipVoCfgMgr>;
};

}  // namespace lockwyn
