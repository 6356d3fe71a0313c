#pragma once
#include "game/channels/ChannelPlatform.h"

namespace lockwyn::JVChannel {

// The OPPO store: its game centre answers the verified-information request.
class Oppo final : public ChannelPlatform {
public:
    static constexpr const char* SdkName = "OppoGameCenter";

    // The game centre's "DoGetVerifiedInfo" (nothing before the other-SDK service is up).
    void VerifiedInfo() override;
};

}  // namespace lockwyn::JVChannel
