/*
 * Shows a rewarded video if the plugin permits it and has it loaded, then posts the result on the
 * event bus. Closing the video loads the next one.
 */
#include "sdk/ads/JVRewardedvideoUnit.h"

#include "framework/core/JVEventManager.h"
#include "sdk/ads/JVAdsManager.h"
#include "sdk/bridge/JVPluginSDKMgr.h"

namespace Jova {

JVAdsCode JVRewardedvideoUnit::ShowAds() {
    // Also the answer before Create, as IsPermission is false without a plugin.
    if (!IsPermission()) return JVAdsCode::NoPermission;
    if (!AdsIsReady()) return JVAdsCode::NoReady;
    Plugin()->ShowAds(AdsID());
    return JVAdsCode::OK;
}

void JVRewardedvideoUnit::onAdStarted() { JVPluginSDKMgr::SetAppPauseOnBackground(true); }

void JVRewardedvideoUnit::onAdClosed() {
    JVPluginSDKMgr::SetAppPauseOnBackground(false);
    Load();  // the next video
}

// Other types are posted too, with false.
void JVRewardedvideoUnit::onAdRewarded(const std::string& type) { _rewardedVideoOver(type == "complete"); }

void JVRewardedvideoUnit::_rewardedVideoOver(bool isOK) {
    if (auto* bus = JVEventManager::SP()) bus->ExecuteEvent(JVAdsManager::RewardedVideoOver_ADS, {isOK});
}

}  // namespace Jova
