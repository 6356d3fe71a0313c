#pragma once
#include "framework/data/CCfg1GroupMgrTemplate.h"
#include "game/data/records/AnswerVo.h"

namespace lockwyn {

// Answer pages grouped by AnswerID, each group in row order, "Configs/AnswerCfg".
class AnswerVoCfgMgr : public Jova::CCfg1GroupMgrTemplate<AnswerVoCfgMgr, int, AnswerVo> {
    friend class Jova::JVSingleton<AnswerVoCfgMgr>;
};

}  // namespace lockwyn
