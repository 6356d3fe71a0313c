/*
 * Asks for the analytics plugin again at each event instead of keeping a pointer to it.
 */
#include "game/ads/LWAnalysisAdpater.h"

#include "sdk/bridge/JVPluginSDKMgr.h"

namespace lockwyn {

void LWAnalysisAdpater::CustomEvent(const std::string& eventID, const Jova::JVAnalysisParameters* parameters) {
    if (auto* plugin = Jova::JVPluginSDKMgr::JVAnalysisPlugin()) plugin->CustomEvent(eventID, parameters);
}

}  // namespace lockwyn
