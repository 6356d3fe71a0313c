// The simulated ad network: load results after the delay, the overlays' events, placement of
// the placeholders, the script commands, and that events come from the SDK's own thread.
#include <gtest/gtest.h>

#include <mutex>
#include <thread>

#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "sdk/bridge/JVPluginSDKMgr.h"
#include "sdk/desktop/DesktopAdNetwork.h"

namespace lockwyn_test {
namespace {

using Calls = std::vector<std::string>;

// SDK callbacks are turned into short lines such as "loaded banner", together with the thread that
// made each call. The fixture puts this log in the manager's listener slot and owns a network
// whose time moves only when a test calls Advance. Callbacks arrive on another thread, so tests
// read them through Events(), which first waits for delivery and then empties the log. A usual
// test loads units, shows one, advances the clock and compares the lines gathered at each step.
class EventLog final : public Jova::IJVADSListener {
public:
    void onAdLoaded(const std::string& id) override { Add("loaded " + id); }
    void onAdFailedToLoad(const std::string& id, const std::string&) override { Add("failed " + id); }
    void onAdStarted(const std::string& id) override { Add("started " + id); }
    void onAdOpened(const std::string& id) override { Add("opened " + id); }
    void onAdClosed(const std::string& id) override { Add("closed " + id); }
    void onAdLeftApplication(const std::string& id) override { Add("left " + id); }
    void onAdRewarded(const std::string& id, const std::string& type, float) override {
        Add("rewarded " + id + " " + type);
    }
    void onAdCompleted(const std::string& id) override { Add("completed " + id); }

    // Swapping in an empty list means each call returns only what came since the last one. The
    // threads list is not emptied here.
    Calls Take() {
        std::lock_guard lock(m);
        return std::exchange(calls, {});
    }
    std::vector<std::thread::id> threads;

private:
    // Both lists grow under one lock, so before the first Take entry i of threads belongs to entry
    // i of calls.
    void Add(std::string s) {
        std::lock_guard lock(m);
        calls.push_back(std::move(s));
        threads.push_back(std::this_thread::get_id());
    }
    std::mutex m;
    Calls calls;
};

class DesktopNetworkTest : public ::testing::Test {
protected:
    // The 1080 x 1920 screen is what the expected rectangles in the banner tests are worked out
    // from.
    DesktopNetworkTest() {
        Jova::JVPluginSDKMgr::SetADSListener(&log);
        engine::Screen::SetSize(1080, 1920);
    }
    // Waiting comes first, so that no callback is still running on the SDK thread when the log is
    // taken out of the slot and destroyed.
    ~DesktopNetworkTest() override {
        net.WaitUntilDelivered();
        Jova::JVPluginSDKMgr::ClearADSListener(&log);
    }
    static Jova::DesktopAdsConfig Config() {
        return Jova::DesktopAdsConfig::Parse(R"({"loadDelay": 0.5, "countdown": {"interstitial": 2, "rewarded": 3}})");
    }
    Calls Events() {
        net.WaitUntilDelivered();
        return log.Take();
    }
    // All loads are requested before time moves, so a single step of the 0.5 s delay answers them
    // together. The load events are then dropped, and the test starts with an empty log.
    void LoadAll(std::initializer_list<const char*> ids) {
        for (const char* id : ids) {
            net.Create(id);
            net.Load(id);
        }
        net.Advance(0.5f);
        Events();
    }

    EventLog log;
    // Declared after the log, so it is destroyed before it.
    Jova::DesktopAdNetwork net{Config(), 1.0f};
};

TEST_F(DesktopNetworkTest, LoadAnswersAfterTheDelayFromTheSdkThread) {
    net.Create("banner");
    net.Load("banner");
    net.Advance(0.4f);
    EXPECT_FALSE(net.IsReady("banner"));
    EXPECT_TRUE(Events().empty());
    // 0.4 s was too early; this step brings the total to the configured 0.5 s.
    net.Advance(0.1f);
    EXPECT_TRUE(net.IsReady("banner"));
    EXPECT_EQ(Events(), Calls{"loaded banner"});
    ASSERT_EQ(log.threads.size(), 1u);
    EXPECT_EQ(log.threads[0], net.SdkThreadId());
    EXPECT_NE(log.threads[0], std::this_thread::get_id());
}

TEST_F(DesktopNetworkTest, FailureRateOneFailsEveryLoad) {
    net.SetFailureRate(1);
    net.Create("interstitial");
    for (int i = 0; i < 3; ++i) {
        net.Load("interstitial");
        // A failure is answered after the same delay as a success, so every attempt needs its own
        // step.
        net.Advance(0.5f);
    }
    EXPECT_EQ(Events(), (Calls{"failed interstitial", "failed interstitial", "failed interstitial"}));
    EXPECT_FALSE(net.IsReady("interstitial"));
}

TEST_F(DesktopNetworkTest, RewardedWatchedToTheEndThenClosed) {
    LoadAll({"rewardedvideo"});
    net.Show("rewardedvideo");
    EXPECT_FALSE(net.IsReady("rewardedvideo"));  // used up
    EXPECT_EQ(Events(), (Calls{"opened rewardedvideo", "started rewardedvideo"}));
    net.Advance(2.9f);
    // 0.1 s of the 3 s is left and shows as "1": a part of a second counts as a whole one.
    EXPECT_EQ(net.Describe().overlay->countdown, "1");
    EXPECT_TRUE(Events().empty());
    // The total is now 3.1 s. The reward comes before the completion, and the overlay stays up
    // until it is closed.
    net.Advance(0.2f);
    EXPECT_EQ(Events(), (Calls{"rewarded rewardedvideo complete", "completed rewardedvideo"}));
    EXPECT_EQ(net.Describe().overlay->caption, "reward earned: close");
    EXPECT_TRUE(net.CloseOverlay());
    EXPECT_EQ(Events(), Calls{"closed rewardedvideo"});
    EXPECT_FALSE(net.Describe().overlay.has_value());
}

TEST_F(DesktopNetworkTest, RewardedClosedEarlyReportsAnotherType) {
    LoadAll({"rewardedvideo"});
    net.Show("rewardedvideo");
    net.Advance(1);
    Events();
    // Closed after 1 s of 3, the video still sends onAdRewarded, but with the type "skipped" and
    // without a completed event. A listener has to look at the type before it grants anything.
    net.CloseOverlay();
    EXPECT_EQ(Events(), (Calls{"rewarded rewardedvideo skipped", "closed rewardedvideo"}));
}

TEST_F(DesktopNetworkTest, InterstitialOpensCountsDownAndCloses) {
    LoadAll({"interstitial"});
    net.Show("interstitial");
    // Exactly the interstitial's countdown. This kind reports neither a start nor a reward.
    net.Advance(2);
    net.CloseOverlay();
    EXPECT_EQ(Events(), (Calls{"opened interstitial", "completed interstitial", "closed interstitial"}));
}

TEST_F(DesktopNetworkTest, NothingLoadedOrAnotherOverlayUpShowsNothing) {
    net.Create("interstitial");
    // Created but never loaded, so there is nothing to show.
    net.Show("interstitial");
    EXPECT_FALSE(net.OverlayShown());
    LoadAll({"interstitial", "rewardedvideo"});
    net.Show("interstitial");
    net.Show("rewardedvideo");
    EXPECT_EQ(net.Describe().overlay->adsID, "interstitial");
    // The refused show did not use up the loaded video.
    EXPECT_TRUE(net.IsReady("rewardedvideo"));
    EXPECT_EQ(Events(), Calls{"opened interstitial"});
}

TEST_F(DesktopNetworkTest, BannersAreCentredOnTheirPositionFromTheTop) {
    LoadAll({"banner", "rect"});
    net.Show("banner");
    net.Show("rect");
    net.SetPosition("rect", 100, 1719);
    auto scene = net.Describe();
    ASSERT_EQ(scene.banners.size(), 2u);
    // Unplaced: bottom centre.
    EXPECT_EQ(scene.banners[0].adsID, "banner");
    // Rectangles have their origin at the bottom left: x = (1080 - 320) / 2 = 380, and y = 0 puts
    // the banner on the lower edge.
    EXPECT_EQ(scene.banners[0].rect, engine::Rect(380, 0, 320, 50));
    EXPECT_EQ(scene.banners[0].label, "banner (ad)");
    // The position is the ad's centre, measured from the top: 1920 - 1719 = 201 from the bottom.
    // Half of 300 x 250 is then taken off, giving (-50, 76), so a banner may hang over the
    // screen's edge.
    EXPECT_EQ(scene.banners[1].rect, engine::Rect(100 - 150, 201 - 125, 300, 250));
    net.Hide("banner");
    EXPECT_EQ(net.Describe().banners.size(), 1u);
    EXPECT_TRUE(Events().empty());  // banners report nothing when shown
}

TEST_F(DesktopNetworkTest, PlaceholdersFollowTheUiScale) {
    Jova::DesktopAdNetwork scaled(Config(), 0.5f);  // UI scale 2
    scaled.Create("banner");
    // Shown without a load: the placeholder appears anyway, with "(loading)" in its label, and 320
    // x 50 is doubled to 640 x 100.
    scaled.Show("banner");
    EXPECT_EQ(scaled.Describe().banners.at(0).rect.size(), engine::Vector2(640, 100));
    EXPECT_EQ(scaled.Describe().banners.at(0).label, "banner (loading)");
}

TEST_F(DesktopNetworkTest, TapOnTheCloseButtonClosesTheOverlay) {
    LoadAll({"interstitial"});
    net.Show("interstitial");
    Events();
    // Copied before the taps, because the overlay is gone from the scene after the second one.
    const engine::Rect button = net.Describe().overlay->closeButton;
    EXPECT_FALSE(net.TapAt({10, 10}));
    EXPECT_TRUE(net.OverlayShown());
    EXPECT_TRUE(net.TapAt(button.center()));
    EXPECT_FALSE(net.OverlayShown());
    // No completed event, since the countdown had not run out.
    EXPECT_EQ(Events(), Calls{"closed interstitial"});
}

TEST_F(DesktopNetworkTest, ScriptCommands) {
    EXPECT_EQ(net.RunScriptCommand("reward"), "no rewarded video is on screen");
    EXPECT_EQ(net.RunScriptCommand("close"), "no full-screen ad is on screen");
    EXPECT_NE(net.RunScriptCommand("skip").find("unknown ads command \"skip\""), std::string::npos);

    LoadAll({"rewardedvideo", "banner"});
    net.Show("rewardedvideo");
    // An empty answer means success. The command plays the video to its end and closes it without
    // any Advance.
    EXPECT_EQ(net.RunScriptCommand("reward"), "");
    EXPECT_EQ(Events(), (Calls{"opened rewardedvideo", "started rewardedvideo", "rewarded rewardedvideo complete",
                               "completed rewardedvideo", "closed rewardedvideo"}));

    // "fail": what is loaded or loading is lost and reported, and the next load may succeed.
    net.Load("rewardedvideo");
    // The banner was loaded and the video, used up by the show above, was loading again; both end
    // as failed.
    EXPECT_EQ(net.RunScriptCommand("fail"), "");
    EXPECT_FALSE(net.IsReady("banner"));
    EXPECT_FALSE(net.IsReady("rewardedvideo"));
    EXPECT_EQ(Events(), (Calls{"failed banner", "failed rewardedvideo"}));
    net.Load("rewardedvideo");
    net.Advance(0.5f);
    EXPECT_EQ(Events(), Calls{"loaded rewardedvideo"});
}

TEST_F(DesktopNetworkTest, UnknownUnitsAndPermission) {
    engine::LogCapture cap;
    // An id that was never created gives a log line with its name, not an event.
    net.Load("never-created");
    EXPECT_TRUE(cap.Contains("never-created"));
    EXPECT_FALSE(net.IsPermission("never-created"));
    net.Create("rewardedvideo");
    EXPECT_TRUE(net.IsPermission("rewardedvideo"));
    net.SetPermission("rewardedvideo", false);
    EXPECT_FALSE(net.IsPermission("rewardedvideo"));
    net.Destroy("rewardedvideo");
    EXPECT_FALSE(net.IsReady("rewardedvideo"));
}

}  // namespace
}  // namespace lockwyn_test
