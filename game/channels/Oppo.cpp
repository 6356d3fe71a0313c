/*
 * Forwards the verified-information request to the other-SDK service, if there is one.
 */
#include "game/channels/Oppo.h"

#include "sdk/bridge/JVPluginSDKMgr.h"

namespace lockwyn::JVChannel {

void Oppo::VerifiedInfo() {
    if (auto* other = Jova::JVPluginSDKMgr::JVOtherSDKPlugin()) other->CustomMethod(SdkName, "DoGetVerifiedInfo");
}

}  // namespace lockwyn::JVChannel
