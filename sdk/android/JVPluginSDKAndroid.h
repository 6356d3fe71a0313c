#pragma once
#include <jni.h>

#include <memory>

#include "sdk/android/JVADSListener.h"
#include "sdk/android/JVADSPluginAndroid.h"
#include "sdk/android/JVAnalysisPluginAndroid.h"
#include "sdk/android/JVOtherSDKPluginAndroid.h"
#include "sdk/bridge/JVSystem.h"

namespace Jova {

// The native SDK on Android: static calls to "com.jova.jvpluginsdk.JVPluginSDK" and the three
// plugins over the Java objects its Init... methods return. All state is static: one set per
// process. Needs jni::SetJavaVM first.
class JVPluginSDKAndroid final : public JVSystem {
public:
    JVPluginSDKAndroid();

    void InitADS(const std::string& adsCfg, float scaleFactor) override;
    void InitAnalysis(const std::string& analysisCfg) override;
    void InitOtherSDK(const std::string& otherSDKCfg) override;
    void ExiteGame() override;

    std::string ChannelName() override;
    Jova::JVADSPlugin* JVADSPlugin() override { return m_JVADSPlugin.get(); }
    Jova::JVAnalysisPlugin* JVAnalysisPlugin() override { return m_JVAnalysisPlugin.get(); }
    Jova::JVOtherSDKPlugin* JVOtherSDKPlugin() override { return m_JVOtherSDKPlugin.get(); }

private:
    static std::unique_ptr<JVADSPluginAndroid> m_JVADSPlugin;
    static std::unique_ptr<JVAnalysisPluginAndroid> m_JVAnalysisPlugin;
    static std::unique_ptr<JVOtherSDKPluginAndroid> m_JVOtherSDKPlugin;
    static jobject m_JVPluginSDKJavaClass;
    static std::unique_ptr<Jova::JVADSListener> m_JVADSListener;
};

}  // namespace Jova
