/*
 * Records each store call as "sdkName.methodName" in a list, logs it and does nothing else.
 */
#include "sdk/desktop/JVDesktopOtherSDKPlugin.h"

#include "engine/core/Log.h"

namespace Jova {

void JVDesktopOtherSDKPlugin::CustomMethod(const std::string& sdkName, const std::string& methodName) {
    m_Calls.push_back(sdkName + "." + methodName);
    engine::Log::Info("desktop SDK: " + sdkName + "." + methodName + " (store functions do nothing on the desktop)");
}

}  // namespace Jova
