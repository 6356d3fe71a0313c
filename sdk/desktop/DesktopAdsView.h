#pragma once
// What the desktop SDK shows this frame, for whoever draws it: banner placeholders and at most
// one full-screen overlay. Rectangles are screen pixels with the origin at the bottom left.
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Rect.h"
#include "sdk/desktop/DesktopAdsConfig.h"

namespace Jova {

struct DesktopAdPlaceholder {
    std::string adsID;
    std::string label;  // e.g. "banner (ad)" or "rect (loading)"
    engine::Rect rect;
};

struct DesktopAdOverlay {
    std::string adsID;
    DesktopAdKind kind = DesktopAdKind::Interstitial;
    std::string title;      // e.g. "Rewarded video: rewardedvideo"
    float remaining = 0;    // seconds left of the countdown
    std::string countdown;  // "5", ..., "1", then "" once it has run out
    std::string caption;    // what closing now means
    engine::Rect closeButton;
    std::string closeLabel = "close";
};

struct DesktopAdsScene {
    std::vector<DesktopAdPlaceholder> banners;
    std::optional<DesktopAdOverlay> overlay;
};

}  // namespace Jova
