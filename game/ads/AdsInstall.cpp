/*
 * Registers the desktop ads script command; on Android it does nothing.
 */
#include "game/ads/AdsInstall.h"

#ifndef __ANDROID__
#include "sdk/desktop/DesktopAdsScript.h"
#endif

namespace lockwyn {

void InstallAds() {
#ifndef __ANDROID__
    Jova::RegisterDesktopAdsScriptCommand();
#endif
}

}  // namespace lockwyn
