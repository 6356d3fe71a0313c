#pragma once
// The game's ads facade: scenes and panels call it with the four unit IDs, and it forwards to
// the adapter installed at start-up. Until then (the first tenth of a second, or for the whole
// run without an ads configuration) every call does nothing, the questions answer false and the
// two full-screen shows answer None. Main thread only.
#include <memory>
#include <string>

#include "engine/math/Vector.h"
#include "game/ads/IADSAdapter.h"
#include "sdk/ads/JVAdsCode.h"

namespace lockwyn {

class LWADSManager {
public:
    LWADSManager() = delete;

    static inline const std::string RewardedVideoOver_ADS = "RewardedVideoOverADS";
    // The unit IDs. They may gain the suffix "-zh" when the ads start; callers read them at
    // the time of each call.
    static inline std::string BannerAdsID = "banner";
    static inline std::string RectAdsID = "rect";
    static inline std::string InterstitialAdsID = "interstitial";
    static inline std::string RewardedvideoAdsID = "rewardedvideo";

    // Takes the adapter; null takes the current one away.
    static void Init(std::unique_ptr<IADSAdapter> adapter);
    static IADSAdapter* Adapter() { return m_ADSAdapter.get(); }

    static void ShowBanner(const std::string& adsID);
    static void ShowBanner(const std::string& adsID, engine::Vector2 pos, const engine::Camera* camera);
    static void HideBanner(const std::string& adsID);
    static void ForceUpdatePosition(const std::string& adsID, int x, int y);
    static void PreLoadInterstitial();
    static void PreLoadRewardedVideo();
    static bool AdsIsPermission(const std::string& adsID);
    static bool AdsIsReady(const std::string& adsID);
    static Jova::JVAdsCode ShowInterstitial();
    static Jova::JVAdsCode ShowRewardedVideo();

    // Tools and tests: no adapter and the plain IDs again.
    static void Reset();

private:
    static inline std::unique_ptr<IADSAdapter> m_ADSAdapter;
};

}  // namespace lockwyn
