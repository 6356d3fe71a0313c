#pragma once
#include <string>
#include <vector>

#include "sdk/bridge/JVOtherSDKPlugin.h"

namespace Jova {

// Store SDK functions don't exist on the desktop: each call is logged and remembered.
class JVDesktopOtherSDKPlugin final : public JVOtherSDKPlugin {
public:
    void CustomMethod(const std::string& sdkName, const std::string& methodName) override;
    const std::vector<std::string>& Calls() const { return m_Calls; }

private:
    std::vector<std::string> m_Calls;  // "sdk.method"
};

}  // namespace Jova
