#pragma once
#include <string>

#include "engine/math/Vector.h"
#include "sdk/ads/JVAdsCode.h"

namespace engine {
class Camera;
}

namespace lockwyn {

// What the ads facade forwards to: the SDK's ad units, or a stand-in that needs no SDK.
class IADSAdapter {
public:
    virtual ~IADSAdapter() = default;
    virtual void ShowBanner(const std::string& adsID) = 0;
    // Shows the banner at the screen point of `pos` as seen by `camera` (no camera: a screen point).
    virtual void ShowBanner(const std::string& adsID, engine::Vector2 pos, const engine::Camera* camera) = 0;
    virtual void HideBanner(const std::string& adsID) = 0;
    virtual void ForceUpdatePosition(const std::string& adsID, int x, int y) = 0;
    virtual void PreLoadInterstitial() = 0;
    virtual void PreLoadRewardedVideo() = 0;
    virtual Jova::JVAdsCode ShowInterstitial() = 0;
    virtual Jova::JVAdsCode ShowRewardedVideo() = 0;
    virtual bool AdsIsPermission(const std::string& adsID) = 0;
    virtual bool AdsIsReady(const std::string& adsID) = 0;
};

}  // namespace lockwyn
