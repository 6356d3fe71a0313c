#pragma once
// The ads adapter of the game: builds the four ad units (banner, rectangle, the interstitial
// gated to one per 180 seconds, the rewarded video) and drives the SDK's ad manager with them.
// Until Init has run, the calls without a result do nothing, the questions answer false and
// the two shows answer Error.
#include <string>

#include "game/ads/IADSAdapter.h"

namespace Jova {
class JVAdsManager;
}

namespace lockwyn {

class JVAdsToLWAdsAdpater final : public IADSAdapter {
public:
    static constexpr float InterstitialGate = 180;
    static inline const std::string ZhSuffix = "-zh";

    // Drives the process's ad manager.
    JVAdsToLWAdsAdpater();
    // Drives `manager` instead (tests); it must outlive the adapter.
    explicit JVAdsToLWAdsAdpater(Jova::JVAdsManager& manager);

    // Only the first call acts. With `isZhAds` and the system language "zh-cn" the four IDs of
    // LWADSManager gain "-zh" (start-up passes true only off Android).
    void Init(const std::string& adsConfig, float scaleFactor, bool isZhAds);
    bool IsInit() const { return m_Init; }

    void ShowBanner(const std::string& adsID) override;
    void ShowBanner(const std::string& adsID, engine::Vector2 pos, const engine::Camera* camera) override;
    void HideBanner(const std::string& adsID) override;
    void ForceUpdatePosition(const std::string& adsID, int x, int y) override;
    // The units load themselves.
    void PreLoadInterstitial() override {}
    void PreLoadRewardedVideo() override {}
    Jova::JVAdsCode ShowInterstitial() override;
    Jova::JVAdsCode ShowRewardedVideo() override;
    bool AdsIsPermission(const std::string& adsID) override;
    bool AdsIsReady(const std::string& adsID) override;

private:
    Jova::JVAdsManager* m_Manager;
    bool m_Init = false;
};

}  // namespace lockwyn
