/*
 * Passes each ad call to the one adapter held in a static pointer, after testing that pointer. The
 * adapter's answers go back to the caller unchanged. The unit IDs are shared mutable strings next
 * to it, which the adapter may alter when it starts.
 */
#include "game/ads/LWADSManager.h"

namespace lockwyn {

using Jova::JVAdsCode;

// Ownership moves here, and an adapter installed earlier is destroyed, so pointers obtained from
// Adapter() must not be kept across this call.
void LWADSManager::Init(std::unique_ptr<IADSAdapter> adapter) { m_ADSAdapter = std::move(adapter); }

void LWADSManager::ShowBanner(const std::string& adsID) {
    if (m_ADSAdapter) m_ADSAdapter->ShowBanner(adsID);
}

void LWADSManager::ShowBanner(const std::string& adsID, engine::Vector2 pos, const engine::Camera* camera) {
    if (m_ADSAdapter) m_ADSAdapter->ShowBanner(adsID, pos, camera);
}

void LWADSManager::HideBanner(const std::string& adsID) {
    if (m_ADSAdapter) m_ADSAdapter->HideBanner(adsID);
}

void LWADSManager::ForceUpdatePosition(const std::string& adsID, int x, int y) {
    if (m_ADSAdapter) m_ADSAdapter->ForceUpdatePosition(adsID, x, y);
}

void LWADSManager::PreLoadInterstitial() {
    if (m_ADSAdapter) m_ADSAdapter->PreLoadInterstitial();
}

void LWADSManager::PreLoadRewardedVideo() {
    if (m_ADSAdapter) m_ADSAdapter->PreLoadRewardedVideo();
}

bool LWADSManager::AdsIsPermission(const std::string& adsID) {
    return m_ADSAdapter && m_ADSAdapter->AdsIsPermission(adsID);
}

bool LWADSManager::AdsIsReady(const std::string& adsID) { return m_ADSAdapter && m_ADSAdapter->AdsIsReady(adsID); }

JVAdsCode LWADSManager::ShowInterstitial() { return m_ADSAdapter ? m_ADSAdapter->ShowInterstitial() : JVAdsCode::None; }

JVAdsCode LWADSManager::ShowRewardedVideo() {
    return m_ADSAdapter ? m_ADSAdapter->ShowRewardedVideo() : JVAdsCode::None;
}

// The IDs are restored along with the adapter because starting the ads may have appended a suffix
// to these same strings.
void LWADSManager::Reset() {
    m_ADSAdapter.reset();
    BannerAdsID = "banner";
    RectAdsID = "rect";
    InterstitialAdsID = "interstitial";
    RewardedvideoAdsID = "rewardedvideo";
}

}  // namespace lockwyn
