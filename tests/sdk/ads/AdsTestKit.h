#pragma once
// A scripted ad plugin and a frame driver for the ad-unit tests: the plugin records every call
// and answers readiness and permission per unit; a frame runs Loom, the scheduler and the bus.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/JVEventManager.h"
#include "framework/core/JVSchedule.h"
#include "sdk/ads/JVAdsManager.h"
#include "sdk/bridge/JVPluginSDKMgr.h"
#include "sdk/loom/Loom.h"

namespace lockwyn_test {

class ScriptedAdsPlugin final : public Jova::JVADSPlugin {
public:
    void Create(const std::string& n) override { calls.push_back("Create " + n); }
    void LoadAds(const std::string& n) override { calls.push_back("LoadAds " + n); }
    void ShowAds(const std::string& n) override { calls.push_back("ShowAds " + n); }
    void HideAds(const std::string& n) override { calls.push_back("HideAds " + n); }
    bool AdsIsReady(const std::string& n) override {
        calls.push_back("AdsIsReady " + n);
        return ready[n];
    }
    void ForceUpdatePosition(const std::string& n, int x, int y) override {
        calls.push_back("ForceUpdatePosition " + n + " " + std::to_string(x) + " " + std::to_string(y));
    }
    void Destory(const std::string& n) override { calls.push_back("Destory " + n); }
    bool IsPermission(const std::string& n) override {
        calls.push_back("IsPermission " + n);
        return permission[n];
    }

    std::vector<std::string> Take() { return std::exchange(calls, {}); }
    int Count(const std::string& call) const { return static_cast<int>(std::count(calls.begin(), calls.end(), call)); }

    std::vector<std::string> calls;
    std::map<std::string, bool> ready, permission;
};

class ScriptedSystem final : public Jova::JVSystem {
public:
    void InitADS(const std::string& cfg, float) override { initAds.push_back(cfg); }
    void InitAnalysis(const std::string&) override {}
    void InitOtherSDK(const std::string&) override {}
    void SetAppPauseOnBackground(bool pause) override { pauses.push_back(pause); }
    std::string ChannelName() override { return "test"; }
    Jova::JVADSPlugin* JVADSPlugin() override { return &ads; }
    Jova::JVAnalysisPlugin* JVAnalysisPlugin() override { return nullptr; }
    Jova::JVOtherSDKPlugin* JVOtherSDKPlugin() override { return nullptr; }

    ScriptedAdsPlugin ads;
    std::vector<std::string> initAds;
    std::vector<bool> pauses;
};

// Installs a scheduler, a bus and the scripted SDK for one test and drives frames.
class AdsTest : public ::testing::Test {
protected:
    AdsTest();
    ~AdsTest() override;

    // One frame of `dt` seconds of the engine's game time: Loom's queue, then the scheduler and
    // the bus, as the director runs them.
    void Frame(float dt = 1.0f / 60);
    void Frames(int n, float dt = 1.0f / 60) {
        for (int i = 0; i < n; ++i) Frame(dt);
    }
    // Runs frames of `dt` until `seconds` have passed.
    void Seconds(float seconds, float dt = 0.5f);

    // The four units of the game, the interstitial gated by `gate` seconds.
    std::vector<std::unique_ptr<Jova::JVAdsUnit>> GameUnits(float gate = 180, bool autoShow = false);

    // Every "RewardedVideoOverADS" post, as its bool.
    std::vector<bool> rewards;

    Jova::JVSchedule schedule;
    Jova::JVEventManager bus;
    ScriptedSystem* sdk = nullptr;
    std::unique_ptr<Jova::JVAdsManager> manager;

private:
    void onReward(std::string_view, const Jova::JVEventArgs& args) { rewards.push_back(args.Bool(0)); }
};

}  // namespace lockwyn_test
