#pragma once

namespace Jova {

// The answer to an ad request.
enum class JVAdsCode : int {
    None = 0,          // nothing to report: a banner was shown, or an interstitial is not due
    Null = 1,          // no unit has this ID
    NoPermission = 2,  // the SDK doesn't permit this unit
    NoReady = 3,       // the unit has nothing loaded
    OK = 4,            // the ad is being shown
    Error = 5,         // the ads layer is not initialised
};

const char* JVAdsCodeName(JVAdsCode code);

}  // namespace Jova
