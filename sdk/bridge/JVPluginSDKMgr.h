#pragma once
#include <memory>
#include <string>

#include "sdk/bridge/IJVADSListener.h"
#include "sdk/bridge/JVSystem.h"

namespace Jova {

// The game's one entry to the native SDK: holds the platform's system and the receiver of ad
// events. Everything but ADSListener is main-thread only; the SDK reads the listener from its
// own threads.
class JVPluginSDKMgr {
public:
    JVPluginSDKMgr() = delete;

    // Takes the platform's system. Throws std::invalid_argument("System is Null") for null.
    static void Init(std::unique_ptr<JVSystem> system);

    static void InitADS(const std::string& adsCfg, float scaleFactor);
    static void InitAnalysis(const std::string& analysisCfg);
    static void InitOtherSDK(const std::string& otherSDKCfg);
    static void ExiteGame();
    static void SetAppPauseOnBackground(bool pause);

    // Before Init these answer "" and null.
    static std::string ChannelName();
    static Jova::JVADSPlugin* JVADSPlugin();
    static Jova::JVAnalysisPlugin* JVAnalysisPlugin();
    static Jova::JVOtherSDKPlugin* JVOtherSDKPlugin();
    static JVSystem* System();

    static IJVADSListener* ADSListener();
    static void SetADSListener(IJVADSListener* listener);
    // Clears the listener only if it is still `listener` (a receiver going away).
    static void ClearADSListener(IJVADSListener* listener);
};

}  // namespace Jova
