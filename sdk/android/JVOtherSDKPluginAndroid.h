#pragma once
#include <jni.h>

#include "sdk/bridge/JVOtherSDKPlugin.h"

namespace Jova {

// The other-SDK plugin over the Java object that "InitOtherSDK" returned (static: the latest
// plugin made wins).
class JVOtherSDKPluginAndroid final : public JVOtherSDKPlugin {
public:
    explicit JVOtherSDKPluginAndroid(jobject javaObject);
    void CustomMethod(const std::string& sdkName, const std::string& methodName) override;

private:
    static jobject m_JVOtherSDKWrapper;
};

}  // namespace Jova
