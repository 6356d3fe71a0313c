/*
 * Simulates an ad network in which the main thread changes the units and the single overlay, while
 * listener events are posted to the SDK thread. A unit goes from loading to ready or failed,
 * either at once or as Advance uses up its delay. Showing a full-screen ad consumes the ready
 * state and opens the overlay, whose countdown ends in endCountdown and which stays until
 * CloseOverlay or Destroy removes it. Banners only toggle visibility. Describe turns the current
 * state into a scene for drawing.
 */
#include "sdk/desktop/DesktopAdNetwork.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "sdk/bridge/JVPluginSDKMgr.h"

namespace Jova {

std::atomic<DesktopAdNetwork*> DesktopAdNetwork::s_Active{nullptr};

DesktopAdNetwork* DesktopAdNetwork::Active() { return s_Active.load(std::memory_order_acquire); }
void DesktopAdNetwork::SetActive(DesktopAdNetwork* network) { s_Active.store(network, std::memory_order_release); }

// A scale factor of 0.5 gives a UI scale of 2, and a zero, negative or non-finite one falls back
// to 1. The seed is read from m_Config, not from the moved-from parameter, which relies on
// m_Config being declared before m_Random. A configured seed makes the failure draws repeatable.
DesktopAdNetwork::DesktopAdNetwork(DesktopAdsConfig config, float scaleFactor)
    : m_Config(std::move(config)),
      m_UiScale(scaleFactor > 0 && std::isfinite(scaleFactor) ? 1.0f / scaleFactor : 1.0f),
      m_Random(m_Config.seed ? *m_Config.seed : std::random_device{}()) {}

DesktopAdNetwork::~DesktopAdNetwork() {
    DesktopAdNetwork* self = this;
    // Clears the active pointer only if it still names this network, so destroying an old one
    // leaves a newer one active. The exchange may overwrite its expected value, hence the local
    // copy of this.
    s_Active.compare_exchange_strong(self, nullptr);
}

DesktopAdNetwork::Unit* DesktopAdNetwork::find(const std::string& adsID) {
    auto it = m_Units.find(adsID);
    return it == m_Units.end() ? nullptr : &it->second;
}

const DesktopAdNetwork::Unit* DesktopAdNetwork::find(const std::string& adsID) const {
    auto it = m_Units.find(adsID);
    return it == m_Units.end() ? nullptr : &it->second;
}

// The listener is looked up when the posted task runs, not when the event arises, so an event is
// dropped if no listener is set by then.
void DesktopAdNetwork::emit(std::function<void(IJVADSListener&)> call) {
    m_Thread.Post([call = std::move(call)] {
        JVPluginSDKMgr::CallADSListener(call);
    });
}

void DesktopAdNetwork::Create(const std::string& adsID) {
    // Creating a unit again keeps its state, including loaded ads and position.
    if (find(adsID)) return;
    Unit unit;
    unit.config = m_Config.UnitFor(adsID);
    m_Units.emplace(adsID, unit);
    engine::Log::Verbose(std::string("desktop SDK: ") + DesktopAdKindName(unit.config.kind) + " unit \"" + adsID +
                         "\" created");
}

void DesktopAdNetwork::Load(const std::string& adsID) {
    Unit* unit = find(adsID);
    if (!unit) {
        engine::Log::Warning("desktop SDK: LoadAds(\"" + adsID + "\") for a unit that was never created");
        return;
    }
    // Loading again during a load restarts the delay. An ad that is already ready stays ready
    // until the new load finishes.
    unit->loading = true;
    unit->loadLeft = m_Config.loadDelay;
    if (unit->loadLeft <= 0) finishLoad(adsID, *unit);
}

void DesktopAdNetwork::finishLoad(const std::string& adsID, Unit& unit) {
    unit.loading = false;
    bool fail = unit.failNext;
    unit.failNext = false;
    // A forced failure or a rate of 0 draws no random number, so neither shifts a seeded sequence.
    // Draws lie in [0, 1): a rate of 0.25 fails those below 0.25, and a rate of 1 fails them all.
    if (!fail && m_Config.failureRate > 0) fail = std::uniform_real_distribution<double>(0, 1)(m_Random) < m_Config.failureRate;
    unit.ready = !fail;
    if (fail)
        emit([id = adsID](IJVADSListener& l) { l.onAdFailedToLoad(id, "no fill (desktop SDK)"); });
    else
        emit([id = adsID](IJVADSListener& l) { l.onAdLoaded(id); });
}

void DesktopAdNetwork::Show(const std::string& adsID) {
    Unit* unit = find(adsID);
    if (!unit) {
        engine::Log::Warning("desktop SDK: ShowAds(\"" + adsID + "\") for a unit that was never created");
        return;
    }
    // Banners need no loaded ad to become visible; Describe labels them as loading until one is
    // ready. They also bypass the overlay, so they can be shown while a full-screen ad is up.
    if (unit->config.kind == DesktopAdKind::Banner) {
        unit->visible = true;
        return;
    }
    // Checked before the ready flag is cleared, so a refused show doesn't use up the loaded ad.
    if (m_Overlay) {
        engine::Log::Verbose("desktop SDK: \"" + adsID + "\" not shown: \"" + m_Overlay->adsID + "\" is on screen");
        return;
    }
    if (!unit->ready) {
        engine::Log::Verbose("desktop SDK: \"" + adsID + "\" not shown: nothing loaded");
        return;
    }
    unit->ready = false;  // a full-screen ad is used up by showing it
    const bool rewarded = unit->config.kind == DesktopAdKind::Rewarded;
    m_Overlay = std::make_unique<Overlay>(
        Overlay{adsID, unit->config.kind, rewarded ? m_Config.rewardedCountdown : m_Config.interstitialCountdown});
    emit([id = adsID](IJVADSListener& l) { l.onAdOpened(id); });
    if (rewarded) emit([id = adsID](IJVADSListener& l) { l.onAdStarted(id); });
    // A countdown of zero ends here, after the opening events have been posted, so the completion
    // events still follow them.
    if (m_Overlay->remaining <= 0) endCountdown();
}

void DesktopAdNetwork::Hide(const std::string& adsID) {
    if (Unit* unit = find(adsID)) unit->visible = false;
}

bool DesktopAdNetwork::IsReady(const std::string& adsID) const {
    const Unit* unit = find(adsID);
    return unit && unit->ready;
}

bool DesktopAdNetwork::IsPermission(const std::string& adsID) const {
    const Unit* unit = find(adsID);
    return unit && unit->config.permission;
}

void DesktopAdNetwork::SetPermission(const std::string& adsID, bool permission) {
    if (Unit* unit = find(adsID)) unit->config.permission = permission;
    else m_Config.units[adsID].permission = permission;
}

void DesktopAdNetwork::SetPosition(const std::string& adsID, int x, int y) {
    if (Unit* unit = find(adsID)) {
        unit->x = x;
        unit->y = y;
        unit->placed = true;
    }
}

void DesktopAdNetwork::Destroy(const std::string& adsID) {
    if (m_Overlay && m_Overlay->adsID == adsID) m_Overlay.reset();
    m_Units.erase(adsID);
}

void DesktopAdNetwork::Advance(float dt) {
    // Written as a negation so that NaN is turned away along with zero and negative steps.
    if (!(dt > 0)) return;
    for (auto& [id, unit] : m_Units) {
        if (!unit.loading) continue;
        unit.loadLeft -= dt;
        if (unit.loadLeft <= 0) finishLoad(id, unit);
    }
    if (m_Overlay && !m_Overlay->ended) {
        // An ended overlay no longer counts down, which keeps the reward and completion events
        // from being sent twice.
        m_Overlay->remaining -= dt;
        if (m_Overlay->remaining <= 0) endCountdown();
    }
}

void DesktopAdNetwork::endCountdown() {
    m_Overlay->remaining = 0;
    m_Overlay->ended = true;
    // The lambdas below capture a copy of the string although this is a reference, so closing the
    // overlay before they run does no harm.
    const std::string& id = m_Overlay->adsID;
    if (m_Overlay->kind == DesktopAdKind::Rewarded)
        emit([id](IJVADSListener& l) { l.onAdRewarded(id, "complete", 1); });
    emit([id](IJVADSListener& l) { l.onAdCompleted(id); });
}

bool DesktopAdNetwork::FinishOverlay() {
    if (!m_Overlay) return false;
    if (!m_Overlay->ended) endCountdown();
    return true;
}

bool DesktopAdNetwork::CloseOverlay() {
    if (!m_Overlay) return false;
    // Taking the overlay out first leaves no ad on screen, while its ID and state remain usable
    // for the events below.
    std::unique_ptr<Overlay> overlay = std::move(m_Overlay);
    // A video that ran to its end already sent its "complete" reward in endCountdown, so only an
    // early close reports "skipped".
    if (overlay->kind == DesktopAdKind::Rewarded && !overlay->ended)
        emit([id = overlay->adsID](IJVADSListener& l) { l.onAdRewarded(id, "skipped", 0); });
    emit([id = overlay->adsID](IJVADSListener& l) { l.onAdClosed(id); });
    return true;
}

void DesktopAdNetwork::FailAll() {
    for (auto& [id, unit] : m_Units) {
        if (unit.loading) {
            // Forces finishLoad to fail whatever the failure rate is; finishLoad resets the flag,
            // so the next load is unaffected.
            unit.failNext = true;
            finishLoad(id, unit);
        } else if (unit.ready) {
            unit.ready = false;
            emit([id](IJVADSListener& l) { l.onAdFailedToLoad(id, "expired (desktop SDK)"); });
        }
    }
}

std::string DesktopAdNetwork::RunScriptCommand(std::string_view command) {
    if (command == "reward") {
        if (!m_Overlay || m_Overlay->kind != DesktopAdKind::Rewarded) return "no rewarded video is on screen";
        FinishOverlay();
        CloseOverlay();
        return {};
    }
    if (command == "close") return CloseOverlay() ? std::string() : std::string("no full-screen ad is on screen");
    if (command == "fail") {
        FailAll();
        return {};
    }
    return "unknown ads command \"" + std::string(command) + "\" (reward, close or fail)";
}

// The stored centre counts y from the top, but the rectangle starts at its lower left corner with
// y upwards. On a screen 1000 high, a banner 100 high placed at y 200 starts at 1000 - 200 - 50 =
// 750; unplaced, its centre is at 950 and it starts at 0.
engine::Rect DesktopAdNetwork::bannerRect(const Unit& unit) const {
    const float w = unit.config.width * m_UiScale, h = unit.config.height * m_UiScale;
    const float sw = static_cast<float>(engine::Screen::width()), sh = static_cast<float>(engine::Screen::height());
    // Unplaced banners sit at the bottom centre, as banners usually do.
    const float cx = unit.placed ? static_cast<float>(unit.x) : sw * 0.5f;
    const float cyFromTop = unit.placed ? static_cast<float>(unit.y) : sh - h * 0.5f;
    return {cx - w * 0.5f, sh - cyFromTop - h * 0.5f, w, h};
}

// TapAt and Describe share this rectangle, so the drawn button and the tappable area agree. At
// 1920 x 1080 the size is 129.6 and the margin 32.4, which puts the corner at (1758, 918). The 48
// pixel minimum applies when the shorter side is under 400.
engine::Rect DesktopAdNetwork::closeButtonRect() const {
    const float sw = static_cast<float>(engine::Screen::width()), sh = static_cast<float>(engine::Screen::height());
    const float size = std::max(48.0f, std::min(sw, sh) * 0.12f);
    const float margin = size * 0.25f;
    return {sw - size - margin, sh - size - margin, size, size};
}

bool DesktopAdNetwork::TapAt(engine::Vector2 screenPos) {
    if (!m_Overlay || !closeButtonRect().Contains(screenPos)) return false;
    return CloseOverlay();
}

DesktopAdsScene DesktopAdNetwork::Describe() const {
    DesktopAdsScene scene;
    for (const auto& [id, unit] : m_Units) {
        if (unit.config.kind != DesktopAdKind::Banner || !unit.visible) continue;
        scene.banners.push_back({id, id + (unit.ready ? " (ad)" : " (loading)"), bannerRect(unit)});
    }
    if (m_Overlay) {
        DesktopAdOverlay o;
        o.adsID = m_Overlay->adsID;
        o.kind = m_Overlay->kind;
        const bool rewarded = o.kind == DesktopAdKind::Rewarded;
        o.title = std::string(rewarded ? "Rewarded video: " : "Interstitial: ") + o.adsID;
        o.remaining = m_Overlay->remaining;
        // Rounded up, so 2.1 seconds left reads "3" and the text doesn't reach "0" while time
        // remains.
        o.countdown = m_Overlay->ended ? "" : std::to_string(static_cast<int>(std::ceil(m_Overlay->remaining)));
        o.caption = !rewarded ? "close the ad"
                    : m_Overlay->ended ? "reward earned: close"
                                       : "closing now forfeits the reward";
        o.closeButton = closeButtonRect();
        scene.overlay = o;
    }
    return scene;
}

}  // namespace Jova
