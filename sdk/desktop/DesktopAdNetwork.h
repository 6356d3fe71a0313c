#pragma once
// The desktop SDK's simulated ad network. Units are created, loaded and shown by the game's
// calls (main thread); loads answer after a delay, full-screen ads count down in an overlay with
// a close button, and every event is delivered to JVPluginSDKMgr::ADSListener() from the SDK's
// own thread. Time advances by the frames' unscaled time, so headless runs are repeatable.
//
// Events: a load answers onAdLoaded or onAdFailedToLoad. Showing an interstitial answers
// onAdOpened, a rewarded video onAdOpened and onAdStarted. A countdown that runs out answers
// onAdCompleted (a rewarded video first onAdRewarded with "complete"); closing answers
// onAdClosed (a rewarded video closed before the end first onAdRewarded with "skipped").
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <string_view>

#include "engine/math/Vector.h"
#include "sdk/bridge/IJVADSListener.h"
#include "sdk/desktop/DesktopAdsConfig.h"
#include "sdk/desktop/DesktopAdsView.h"
#include "sdk/desktop/DesktopSdkThread.h"

namespace Jova {

class DesktopAdNetwork {
public:
    // `scaleFactor` is what InitADS received: 1 / the UI scale.
    DesktopAdNetwork(DesktopAdsConfig config, float scaleFactor);
    ~DesktopAdNetwork();
    DesktopAdNetwork(const DesktopAdNetwork&) = delete;
    DesktopAdNetwork& operator=(const DesktopAdNetwork&) = delete;

    // The network the desktop system runs (for the frame driver, scripts and drawing).
    static DesktopAdNetwork* Active();
    static void SetActive(DesktopAdNetwork* network);

    // The SDK's ad calls. Main thread.
    void Create(const std::string& adsID);
    void Load(const std::string& adsID);
    void Show(const std::string& adsID);
    void Hide(const std::string& adsID);
    bool IsReady(const std::string& adsID) const;
    bool IsPermission(const std::string& adsID) const;
    // Pixels from the left and from the top edge: where the banner's centre goes.
    void SetPosition(const std::string& adsID, int x, int y);
    void Destroy(const std::string& adsID);

    // Loads and countdowns move on by `dt` seconds. Main thread, once per frame.
    void Advance(float dt);

    // The player's and scripts' controls; false when there is no overlay.
    bool CloseOverlay();
    // The countdown runs out now (a rewarded video is watched to the end).
    bool FinishOverlay();
    // Every ad loaded or loading is lost and reported as a failed load, as when a network's
    // cached ads expire; the game's reload cycle takes over.
    void FailAll();
    // "reward": watch the rewarded video to the end and close it; "close": close the overlay
    // now; "fail": FailAll(). Answers "" or the reason the command can't be done.
    std::string RunScriptCommand(std::string_view command);
    // A tap (screen pixels, origin bottom left): true when it hit the close button.
    bool TapAt(engine::Vector2 screenPos);
    bool OverlayShown() const { return m_Overlay != nullptr; }

    void SetFailureRate(double rate) { m_Config.failureRate = rate; }
    void SetPermission(const std::string& adsID, bool permission);
    const DesktopAdsConfig& Config() const { return m_Config; }

    // What to draw now, for a screen of the engine's size.
    DesktopAdsScene Describe() const;

    // Blocks until the SDK thread has delivered every event so far (tests, shutdown).
    void WaitUntilDelivered() { m_Thread.Flush(); }
    std::thread::id SdkThreadId() const { return m_Thread.Id(); }

private:
    struct Unit {
        DesktopAdUnitConfig config;
        bool loading = false;
        float loadLeft = 0;
        bool failNext = false;
        bool ready = false;
        bool visible = false;  // banners
        bool placed = false;
        int x = 0, y = 0;      // from the left and from the top
    };
    struct Overlay {
        std::string adsID;
        DesktopAdKind kind;
        float remaining;
        bool ended = false;
    };

    Unit* find(const std::string& adsID);
    const Unit* find(const std::string& adsID) const;
    void finishLoad(const std::string& adsID, Unit& unit);
    void endCountdown();
    // Delivers `call` to the listener from the SDK thread; it captures what it needs by value.
    void emit(std::function<void(IJVADSListener&)> call);
    engine::Rect bannerRect(const Unit& unit) const;
    engine::Rect closeButtonRect() const;

    DesktopAdsConfig m_Config;
    float m_UiScale;
    std::mt19937 m_Random;
    std::map<std::string, Unit> m_Units;
    std::unique_ptr<Overlay> m_Overlay;
    DesktopSdkThread m_Thread;  // last: stops before the rest goes

    static std::atomic<DesktopAdNetwork*> s_Active;
};

}  // namespace Jova
