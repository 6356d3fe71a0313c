#pragma once
#include "sdk/ads/JVAdsUnit.h"

namespace Jova {

// A banner (or the rectangle ad): shown on request, never reloaded after showing.
class JVBannerUnit final : public JVAdsUnit {
public:
    explicit JVBannerUnit(std::string adsID) : JVAdsUnit(std::move(adsID), false) {}
    // Shows the banner; the answer is always None.
    JVAdsCode ShowAds() override;
};

}  // namespace Jova
