#pragma once
#include <string>

#include "sdk/bridge/JVADSPlugin.h"
#include "sdk/bridge/JVAnalysisPlugin.h"
#include "sdk/bridge/JVOtherSDKPlugin.h"

namespace Jova {

// One platform's implementation of the native SDK. The plugins it hands out stay valid as long
// as the system lives (ad units keep the ad plugin they were created with); they are null until
// their Init... operation has run.
class JVSystem {
public:
    virtual ~JVSystem() = default;

    virtual void InitADS(const std::string& adsCfg, float scaleFactor) = 0;
    virtual void InitAnalysis(const std::string& analysisCfg) = 0;
    virtual void InitOtherSDK(const std::string& otherSDKCfg) = 0;
    virtual void SetAppPauseOnBackground(bool pause) { (void)pause; }
    virtual void ExiteGame() {}

    virtual std::string ChannelName() = 0;
    virtual Jova::JVADSPlugin* JVADSPlugin() = 0;
    virtual Jova::JVAnalysisPlugin* JVAnalysisPlugin() = 0;
    virtual Jova::JVOtherSDKPlugin* JVOtherSDKPlugin() = 0;

protected:
    JVSystem() = default;
};

}  // namespace Jova
