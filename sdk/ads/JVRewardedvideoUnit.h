#pragma once
#include "sdk/ads/JVAdsUnit.h"

namespace Jova {

// A rewarded video. Its end is posted on the event bus as "RewardedVideoOverADS" with one bool:
// true when it was watched to the end (the SDK's reward type "complete").
class JVRewardedvideoUnit final : public JVAdsUnit {
public:
    explicit JVRewardedvideoUnit(std::string adsID) : JVAdsUnit(std::move(adsID), true) {}

    // NoPermission, else NoReady, else shows the video and answers OK.
    JVAdsCode ShowAds() override;
    void onAdLoaded() override { JVAdsUnit::onAdLoaded(); }
    void onAdFailedToLoad() override { JVAdsUnit::onAdFailedToLoad(); }
    void onAdClosed() override;
    void onAdStarted() override;
    void onAdRewarded(const std::string& type) override;

private:
    void _rewardedVideoOver(bool isOK);
};

}  // namespace Jova
