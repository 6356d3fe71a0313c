#pragma once

namespace lockwyn::JVChannel {

// The store-specific object of this build's channel (chosen by the channel platform table).
class ChannelPlatform {
public:
    virtual ~ChannelPlatform() = default;
    // Asks the store for the player's verified information; most stores have nothing to do.
    virtual void VerifiedInfo() {}

protected:
    ChannelPlatform() = default;
};

}  // namespace lockwyn::JVChannel
