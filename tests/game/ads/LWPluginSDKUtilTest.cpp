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
#include "engine/platform/Platform.h"
#include "engine/resource/Resources.h"
#include "engine/scene/SceneManager.h"
#include "framework/core/JVDirector.h"
#include "framework/core/JVLaunchApp.h"
#include "framework/core/JVLaunchRegistry.h"
#include "framework/data/JVEncrypt.h"
#include "framework/data/TempFolder.h"
#include "game/ads/AdsUtils.h"
#include "game/ads/GameSdkFake.h"
#include "game/ads/JVAdsToLWAdsAdpater.h"
#include "game/ads/LWADSManager.h"
#include "game/ads/LWAnalysis.h"
#include "sdk/ads/JVAdsManager.h"
#include "sdk/desktop/JVDesktopSystem.h"
#include "sdk/loom/Loom.h"

namespace lockwyn_test {
namespace {

using lockwyn::LWPluginSDKUtil;
using SdkTexts = std::vector<std::string>;

// Runs the SDK start-up over a real director, with resources written to a temporary folder. Write
// enciphers a text under this key unless given another, and LWPluginSDKUtil::Init deciphers it and
// passes it to the system its factory makes. The analytics and other-SDK services start inside
// Init, while the ads wait for the scheduler, so tests step Frame to reach them. The last test
// swaps the recording system for the desktop one and follows a rewarded video to its handler.
const char* const kKey = "a-launch-key";

// Gives the director a launch class that does nothing, so whatever starts in a test was started by
// the test itself.
struct IdleLaunch : Jova::JVLaunchApp {
    void StartUp() override {}
};

class LWPluginSDKUtilTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The root is moved before anything loads, and the unload keeps resources of an earlier
        // test from answering under the same names.
        engine::Resources::SetRoot(assets.path().string());
        engine::Resources::UnloadAll();
        engine::Time::Reset();
        engine::Input::Reset();
        std::filesystem::create_directories(assets / "Resources");
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the director starts. The two names in it must match the registration
        // below.
        std::ofstream(assets / "Resources" / "JVEngineConfig.json")
            << R"({"type": "JVEngineConfig", "m_AssemblyName": "SdkTest", "m_LaunchClassName": "SdkTest.Launch"})";
        Jova::JVLaunchRegistry::Register<IdleLaunch>("SdkTest", "SdkTest.Launch");
        // The raw pointer is taken before ownership passes on, so tests can inspect the system. It
        // stays null until Init runs the factory, and after a second Init it points at the newer
        // system.
        LWPluginSDKUtil::SetSystemFactory([this] {
            auto system = std::make_unique<GameSdk>();
            sdk = system.get();
            return system;
        });
        Jova::JVDirector::Initialize();
        manager = std::make_unique<Jova::JVAdsManager>();
        // Only lent: the fixture keeps ownership and takes the pointer back in TearDown before
        // destroying the manager.
        LWPluginSDKUtil::SetAdsManager(manager.get());
    }
    void TearDown() override {
        // The facade's adapter works on the manager, so it is dropped while the manager still
        // exists.
        lockwyn::LWADSManager::Reset();
        LWPluginSDKUtil::SetAdsManager(nullptr);
        manager.reset();
        Jova::JVDirector::Reset();
        // The event is static and outlives the director, so a handler left here would be counted
        // by the next test.
        Jova::JVDirector::EscapeButtonMethod.Clear();
        Jova::JVLaunchRegistry::Unregister("SdkTest", "SdkTest.Launch");
        // The factory captures this fixture and must not outlive it.
        LWPluginSDKUtil::SetSystemFactory(nullptr);
        lockwyn::LWAnalysis::Init(nullptr);
        engine::SceneManager::Reset();
        engine::World::Get().Clear();
        engine::Resources::UnloadAll();
    }

    // A test passes a different key to produce a resource that exists but does not decipher with
    // the launch key.
    void Write(const std::string& name, const std::string& text, const std::string& key = kKey) {
        // The result is raw bytes, hence the binary mode below, which keeps newline translation
        // from altering them.
        Jova::JVBytes bytes = Jova::JVEncrypt::Encrypt(text, key);
        std::ofstream(assets / "Resources" / (name + ".bytes"), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    // A frame as the engine runs it, the director's step (scheduler, bus) last. Loom's object
    // is made once per process and may have gone with an earlier test's world: its queue runs
    // here by hand (running it twice in a frame does no harm).
    void Frame() {
        // Time moves first, so everything below sees the new frame's time. At 1/60 s a frame, the
        // ads' tenth of a second falls on the sixth one.
        engine::Time::Advance(1.0f / 60);
        engine::World& world = engine::World::Get();
        world.RunStarts();
        world.RunUpdates();
        Jova::Loom::RunFrame(engine::Time::time());
        world.ResumeRoutines(engine::WaitKind::NextFrame);
        world.RunLateUpdates();
        world.RunLastLateUpdates();
        world.ResumeRoutines(engine::WaitKind::EndOfFrame);
        world.FlushDestroyed();
    }

    TempFolder assets{"sdk-start"};
    GameSdk* sdk = nullptr;
    std::unique_ptr<Jova::JVAdsManager> manager;
};

TEST_F(LWPluginSDKUtilTest, TheServicesGetTheirTextsAndTheAdsStartATenthOfASecondLater) {
    Write("JVOtherSDKCfg", "other: 其他");
    Write("JVAnalyticsCfg", "analytics");
    Write("JVADSCfg", R"({"ads": true})");
    LWPluginSDKUtil::Init(kKey);
    ASSERT_NE(sdk, nullptr);
    EXPECT_EQ(Jova::JVPluginSDKMgr::System(), sdk);
    EXPECT_EQ(sdk->otherCfg, SdkTexts{"other: 其他"});
    EXPECT_EQ(sdk->analyticsCfg, SdkTexts{"analytics"});

    // The back key hands the exit to the SDK.
    Jova::JVDirector::EscapeButtonMethod();
    EXPECT_EQ(sdk->exits, 1);
    // Analytics go through the SDK's service.
    lockwyn::LWAnalysis::CustomEvent("解锁关卡 s2");
    EXPECT_EQ(sdk->analytics.events, SdkTexts{"解锁关卡 s2"});

    // Checks stand on either side of the delay: 5/60 s is still short of 0.1 s and 7/60 s is past
    // it. Six frames would be 0.1 s itself, where rounding could decide.
    for (int i = 0; i < 5; ++i) Frame();  // 0.083 s
    EXPECT_TRUE(sdk->adsCfg.empty());
    EXPECT_EQ(lockwyn::LWADSManager::Adapter(), nullptr);
    Frame();
    Frame();  // 0.117 s
    EXPECT_EQ(sdk->adsCfg, SdkTexts{R"({"ads": true})"});
    // The cast gives null both for a missing adapter and for one of another kind, so one assertion
    // covers both.
    auto* adapter = dynamic_cast<lockwyn::JVAdsToLWAdsAdpater*>(lockwyn::LWADSManager::Adapter());
    ASSERT_NE(adapter, nullptr);
    EXPECT_TRUE(adapter->IsInit());
    EXPECT_NE(manager->FindUnit("rewardedvideo"), nullptr);
    // The ads get the inverse of the UI scale: a scale of 2 would be passed on as 0.5.
    EXPECT_FLOAT_EQ(sdk->scaleFactor, 1.0f / Jova::JVDirector::SP()->UIScale());
}

TEST_F(LWPluginSDKUtilTest, MissingOrUndecipherableResourcesSwitchTheirServiceOff) {
    // Two kinds of failure are set up: these resources have the wrong key, and the analytics one
    // is not written at all.
    Write("JVOtherSDKCfg", "other", "another key");
    Write("JVADSCfg", "ads", "another key");
    engine::LogCapture log;
    LWPluginSDKUtil::Init(kKey);
    // Ten frames are 0.167 s, past the ads' delay, so an empty ads list cannot just mean that it
    // is too early.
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
    // The failure messages name the resource but must not reveal the key.
    EXPECT_FALSE(log.Contains(kKey));
}

TEST_F(LWPluginSDKUtilTest, StartingTwiceLeavesOneExitHandler) {
    Write("JVOtherSDKCfg", "other");
    LWPluginSDKUtil::Init(kKey);
    // Each start connects the back key to the SDK; a handler added twice would ask for the exit
    // twice at one press.
    LWPluginSDKUtil::Init(kKey);
    EXPECT_EQ(Jova::JVDirector::EscapeButtonMethod.Count(), 1u);
}

// The shipped resources with the desktop SDK, through to a rewarded video watched to the end.
TEST_F(LWPluginSDKUtilTest, TheShippedResourcesStartTheDesktopSdkAndAWatchedVideoReachesItsHandler) {
    for (const char* name : {"JVOtherSDKCfg", "JVAnalyticsCfg", "JVADSCfg"})
        std::filesystem::copy_file(
            std::filesystem::path(LOCKWYN_ASSETS_DIR) / "Resources" / (std::string(name) + ".bytes"),
            assets / "Resources" / (std::string(name) + ".bytes"));
    // Replaces the factory from SetUp, so the fixture's sdk pointer stays null in this test.
    LWPluginSDKUtil::SetSystemFactory([] {
        Jova::DesktopSdkSettings settings;
        settings.frameDriver = false;  // the test moves the network on
        return std::make_unique<Jova::JVDesktopSystem>(settings);
    });
    engine::Platform::SetSystemLanguage("en");
    LWPluginSDKUtil::Init("tkwuzemrp857962");
    auto* system = dynamic_cast<Jova::JVDesktopSystem*>(Jova::JVPluginSDKMgr::System());
    ASSERT_NE(system, nullptr);

    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) {
            // There is no network until the ads service has started, so the first frames run
            // without one.
            if (Jova::DesktopAdNetwork* network = system->Network()) {
                network->Advance(1.0f / 60);
                // Waits for the network's answers before the frame runs, so the result does not
                // depend on thread timing.
                network->WaitUntilDelivered();
            }
            Frame();
        }
    };
    // Sixty frames are one second: 0.1 s until the ads start and 0.5 s for the answer leave about
    // 0.4 s to spare.
    frames(60);  // the ads start, then the units load (the shipped network answers in 0.5 s)
    ASSERT_NE(system->Network(), nullptr);
    EXPECT_FLOAT_EQ(system->Network()->Config().rewardedCountdown, 5);  // read from the "desktop" member
    ASSERT_TRUE(lockwyn::LWADSManager::AdsIsReady(lockwyn::LWADSManager::RewardedvideoAdsID));

    std::vector<bool> outcomes;
    auto handler = [&](std::string_view, const Jova::JVEventArgs& args) { outcomes.push_back(args.Bool(0)); };
    lockwyn::AdsUtils::SP().ShowRewardedVideo(Jova::JVEventHandler::Functor(&handler));
    EXPECT_TRUE(system->Network()->OverlayShown());
    // An open overlay alone gives no outcome, however many frames pass before it is finished.
    frames(2);
    EXPECT_TRUE(outcomes.empty());
    EXPECT_TRUE(system->Network()->FinishOverlay());
    frames(2);
    EXPECT_EQ(outcomes, std::vector<bool>{true});
    // AdsUtils is shared by the whole process and TearDown does not reset it, so its state is
    // cleared here while the local handler still exists.
    lockwyn::AdsUtils::SP().Reset();
}

}  // namespace
}  // namespace lockwyn_test
