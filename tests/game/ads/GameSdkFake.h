#pragma once
// A scripted native SDK for the game's ads, analytics and channel tests: records what the game
// starts and calls, answers readiness and permission per unit (the ad plugin of the SDK tests),
// and reports a channel name set by the test.
#include <memory>
#include <string>
#include <vector>

#include "sdk/ads/AdsTestKit.h"
#include "sdk/bridge/JVPluginSDKMgr.h"

namespace lockwyn_test {

class RecordingAnalytics final : public Jova::JVAnalysisPlugin {
public:
    void CustomEvent(const std::string& eventID, const Jova::JVAnalysisParameters* parameters) override {
        events.push_back(eventID + (parameters ? " +" + std::to_string(parameters->size()) : ""));
    }
    std::vector<std::string> events;
};

class RecordingOtherSDK final : public Jova::JVOtherSDKPlugin {
public:
    void CustomMethod(const std::string& sdkName, const std::string& methodName) override {
        calls.push_back(sdkName + "." + methodName);
    }
    std::vector<std::string> calls;
};

// The plugins exist once their service was started, as on Android.
class GameSdk final : public Jova::JVSystem {
public:
    void InitADS(const std::string& cfg, float scale) override {
        adsCfg.push_back(cfg);
        scaleFactor = scale;
        adsOn = true;
    }
    void InitAnalysis(const std::string& cfg) override {
        analyticsCfg.push_back(cfg);
        analyticsOn = true;
    }
    void InitOtherSDK(const std::string& cfg) override {
        otherCfg.push_back(cfg);
        otherOn = true;
    }
    void ExiteGame() override { ++exits; }
    std::string ChannelName() override { return channel; }
    Jova::JVADSPlugin* JVADSPlugin() override { return adsOn ? &ads : nullptr; }
    Jova::JVAnalysisPlugin* JVAnalysisPlugin() override { return analyticsOn ? &analytics : nullptr; }
    Jova::JVOtherSDKPlugin* JVOtherSDKPlugin() override { return otherOn ? &other : nullptr; }

    ScriptedAdsPlugin ads;
    RecordingAnalytics analytics;
    RecordingOtherSDK other;
    std::vector<std::string> adsCfg, analyticsCfg, otherCfg;
    float scaleFactor = 0;
    bool adsOn = false, analyticsOn = false, otherOn = false;
    int exits = 0;
    std::string channel = "default";
};

// Installs a fresh GameSdk as the bridge's system and answers it (owned by the bridge).
inline GameSdk& InstallGameSdk() {
    auto sdk = std::make_unique<GameSdk>();
    GameSdk& ref = *sdk;
    Jova::JVPluginSDKMgr::Init(std::move(sdk));
    return ref;
}

}  // namespace lockwyn_test
