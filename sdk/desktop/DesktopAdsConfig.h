#pragma once
// How the desktop SDK's simulated ad network behaves. Read from the ads configuration text the
// game passes to InitADS when it is a JSON object (top level or under "desktop"):
//
//   { "desktop": { "loadDelay": 0.5, "failureRate": 0.1, "seed": 7,
//                  "countdown": { "interstitial": 3, "rewarded": 5 },
//                  "units": { "rect": { "type": "banner", "width": 300, "height": 250 },
//                             "rewardedvideo": { "type": "rewarded", "permission": true } } } }
//
// Anything else (the Android SDK's own format) leaves the defaults. A unit not listed gets its
// kind from its name: "reward..." a rewarded video, "...interstitial..." an interstitial, else a
// banner ("rect..." the 300 x 250 rectangle).
#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace Jova {

enum class DesktopAdKind { Banner, Interstitial, Rewarded };

struct DesktopAdUnitConfig {
    DesktopAdKind kind = DesktopAdKind::Banner;
    float width = 320, height = 50;  // banners, in UI units (scaled by the UI scale)
    bool permission = true;
};

struct DesktopAdsConfig {
    float loadDelay = 0.5f;     // seconds from LoadAds to its result
    double failureRate = 0;     // chance that a load fails, 0..1
    std::optional<std::uint32_t> seed;  // random outcomes; unset: from the system
    float interstitialCountdown = 3;
    float rewardedCountdown = 5;
    std::map<std::string, DesktopAdUnitConfig> units;

    // Parses `text`; problems in a JSON config are logged (naming the key), never fatal.
    static DesktopAdsConfig Parse(const std::string& text);
    // The unit's settings: listed, or guessed from its name.
    DesktopAdUnitConfig UnitFor(const std::string& adsID) const;
};

const char* DesktopAdKindName(DesktopAdKind kind);

}  // namespace Jova
