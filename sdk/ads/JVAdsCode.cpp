/*
 * Gives the enumerator's name of an ad request's answer as static text; a value outside the enum
 * gives "?".
 */
#include "sdk/ads/JVAdsCode.h"

namespace Jova {

const char* JVAdsCodeName(JVAdsCode code) {
    switch (code) {
        case JVAdsCode::None: return "None";
        case JVAdsCode::Null: return "Null";
        case JVAdsCode::NoPermission: return "NoPermission";
        case JVAdsCode::NoReady: return "NoReady";
        case JVAdsCode::OK: return "OK";
        case JVAdsCode::Error: return "Error";
    }
    return "?";
}

}  // namespace Jova
