#pragma once
// One row of the channel platform table "Configs/ChannelPlatformCfg", keyed by Name.
#include <string>

#include "engine/reflect/JsonCodec.h"
#include "framework/data/ITabItem.h"

namespace lockwyn::JVChannel {

struct ChannerlPlatformVo : Jova::ITabItemWith1Key<std::string> {
    std::string Name;            // a channel name as the SDK reports it, or "default"
    std::string ClassName;       // the channel's platform class
    std::string ChannelCfgPath;  // resource path of the channel's info table

    std::string GetKey1() const override { return Name; }

    static void describe(engine::TypeBuilder<ChannerlPlatformVo>& b) {
        b.Field("Name", &ChannerlPlatformVo::Name)
            .Field("ClassName", &ChannerlPlatformVo::ClassName)
            .Field("ChannelCfgPath", &ChannerlPlatformVo::ChannelCfgPath);
    }
};

}  // namespace lockwyn::JVChannel
