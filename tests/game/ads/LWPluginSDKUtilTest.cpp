// Start-up of the SDK: the enciphered configuration resources reach their services deciphered,
// the ads a tenth of a second later, and a missing or undecipherable resource switches its
// service off.
#include "game/ads/LWPluginSDKUtil.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/object/World.h"
#include "engine/resource/Resources.h"
#include "engine/scene/SceneManager.h"
#include "framework/core/JVDirector.h"
#include "framework/core/JVLaunchApp.h"
#include "framework/core/JVLaunchRegistry.h"
#include "framework/data/JVEncrypt.h"
#include "framework/data/TempFolder.h"
#include "game/ads/GameSdkFake.h"
#include "game/ads/JVAdsToLWAdsAdpater.h"
#include "game/ads/LWADSManager.h"
#include "game/ads/LWAnalysis.h"

namespace lockwyn_test {
namespace {

using lockwyn::LWPluginSDKUtil;
using Texts = std::vector<std::string>;

const char* const kKey = "a-launch-key";

struct IdleLaunch : Jova::JVLaunchApp {
    void StartUp() override {}
};

class LWPluginSDKUtilTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Resources::SetRoot(assets.path().string());
        engine::Resources::UnloadAll();
        engine::Time::Reset();
        engine::Input::Reset();
        std::filesystem::create_directories(assets / "Resources");
        std::ofstream(assets / "Resources" / "JVEngineConfig.json")
            << R"({"type": "JVEngineConfig", "m_AssemblyName": "SdkTest", "m_LaunchClassName": "SdkTest.Launch"})";
        Jova::JVLaunchRegistry::Register<IdleLaunch>("SdkTest", "SdkTest.Launch");
        LWPluginSDKUtil::SetSystemFactory([this] {
            auto system = std::make_unique<GameSdk>();
            sdk = system.get();
            return system;
        });
        Jova::JVDirector::Initialize();
    }
    void TearDown() override {
        Jova::JVDirector::Reset();
        Jova::JVDirector::EscapeButtonMethod.Clear();
        Jova::JVLaunchRegistry::Unregister("SdkTest", "SdkTest.Launch");
        LWPluginSDKUtil::SetSystemFactory(nullptr);
        lockwyn::LWADSManager::Reset();
        lockwyn::LWAnalysis::Init(nullptr);
        engine::SceneManager::Reset();
        engine::World::Get().Clear();
        engine::Resources::UnloadAll();
    }

    void Write(const std::string& name, const std::string& text, const std::string& key = kKey) {
        Jova::JVBytes bytes = Jova::JVEncrypt::Encrypt(text, key);
        std::ofstream(assets / "Resources" / (name + ".bytes"), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    void Frame() {
        engine::Time::Advance(1.0f / 60);
        engine::World& world = engine::World::Get();
        world.RunStarts();
        world.RunUpdates();
        world.ResumeRoutines(engine::WaitKind::NextFrame);
        world.FlushDestroyed();
    }

    TempFolder assets{"sdk-start"};
    GameSdk* sdk = nullptr;
};

TEST_F(LWPluginSDKUtilTest, TheServicesGetTheirTextsAndTheAdsStartATenthOfASecondLater) {
    Write("JVOtherSDKCfg", "other: 其他");
    Write("JVAnalyticsCfg", "analytics");
    Write("JVADSCfg", R"({"ads": true})");
    LWPluginSDKUtil::Init(kKey);
    ASSERT_NE(sdk, nullptr);
    EXPECT_EQ(Jova::JVPluginSDKMgr::System(), sdk);
    EXPECT_EQ(sdk->otherCfg, Texts{"other: 其他"});
    EXPECT_EQ(sdk->analyticsCfg, Texts{"analytics"});

    // The back key hands the exit to the SDK.
    Jova::JVDirector::EscapeButtonMethod();
    EXPECT_EQ(sdk->exits, 1);
    // Analytics go through the SDK's service.
    lockwyn::LWAnalysis::CustomEvent("解锁关卡 s2");
    EXPECT_EQ(sdk->analytics.events, Texts{"解锁关卡 s2"});

    for (int i = 0; i < 5; ++i) Frame();  // 0.083 s
    EXPECT_TRUE(sdk->adsCfg.empty());
    EXPECT_EQ(lockwyn::LWADSManager::Adapter(), nullptr);
    Frame();
    Frame();  // 0.117 s
    EXPECT_EQ(sdk->adsCfg, Texts{R"({"ads": true})"});
    auto* adapter = dynamic_cast<lockwyn::JVAdsToLWAdsAdpater*>(lockwyn::LWADSManager::Adapter());
    ASSERT_NE(adapter, nullptr);
    EXPECT_TRUE(adapter->IsInit());
    EXPECT_EQ(sdk->ads.Count("Create rewardedvideo"), 1);
    EXPECT_FLOAT_EQ(sdk->scaleFactor, 1.0f / Jova::JVDirector::SP()->UIScale());
}

TEST_F(LWPluginSDKUtilTest, MissingOrUndecipherableResourcesSwitchTheirServiceOff) {
    Write("JVOtherSDKCfg", "other", "another key");
    Write("JVADSCfg", "ads", "another key");
    engine::LogCapture log;
    LWPluginSDKUtil::Init(kKey);
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_TRUE(sdk->otherCfg.empty());
    EXPECT_TRUE(sdk->analyticsCfg.empty());
    EXPECT_TRUE(sdk->adsCfg.empty());
    EXPECT_FALSE(Jova::JVDirector::EscapeButtonMethod.HasHandlers());
    EXPECT_EQ(lockwyn::LWAnalysis::Adapter(), nullptr);
    EXPECT_EQ(lockwyn::LWADSManager::Adapter(), nullptr);
    EXPECT_TRUE(log.Contains("\"JVOtherSDKCfg\" does not decipher"));
    EXPECT_TRUE(log.Contains("\"JVADSCfg\" does not decipher"));
    EXPECT_FALSE(log.Contains("\"JVAnalyticsCfg\" does not decipher"));  // simply missing
    EXPECT_FALSE(log.Contains(kKey));
}

TEST_F(LWPluginSDKUtilTest, StartingTwiceLeavesOneExitHandler) {
    Write("JVOtherSDKCfg", "other");
    LWPluginSDKUtil::Init(kKey);
    LWPluginSDKUtil::Init(kKey);
    EXPECT_EQ(Jova::JVDirector::EscapeButtonMethod.Count(), 1u);
}

}  // namespace
}  // namespace lockwyn_test
