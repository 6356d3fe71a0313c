#pragma once
// An ads adapter that needs no SDK: every ad is permitted and ready, shows answer OK, and a
// rewarded video counts as watched to the end at once. Nothing in the game installs it; it is
// for trying panels on a machine without ads.
#include "game/ads/IADSAdapter.h"

namespace lockwyn {

class AdsDebug final : public IADSAdapter {
public:
    void ShowBanner(const std::string&) override {}
    void ShowBanner(const std::string&, engine::Vector2, const engine::Camera*) override {}
    void HideBanner(const std::string&) override {}
    void ForceUpdatePosition(const std::string&, int, int) override {}
    void PreLoadInterstitial() override {}
    void PreLoadRewardedVideo() override {}
    Jova::JVAdsCode ShowInterstitial() override { return Jova::JVAdsCode::OK; }
    // Posts "RewardedVideoOverADS" with true before it returns.
    Jova::JVAdsCode ShowRewardedVideo() override;
    bool AdsIsPermission(const std::string&) override { return true; }
    bool AdsIsReady(const std::string&) override { return true; }
};

}  // namespace lockwyn
