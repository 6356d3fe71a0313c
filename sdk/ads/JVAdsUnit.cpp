/*
 * Forwards a unit's calls to the SDK's ad plugin and retries failed loads on a timer. Create
 * fetches the plugin, so it comes before Load. A failure arms the timer, whose handler calls Load,
 * and a successful load takes it off.
 */
#include "sdk/ads/JVAdsUnit.h"

#include "framework/core/JVSchedule.h"
#include "sdk/bridge/JVPluginSDKMgr.h"

namespace Jova {

JVAdsUnit::JVAdsUnit(std::string adsID, bool isRewardedvideo)
    : m_AdsID(std::move(adsID)), m_IsRewardedVideoAds(isRewardedvideo) {}

// The schedule entries point at this object and must not outlive it.
JVAdsUnit::~JVAdsUnit() {
    if (auto* schedule = JVSchedule::SP()) schedule->RemoveAllSchedule(this);
}

void JVAdsUnit::Create() {
    m_JVADSPlugin = JVPluginSDKMgr::JVADSPlugin();
    if (m_JVADSPlugin) m_JVADSPlugin->Create(m_AdsID);
}

void JVAdsUnit::Load() {
    if (m_JVADSPlugin) m_JVADSPlugin->LoadAds(m_AdsID);
}

// The base shows nothing; the derived units supply the showing.
JVAdsCode JVAdsUnit::ShowAds() { return JVAdsCode::None; }

void JVAdsUnit::HideAds() {
    if (m_JVADSPlugin) m_JVADSPlugin->HideAds(m_AdsID);
}

bool JVAdsUnit::AdsIsReady() { return m_JVADSPlugin && m_JVADSPlugin->AdsIsReady(m_AdsID); }

void JVAdsUnit::ForceUpdatePosition(int x, int y) {
    if (m_JVADSPlugin) m_JVADSPlugin->ForceUpdatePosition(m_AdsID, x, y);
}

// Releases only the SDK's side; a pending reload timer is left alone.
void JVAdsUnit::Destory() {
    if (m_JVADSPlugin) m_JVADSPlugin->Destory(m_AdsID);
}

bool JVAdsUnit::IsPermission() { return m_JVADSPlugin && m_JVADSPlugin->IsPermission(m_AdsID); }

void JVAdsUnit::onAdLoaded() {
    m_IsFailed = false;
    if (auto* schedule = JVSchedule::SP()) schedule->RemoveSchedule(JVLoopHandler::Of<&JVAdsUnit::_timerLoadAds>(this), this);
}

void JVAdsUnit::onAdFailedToLoad() {
    // Stays true through the retries until a load succeeds; interstitials with auto-show hold back
    // on it.
    m_IsFailed = true;
    // A running reload timer is re-armed: the pair has one record.
    if (auto* schedule = JVSchedule::SP())
        schedule->AddScheduleTimer(JVLoopHandler::Of<&JVAdsUnit::_timerLoadAds>(this), this, m_ReLoadTime, false);
}

void JVAdsUnit::_timerLoadAds(float) { Load(); }

void JVAdsUnit::onAdOpened() {}
void JVAdsUnit::onAdClosed() {}
void JVAdsUnit::onAdLeftApplication() {}
void JVAdsUnit::onAdStarted() {}
void JVAdsUnit::onAdRewarded(const std::string&) {}
void JVAdsUnit::onAdCompleted() {}

}  // namespace Jova
