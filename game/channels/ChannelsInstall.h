#pragma once
#include <string>

namespace lockwyn::JVChannel {

// The channel platform table the launch sequence hands to ChannelManager.Init.
inline const std::string ChannelPlatformCfgPath = "Configs/ChannelPlatformCfg";

// Registers the channel components with the engine, the classes the channel tables may name,
// and the check of the channel tables.
void InstallChannels();

}  // namespace lockwyn::JVChannel
