#pragma once
#include "sdk/ads/JVAdsUnit.h"

namespace Jova {

// An interstitial, rationed by a time gate of counted game time. With auto-show the unit shows
// itself when the gate opens (and requests never show anything); without, the first request
// after the gate has opened at which an ad is ready shows it, and counting starts again.
class JVInterstitialUnit final : public JVAdsUnit {
public:
    explicit JVInterstitialUnit(std::string adsID) : JVAdsUnit(std::move(adsID), false) {}

    // `time` <= 0: no gate, every request shows when an ad is ready.
    void Init(bool autoShow, float time);

    JVAdsCode ShowAds() override;
    void onAdLoaded() override { JVAdsUnit::onAdLoaded(); }
    void onAdFailedToLoad() override { JVAdsUnit::onAdFailedToLoad(); }
    void onAdOpened() override;
    void onAdClosed() override;

    // The gate's state, for tools and tests.
    bool Timing() const { return m_Timing; }
    bool TimeFull() const { return m_TimeFull; }
    float CurTime() const { return m_CurTime; }

private:
    void _interstitialTime(float dlt);
    JVAdsCode _showInterstitial();

    bool m_TimeFullAuto = false;
    float m_FullTime = 0;
    bool m_Timing = false;
    float m_CurTime = 0;
    bool m_TimeFull = false;
};

}  // namespace Jova
