#pragma once
#include <functional>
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

    // The listener now, for inspection. SDK threads deliver through CallADSListener instead: a
    // pointer read here may be freed before it is called.
    static IJVADSListener* ADSListener();
    static void SetADSListener(IJVADSListener* listener);
    // Calls `call` with the listener, if there is one (any thread); answers whether there was.
    // The listener stays alive for the call: ClearADSListener waits for it.
    static bool CallADSListener(const std::function<void(IJVADSListener&)>& call);
    // Clears the listener only if it is still `listener` (a receiver going away), then waits
    // until no other thread is inside a listener call, so the receiver may be freed after it.
    static void ClearADSListener(IJVADSListener* listener);
};

}  // namespace Jova
