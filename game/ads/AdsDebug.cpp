/*
 * Answers a rewarded video request by posting its finished event with true, if a bus exists.
 */
#include "game/ads/AdsDebug.h"

#include "framework/core/JVEventManager.h"
#include "game/ads/LWADSManager.h"

namespace lockwyn {

Jova::JVAdsCode AdsDebug::ShowRewardedVideo() {
    if (auto* bus = Jova::JVEventManager::SP()) bus->ExecuteEvent(LWADSManager::RewardedVideoOver_ADS, {true});
    return Jova::JVAdsCode::OK;
}

}  // namespace lockwyn
