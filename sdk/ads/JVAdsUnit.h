#pragma once
// One ad placement, known by its ID. The base loads through the SDK's ad plugin and, after a
// failed load, retries on a timer until a load succeeds. Main thread only.
#include <string>

#include "sdk/ads/JVAdsCode.h"
#include "sdk/bridge/JVADSPlugin.h"

namespace Jova {

class JVAdsUnit {
public:
    static constexpr float DefaultReLoadTime = 45;

    JVAdsUnit(std::string adsID, bool isRewardedvideo);
    // Takes the unit's timers and per-frame entries off the scheduler.
    virtual ~JVAdsUnit();
    JVAdsUnit(const JVAdsUnit&) = delete;
    JVAdsUnit& operator=(const JVAdsUnit&) = delete;

    const std::string& AdsID() const { return m_AdsID; }
    bool IsRewardedVideoAds() const { return m_IsRewardedVideoAds; }

    virtual JVAdsCode ShowAds();
    virtual void HideAds();
    virtual bool AdsIsReady();
    virtual void ForceUpdatePosition(int x, int y);
    virtual void Destory();
    virtual bool IsPermission();
    virtual void onAdLoaded();
    virtual void onAdFailedToLoad();
    virtual void onAdOpened();
    virtual void onAdClosed();
    virtual void onAdLeftApplication();
    virtual void onAdStarted();
    virtual void onAdRewarded(const std::string& type);
    virtual void onAdCompleted();

    // Takes the SDK's ad plugin and creates the unit there.
    void Create();
    void Load();
    void SetReLoadTime(float time) { m_ReLoadTime = time; }
    float ReLoadTime() const { return m_ReLoadTime; }

protected:
    bool IsFailed() const { return m_IsFailed; }
    // Null until Create(); the plugin calls below do nothing (false) without it.
    JVADSPlugin* Plugin() const { return m_JVADSPlugin; }

private:
    void _timerLoadAds(float dlt);

    std::string m_AdsID;
    bool m_IsRewardedVideoAds;
    JVADSPlugin* m_JVADSPlugin = nullptr;
    float m_ReLoadTime = DefaultReLoadTime;
    bool m_IsFailed = false;
};

}  // namespace Jova
