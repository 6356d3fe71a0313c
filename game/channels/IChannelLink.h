#pragma once
#include <map>
#include <string>

namespace lockwyn::JVChannel {

// A channel component that takes the extra values of its info-table row when it is added.
class IChannelLink {
public:
    virtual ~IChannelLink() = default;
    virtual void ChannelLink(const std::map<std::string, std::string>& obj) = 0;
};

}  // namespace lockwyn::JVChannel
