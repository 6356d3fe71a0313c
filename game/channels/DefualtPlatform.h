#pragma once
#include "game/channels/ChannelPlatform.h"

namespace lockwyn::JVChannel {

// The platform of every store without functions of its own.
class DefualtPlatform final : public ChannelPlatform {};

}  // namespace lockwyn::JVChannel
