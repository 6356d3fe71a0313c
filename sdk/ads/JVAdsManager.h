#pragma once
// The game's ad units by ID, and the receiver of the SDK's ad events.
//
// Threads: the SDK may deliver events on threads of its own, so every event (not only the
// reward) is handed to the main thread through Loom and only there looks its unit up and runs
// it; units, the scheduler and the event bus are touched on the main thread alone.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/math/Vector.h"
#include "framework/core/JVEventArgs.h"
#include "sdk/ads/JVAdsCode.h"
#include "sdk/ads/JVAdsUnit.h"
#include "sdk/bridge/IJVADSListener.h"

namespace engine {
class Camera;
}

namespace Jova {

class JVAdsManager final : public IJVADSListener {
public:
    static inline const std::string Remove_ADS = "RemoveADS";
    static inline const std::string RewardedVideoOver_ADS = "RewardedVideoOverADS";

    // The process's manager, made on first use (never freed).
    static JVAdsManager& SP();

    // Registers the remove-ads handler on the event bus (again in Init if the bus came later).
    JVAdsManager();
    ~JVAdsManager() override;
    JVAdsManager(const JVAdsManager&) = delete;
    JVAdsManager& operator=(const JVAdsManager&) = delete;

    void Empty() {}

    // Starts the SDK's ads with this manager as the listener, then creates and loads every
    // unit of `list` in order: rewarded videos always, the others only while ads have not been
    // removed. Skipped units are dropped. Main thread.
    void Init(std::vector<std::unique_ptr<JVAdsUnit>> list, const std::string& adsConfig, float scaleFactor);

    JVAdsCode ShowAds(const std::string& adsID);
    // Shows the unit, then places it at the screen point of `pos` as seen by `camera` (without
    // a camera `pos` is a screen point).
    JVAdsCode ShowAds(const std::string& adsID, engine::Vector2 pos, const engine::Camera* camera);
    void HideAds(const std::string& adsID);
    bool AdsIsReady(const std::string& adsID);
    bool AdsIsPermission(const std::string& adsID);
    void ForceUpdatePosition(const std::string& adsID, int x, int y);

    // IJVADSListener: any thread.
    void onAdLoaded(const std::string& adsID) override;
    void onAdFailedToLoad(const std::string& adsID, const std::string& errorReason) override;
    void onAdStarted(const std::string& adsID) override;
    void onAdOpened(const std::string& adsID) override;
    void onAdClosed(const std::string& adsID) override;
    void onAdLeftApplication(const std::string& adsID) override;
    void onAdRewarded(const std::string& adsID, const std::string& type, float amount) override;
    void onAdCompleted(const std::string& adsID) override;

    // Inspection (tools and tests). Main thread.
    JVAdsUnit* FindUnit(const std::string& adsID) const;
    std::size_t UnitCount() const { return m_ADSUnits.size(); }
    bool AdsRemoved() const { return m_removeAds; }

private:
    using UnitOperation = std::function<void(JVAdsUnit& unit)>;

    void registerRemoveAds();
    void _onRemoveADS(std::string_view tag, const JVEventArgs& args);
    // Hands an event to the main thread, where it runs on the unit its own lookup finds.
    void dispatch(const std::string& adsID, UnitOperation op);

    std::unordered_map<std::string, std::unique_ptr<JVAdsUnit>> m_ADSUnits;
    bool m_removeAds = false;
    // Queued events hold this weakly, so one that arrives after the manager is gone is dropped.
    std::shared_ptr<JVAdsManager*> m_Alive;
};

}  // namespace Jova
