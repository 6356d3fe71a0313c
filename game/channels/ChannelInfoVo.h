#pragma once
// One row of a channel's info table, keyed by ID: what the ChannelLink placeholders with that
// number become in this channel.
#include <map>
#include <string>

#include "engine/reflect/JsonCodec.h"
#include "framework/data/ITabItem.h"

namespace lockwyn::JVChannel {

struct ChannelInfoVo : Jova::ITabItemWith1Key<int> {
    static constexpr int TypeAddComponent = 0;
    static constexpr int TypeReplaceWithTemplate = 1;

    int ID = 0;
    // 0: add the component named by Info; 1: replace the placeholder with the template at Info;
    // anything else: leave it.
    int Type = -1;
    std::string Info;
    // Handed to an added IChannelLink component ("Key1": the URL of RateOpenUrlScript).
    std::map<std::string, std::string> Others;

    int GetKey1() const override { return ID; }

    static void describe(engine::TypeBuilder<ChannelInfoVo>& b) {
        b.Field("ID", &ChannelInfoVo::ID)
            .Field("Type", &ChannelInfoVo::Type)
            .Field("Info", &ChannelInfoVo::Info)
            .Field("Others", &ChannelInfoVo::Others);
    }
};

}  // namespace lockwyn::JVChannel
