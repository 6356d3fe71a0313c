#pragma once
#include "framework/data/CCfg1KeyMgrTemplate.h"
#include "game/channels/ChannelInfoVo.h"

namespace lockwyn::JVChannel {

class ChannelInfoVoCfgMgr : public Jova::CCfg1KeyMgrTemplate<ChannelInfoVoCfgMgr, int, ChannelInfoVo> {
public:
    // Tools and tests: empties the table so that it can be loaded again.
    void Clear() { m_ItemTable.clear(); }
};

}  // namespace lockwyn::JVChannel
