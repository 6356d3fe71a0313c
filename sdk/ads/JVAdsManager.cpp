/*
 * Keeps the ad units by ID, answers the game's requests on them and routes the SDK's ad events to
 * them. Requests look the unit up and call it directly; events go through dispatch, which queues
 * them in Loom for the main thread. Init has to run before a request can find a unit. The
 * remove-ads event sets a flag that later Init calls respect, and drops the units that aren't
 * rewarded videos.
 */
#include "sdk/ads/JVAdsManager.h"

#include "engine/core/Log.h"
#include "framework/core/JVEventManager.h"
#include "sdk/bridge/JVPluginSDKMgr.h"
#include "sdk/bridge/JVPluginSDKUtils.h"
#include "sdk/loom/Loom.h"

namespace Jova {

JVAdsManager& JVAdsManager::SP() {
    static JVAdsManager* const _instance = new JVAdsManager();
    return *_instance;
}

// m_Alive points back at this object and is declared last, so it is destroyed before the units; an
// event still queued then fails its lock.
JVAdsManager::JVAdsManager() : m_Alive(std::make_shared<JVAdsManager*>(this)) {
    m_ADSUnits.reserve(4);
    registerRemoveAds();
}

JVAdsManager::~JVAdsManager() {
    JVPluginSDKMgr::ClearADSListener(this);
    if (auto* bus = JVEventManager::SP()) bus->RemoveAllEvent(this);
}

// Without a bus this does nothing, hence the second call in Init. Running the handler twice
// changes nothing more: the second pass finds only rewarded videos.
void JVAdsManager::registerRemoveAds() {
    if (auto* bus = JVEventManager::SP())
        bus->AddEvent(Remove_ADS, JVEventHandler::Of<&JVAdsManager::_onRemoveADS>(this), this);
}

void JVAdsManager::Init(std::vector<std::unique_ptr<JVAdsUnit>> list, const std::string& adsConfig,
                        float scaleFactor) {
    registerRemoveAds();
    JVPluginSDKMgr::InitADS(adsConfig, scaleFactor);
    // Set before the loop, so events from the first loads have a receiver.
    JVPluginSDKMgr::SetADSListener(this);
    Loom::Initialize();
    for (auto& unit : list) {
        if (!unit) continue;
        if (!unit->IsRewardedVideoAds() && m_removeAds) continue;
        // Checked before Create, so a duplicate isn't created in the SDK under an ID already in
        // use; the first unit stays.
        if (m_ADSUnits.contains(unit->AdsID())) {
            engine::Log::Warning("JVAdsManager: a second ad unit \"" + unit->AdsID() + "\" is ignored");
            continue;
        }
        unit->Create();
        unit->Load();
        std::string id = unit->AdsID();
        m_ADSUnits.emplace(std::move(id), std::move(unit));
    }
}

JVAdsUnit* JVAdsManager::FindUnit(const std::string& adsID) const {
    auto it = m_ADSUnits.find(adsID);
    return it == m_ADSUnits.end() ? nullptr : it->second.get();
}

JVAdsCode JVAdsManager::ShowAds(const std::string& adsID) {
    JVAdsUnit* unit = FindUnit(adsID);
    return unit ? unit->ShowAds() : JVAdsCode::Null;
}

JVAdsCode JVAdsManager::ShowAds(const std::string& adsID, engine::Vector2 pos, const engine::Camera* camera) {
    JVAdsUnit* unit = FindUnit(adsID);
    if (!unit) return JVAdsCode::Null;
    auto [x, y] = JVPluginSDKUtils::GetCustomBannerPosition(pos, camera);
    JVAdsCode code = unit->ShowAds();
    // Done whatever the code, since a banner answers None even when it was shown.
    unit->ForceUpdatePosition(x, y);
    return code;
}

void JVAdsManager::HideAds(const std::string& adsID) {
    if (JVAdsUnit* unit = FindUnit(adsID)) unit->HideAds();
}

bool JVAdsManager::AdsIsReady(const std::string& adsID) {
    JVAdsUnit* unit = FindUnit(adsID);
    return unit && unit->AdsIsReady();
}

bool JVAdsManager::AdsIsPermission(const std::string& adsID) {
    JVAdsUnit* unit = FindUnit(adsID);
    return unit && unit->IsPermission();
}

void JVAdsManager::ForceUpdatePosition(const std::string& adsID, int x, int y) {
    if (JVAdsUnit* unit = FindUnit(adsID)) unit->ForceUpdatePosition(x, y);
}

void JVAdsManager::dispatch(const std::string& adsID, UnitOperation op) {
    std::weak_ptr<JVAdsManager*> alive = m_Alive;
    // The ID is copied because the caller's string may be gone when the job runs. A unit removed
    // in the meantime isn't found, and its event is dropped.
    Loom::QueueOnMainThread([alive, id = adsID, op = std::move(op)] {
        // Locking keeps only the pointer cell alive, not the manager.
        auto self = alive.lock();
        if (!self) return;
        if (JVAdsUnit* unit = (*self)->FindUnit(id)) op(*unit);
    });
}

void JVAdsManager::onAdLoaded(const std::string& adsID) {
    dispatch(adsID, [](JVAdsUnit& u) { u.onAdLoaded(); });
}

void JVAdsManager::onAdFailedToLoad(const std::string& adsID, const std::string&) {
    dispatch(adsID, [](JVAdsUnit& u) { u.onAdFailedToLoad(); });
}

void JVAdsManager::onAdStarted(const std::string& adsID) {
    dispatch(adsID, [](JVAdsUnit& u) { u.onAdStarted(); });
}

void JVAdsManager::onAdOpened(const std::string& adsID) {
    dispatch(adsID, [](JVAdsUnit& u) { u.onAdOpened(); });
}

void JVAdsManager::onAdClosed(const std::string& adsID) {
    dispatch(adsID, [](JVAdsUnit& u) { u.onAdClosed(); });
}

void JVAdsManager::onAdLeftApplication(const std::string& adsID) {
    dispatch(adsID, [](JVAdsUnit& u) { u.onAdLeftApplication(); });
}

void JVAdsManager::onAdRewarded(const std::string& adsID, const std::string& type, float) {
    dispatch(adsID, [type](JVAdsUnit& u) { u.onAdRewarded(type); });
}

void JVAdsManager::onAdCompleted(const std::string& adsID) {
    dispatch(adsID, [](JVAdsUnit& u) { u.onAdCompleted(); });
}

void JVAdsManager::_onRemoveADS(std::string_view, const JVEventArgs&) {
    m_removeAds = true;
    for (auto it = m_ADSUnits.begin(); it != m_ADSUnits.end();) {
        if (it->second->IsRewardedVideoAds()) {
            ++it;
            continue;
        }
        // The unit's destructor only clears its schedules, so the SDK's side has to be released
        // before the erase.
        it->second->Destory();
        it = m_ADSUnits.erase(it);
    }
}

}  // namespace Jova
