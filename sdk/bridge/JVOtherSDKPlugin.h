#pragma once
#include <string>

namespace Jova {

// Store-specific functions of the SDK, called by name.
class JVOtherSDKPlugin {
public:
    virtual ~JVOtherSDKPlugin() = default;
    virtual void CustomMethod(const std::string& sdkName, const std::string& methodName) {
        (void)sdkName;
        (void)methodName;
    }

protected:
    JVOtherSDKPlugin() = default;
};

}  // namespace Jova
