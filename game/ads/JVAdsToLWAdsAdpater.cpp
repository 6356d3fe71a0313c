/*
 * Forwards the game's ad calls to one Jova ad manager, which it points to but does not own. Init
 * settles the unit IDs, builds the units from them and moves the units into the manager; m_Init
 * then opens the forwarding methods. The two full-screen shows read their ID from LWADSManager at
 * each call, so they follow a suffix that Init has added.
 */
#include "game/ads/JVAdsToLWAdsAdpater.h"

#include <memory>
#include <vector>

#include "game/ads/LWADSManager.h"
#include "game/data/LWHelpUtils.h"
#include "sdk/ads/JVAdsManager.h"
#include "sdk/ads/JVBannerUnit.h"
#include "sdk/ads/JVInterstitialUnit.h"
#include "sdk/ads/JVRewardedvideoUnit.h"

namespace lockwyn {
namespace {

// An ID keeps one suffix, even when a second adapter starts the ads again.
void AddSuffix(std::string& id) {
    const std::string& suffix = JVAdsToLWAdsAdpater::ZhSuffix;
    // "banner" becomes "banner-zh", and "banner-zh" stays as it is on a later pass.
    if (!id.ends_with(suffix)) id += suffix;
}

}  // namespace

JVAdsToLWAdsAdpater::JVAdsToLWAdsAdpater() : m_Manager(&Jova::JVAdsManager::SP()) {}

JVAdsToLWAdsAdpater::JVAdsToLWAdsAdpater(Jova::JVAdsManager& manager) : m_Manager(&manager) {}

void JVAdsToLWAdsAdpater::Init(const std::string& adsConfig, float scaleFactor, bool isZhAds) {
    if (m_Init) return;
    // Has to come before the units are constructed, so that the units and the callers reading
    // LWADSManager go by the same IDs.
    if (isZhAds && LWHelpUtils::SystemLanguage() == "zh-cn") {
        AddSuffix(LWADSManager::BannerAdsID);
        AddSuffix(LWADSManager::RectAdsID);
        AddSuffix(LWADSManager::InterstitialAdsID);
        AddSuffix(LWADSManager::RewardedvideoAdsID);
    }
    std::vector<std::unique_ptr<Jova::JVAdsUnit>> list;
    list.reserve(4);
    list.push_back(std::make_unique<Jova::JVBannerUnit>(LWADSManager::BannerAdsID));
    list.push_back(std::make_unique<Jova::JVBannerUnit>(LWADSManager::RectAdsID));
    auto interstitial = std::make_unique<Jova::JVInterstitialUnit>(LWADSManager::InterstitialAdsID);
    // The gate is set while the pointer still has its concrete type; the move below leaves this
    // variable null and the list holds only JVAdsUnit pointers.
    interstitial->Init(false, InterstitialGate);
    list.push_back(std::move(interstitial));
    list.push_back(std::make_unique<Jova::JVRewardedvideoUnit>(LWADSManager::RewardedvideoAdsID));
    m_Manager->Init(std::move(list), adsConfig, scaleFactor);
    // Set last, because every forwarding method takes it as proof that the manager has its units.
    m_Init = true;
}

void JVAdsToLWAdsAdpater::ShowBanner(const std::string& adsID) {
    if (m_Init) m_Manager->ShowAds(adsID);
}

void JVAdsToLWAdsAdpater::ShowBanner(const std::string& adsID, engine::Vector2 pos, const engine::Camera* camera) {
    if (m_Init) m_Manager->ShowAds(adsID, pos, camera);
}

void JVAdsToLWAdsAdpater::HideBanner(const std::string& adsID) {
    if (m_Init) m_Manager->HideAds(adsID);
}

void JVAdsToLWAdsAdpater::ForceUpdatePosition(const std::string& adsID, int x, int y) {
    if (m_Init) m_Manager->ForceUpdatePosition(adsID, x, y);
}

Jova::JVAdsCode JVAdsToLWAdsAdpater::ShowInterstitial() {
    // Error here means an adapter that has not been started; the facade answers None when there is
    // no adapter at all.
    return m_Init ? m_Manager->ShowAds(LWADSManager::InterstitialAdsID) : Jova::JVAdsCode::Error;
}

Jova::JVAdsCode JVAdsToLWAdsAdpater::ShowRewardedVideo() {
    return m_Init ? m_Manager->ShowAds(LWADSManager::RewardedvideoAdsID) : Jova::JVAdsCode::Error;
}

bool JVAdsToLWAdsAdpater::AdsIsPermission(const std::string& adsID) {
    return m_Init && m_Manager->AdsIsPermission(adsID);
}

bool JVAdsToLWAdsAdpater::AdsIsReady(const std::string& adsID) { return m_Init && m_Manager->AdsIsReady(adsID); }

}  // namespace lockwyn
