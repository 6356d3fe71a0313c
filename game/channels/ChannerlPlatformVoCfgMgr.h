#pragma once
#include <string>

#include "framework/data/CCfg1KeyMgrTemplate.h"
#include "game/channels/ChannerlPlatformVo.h"

namespace lockwyn::JVChannel {

class ChannerlPlatformVoCfgMgr
    : public Jova::CCfg1KeyMgrTemplate<ChannerlPlatformVoCfgMgr, std::string, ChannerlPlatformVo> {
public:
    // Tools and tests: empties the table so that it can be loaded again.
    void Clear() { m_ItemTable.clear(); }
};

}  // namespace lockwyn::JVChannel
