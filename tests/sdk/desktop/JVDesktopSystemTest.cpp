// The desktop system: analytics lines in the data folder, the channel setting, exit-game, and
// the whole rewarded-video path from the game's ad manager through the simulated network.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/app/Application.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "sdk/ads/AdsTestKit.h"
#include "sdk/desktop/JVDesktopSystem.h"

namespace lockwyn_test {
namespace {

namespace fs = std::filesystem;

// Analytics output is read back one JSON value per line, and a malformed line throws and so fails
// the test. The analytics tests run a JVDesktopSystem over a temporary folder and look at the file
// it leaves. The ads tests install such a system in JVPluginSDKMgr and drive the game's ad manager
// and the simulated network frame by frame, checking the rewards and readiness that reach the
// manager.
std::vector<nlohmann::json> ReadLines(const std::string& path) {
    std::vector<nlohmann::json> out;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
    return out;
}

class DesktopAnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        dir = fs::temp_directory_path() / ("lockwyn-analytics-" + std::to_string(::getpid()));
        // Events are appended, so a file left by an earlier run would upset the line count.
        fs::remove_all(dir);
        engine::Platform::SetPersistentDataPath(dir.string());
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

TEST_F(DesktopAnalyticsTest, EventsAreAppendedAsJsonLinesInTheDataFolder) {
    Jova::JVDesktopSystem system;
    system.InitAnalysis("unread");
    auto* analytics = system.JVAnalysisPlugin();
    ASSERT_NE(analytics, nullptr);
    analytics->CustomEvent("解锁关卡 3", nullptr);
    Jova::JVAnalysisParameters params{{"level", 3}, {"mode", "hard"}, {"ratio", 0.1f}, {"first", true}};
    analytics->CustomEvent("win", &params);

    const std::string path = (dir / "analytics.jsonl").string();
    auto lines = ReadLines(path);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "解锁关卡 3");
    EXPECT_TRUE(lines[0]["params"].is_null());
    // Values keep their JSON types, and 0.1f is written as 0.1, not as the longer number it
    // becomes when widened to double. Comparing parsed objects leaves key order out of it.
    EXPECT_EQ(lines[1]["params"], nlohmann::json::parse(R"({"level":3,"mode":"hard","ratio":0.1,"first":true})"));
    // "2024-05-01T12:00:00.123Z"
    const std::string time = lines[1]["time"];
    // 10 characters of date, the T, 12 of time with milliseconds, and the Z.
    ASSERT_EQ(time.size(), 24u);
    EXPECT_EQ(time[10], 'T');
    EXPECT_EQ(time.back(), 'Z');
}

TEST_F(DesktopAnalyticsTest, AnUnwritableFileIsReportedWithItsPath) {
    Jova::DesktopSdkSettings settings;
    // The parent folder does not exist, so the file cannot be opened.
    settings.analyticsPath = (dir / "no-such-folder" / "a.jsonl").string();
    Jova::JVDesktopSystem system(settings);
    system.InitAnalysis("");
    // Capturing starts after InitAnalysis, so the single error counted below comes from the event.
    engine::LogCapture cap;
    system.JVAnalysisPlugin()->CustomEvent("e", nullptr);
    EXPECT_TRUE(cap.Contains(settings.analyticsPath));
    EXPECT_EQ(cap.Count(engine::LogLevel::Error), 1);
}

TEST(JVDesktopSystem, ChannelFromTheSettingAndExitEndsTheLoop) {
    EXPECT_EQ(Jova::JVDesktopSystem().ChannelName(), "default");
    Jova::DesktopSdkSettings settings;
    settings.channelName = "huawei";
    Jova::JVDesktopSystem system(settings);
    EXPECT_EQ(system.ChannelName(), "huawei");
    system.InitOtherSDK("");
    system.JVOtherSDKPlugin()->CustomMethod("huawei", "moreGame");
    // The quit request is shared by the whole process: it is cleared first so the check proves
    // something, and again at the end so later tests do not see it.
    engine::Application::ResetQuit();
    system.ExiteGame();
    EXPECT_TRUE(engine::Application::quitRequested());
    EXPECT_EQ(engine::Application::exitCode(), 0);
    engine::Application::ResetQuit();
}

class DesktopAdsTest : public AdsTest {
protected:
    DesktopAdsTest() {
        Jova::DesktopSdkSettings settings;
        // Step moves the network's time itself, so nothing else should advance it.
        settings.frameDriver = false;
        auto system = std::make_unique<Jova::JVDesktopSystem>(settings);
        // Taken before ownership moves to the manager; it stays usable only while that system is
        // installed.
        desktop = system.get();
        Jova::JVPluginSDKMgr::Init(std::move(system));
    }
    // The order within a frame matters: network time first, then the wait for callbacks from the
    // SDK's thread, then the game's frame, which can so act on them at once.
    void Step(int frames, float dt = 0.1f) {
        for (int i = 0; i < frames; ++i) {
            desktop->Network()->Advance(dt);
            desktop->Network()->WaitUntilDelivered();
            Frame(dt);
        }
    }
    Jova::JVDesktopSystem* desktop = nullptr;
};

TEST_F(DesktopAdsTest, RewardedVideoFromRequestToReward) {
    manager->Init(GameUnits(), R"({"loadDelay": 0.3, "countdown": {"rewarded": 2}})", 1);
    EXPECT_EQ(Jova::DesktopAdNetwork::Active(), desktop->Network());
    // No time has passed since Init, so the 0.3 s load is still under way.
    EXPECT_EQ(manager->ShowAds("rewardedvideo"), Jova::JVAdsCode::NoReady);
    Step(4);
    EXPECT_EQ(manager->ShowAds("rewardedvideo"), Jova::JVAdsCode::OK);
    Step(1);
    EXPECT_TRUE(desktop->PauseOnBackground());  // started
    // 2.5 s, more than the 2 s countdown: the reward arrives while the overlay is still open.
    Step(25);
    EXPECT_EQ(rewards, std::vector<bool>{true});
    EXPECT_EQ(desktop->Network()->RunScriptCommand("close"), "");
    Step(1);
    EXPECT_FALSE(desktop->PauseOnBackground());
    // Closing after the reward adds no second entry.
    EXPECT_EQ(rewards, std::vector<bool>{true});
    // The unit loaded the next video when it closed.
    Step(4);
    EXPECT_TRUE(manager->AdsIsReady("rewardedvideo"));
}

TEST_F(DesktopAdsTest, FailedLoadsRecoverThroughTheReloadTimer) {
    manager->Init(GameUnits(), R"({"loadDelay": 0.3})", 1);
    Step(4);
    EXPECT_EQ(desktop->Network()->RunScriptCommand("fail"), "");
    // One frame lets the failure reach the units, which then wait for their reload timer.
    Step(1);
    EXPECT_EQ(manager->ShowAds("rewardedvideo"), Jova::JVAdsCode::NoReady);
    // With the frame before it this makes 44.1 s, just short of the reload.
    Step(440);  // 44 s
    EXPECT_FALSE(manager->AdsIsReady("rewardedvideo"));
    // Two more seconds bring the total to 46.1 s, past the 45.3 s that are needed.
    Step(20);  // the 45 s reload and its 0.3 s load
    EXPECT_TRUE(manager->AdsIsReady("rewardedvideo"));
}

TEST_F(DesktopAdsTest, ScriptsDriveTheOverlayThroughTheAdsCommand) {
    manager->Init(GameUnits(), R"({"loadDelay": 0.1})", 1);
    Step(2);
    auto& runner = engine::ScriptRunner::Get();
    // Runs a one-line script and returns its failure text, empty on success. Runner and quit
    // request are reset before and after, so no run affects the next.
    auto run = [&](const std::string& text) {
        runner.Reset();
        engine::Application::ResetQuit();
        std::string error;
        EXPECT_TRUE(runner.LoadText(text, "ads.script", error)) << error;
        runner.Step();
        // Copied before Reset clears the runner.
        std::string failure = runner.failure();
        runner.Reset();
        engine::Application::ResetQuit();
        return failure;
    };
    engine::LogCapture cap;
    // The runner puts script name and line in front of the network's own message.
    EXPECT_EQ(run("ads close\n"), "ads.script:1: no full-screen ad is on screen");
    EXPECT_EQ(run("ads\n"), "ads.script:1: usage: ads reward|close|fail");
    // The reward command needs a video on screen, so a failed show ends the test here.
    ASSERT_EQ(manager->ShowAds("rewardedvideo"), Jova::JVAdsCode::OK);
    EXPECT_EQ(run("ads reward\n"), "");
    // The reward is passed on in a frame, not by the command itself.
    Step(1);
    EXPECT_EQ(rewards, std::vector<bool>{true});
}

}  // namespace
}  // namespace lockwyn_test
