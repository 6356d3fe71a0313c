#pragma once
// Draws what the desktop SDK shows: labelled placeholders where banners and the rectangle ad
// stand, and the full-screen overlay of an interstitial or rewarded video with its countdown
// and close button. Drawn after everything else, as an ad network's view would be.
namespace Jova {

struct DesktopAdsScene;

class DesktopAdsRenderer {
public:
    // Adds the draw pass to the render system; safe to call again.
    static void Install();
    static void Uninstall();
};

}  // namespace Jova
