/*
 * Counts frame time towards m_FullTime and shows the ad when the gate allows. Init registers the
 * per-frame handler; with auto-show that handler shows the ad, otherwise it sets m_TimeFull for
 * ShowAds to use up.
 */
#include "sdk/ads/JVInterstitialUnit.h"

#include "framework/core/JVSchedule.h"
#include "sdk/bridge/JVPluginSDKMgr.h"

namespace Jova {

void JVInterstitialUnit::Init(bool autoShow, float time) {
    m_TimeFullAuto = autoShow;
    m_FullTime = time;
    if (time > 0) {
        m_Timing = true;
        if (auto* schedule = JVSchedule::SP())
            schedule->AddScheduleEntry(JVLoopHandler::Of<&JVInterstitialUnit::_interstitialTime>(this), this, false);
    }
}

void JVInterstitialUnit::_interstitialTime(float dlt) {
    if (!m_Timing) return;
    m_CurTime += dlt;
    // With m_FullTime 30, a count of 29.99 and a frame of 0.02 give 30.01, which opens the gate.
    if (m_CurTime < m_FullTime) return;
    if (!m_TimeFullAuto) {
        m_TimeFull = true;
        m_Timing = false;
        m_CurTime = 0;
        return;
    }
    if (IsFailed()) return;  // the next frame tries again
    if (_showInterstitial() == JVAdsCode::OK) m_CurTime = 0;
}

JVAdsCode JVInterstitialUnit::ShowAds() {
    if (m_TimeFullAuto) return JVAdsCode::None;
    if (m_FullTime <= 0) return _showInterstitial();
    if (!m_TimeFull) return JVAdsCode::None;
    JVAdsCode code = _showInterstitial();
    // Only a shown ad uses up the gate; after NoReady it stays open for the next request.
    if (code == JVAdsCode::OK) {
        m_TimeFull = false;
        m_Timing = true;
    }
    return code;
}

JVAdsCode JVInterstitialUnit::_showInterstitial() {
    if (!AdsIsReady()) return JVAdsCode::NoReady;
    // AdsIsReady is true only with a plugin, so Plugin() isn't null here.
    Plugin()->ShowAds(AdsID());
    return JVAdsCode::OK;
}

void JVInterstitialUnit::onAdOpened() { JVPluginSDKMgr::SetAppPauseOnBackground(true); }

void JVInterstitialUnit::onAdClosed() {
    JVPluginSDKMgr::SetAppPauseOnBackground(false);
    Load();
}

}  // namespace Jova
