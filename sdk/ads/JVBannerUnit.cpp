/*
 * Passes the show request to the plugin once Create has fetched one.
 */
#include "sdk/ads/JVBannerUnit.h"

namespace Jova {

JVAdsCode JVBannerUnit::ShowAds() {
    if (Plugin()) Plugin()->ShowAds(AdsID());
    return JVAdsCode::None;
}

}  // namespace Jova
