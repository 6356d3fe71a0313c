// The units' own behaviour: the rewarded video's permission-then-readiness order and its end
// event, the banner's code, the interstitial's time gate, and the reload timer.
#include <gtest/gtest.h>

#include "sdk/ads/AdsTestKit.h"
#include "sdk/ads/JVInterstitialUnit.h"
#include "sdk/ads/JVRewardedvideoUnit.h"

namespace lockwyn_test {
namespace {

using UnitCalls = std::vector<std::string>;
using Jova::JVAdsCode;

TEST_F(AdsTest, RewardedVideoAsksPermissionThenReadinessThenShows) {
    manager->Init(GameUnits(), "cfg", 1);
    struct Case {
        bool permission, ready;
        JVAdsCode code;
        UnitCalls calls;
    };
    // In the first row an ad is ready but permission is missing: the recorded calls end after
    // IsPermission, so readiness is not even asked. Each further row gets one step further.
    const Case cases[] = {
        {false, true, JVAdsCode::NoPermission, {"IsPermission rewardedvideo"}},
        {true, false, JVAdsCode::NoReady, {"IsPermission rewardedvideo", "AdsIsReady rewardedvideo"}},
        {true, true, JVAdsCode::OK,
         {"IsPermission rewardedvideo", "AdsIsReady rewardedvideo", "ShowAds rewardedvideo"}},
    };
    for (const auto& c : cases) {
        sdk->ads.permission["rewardedvideo"] = c.permission;
        sdk->ads.ready["rewardedvideo"] = c.ready;
        // Drops the calls of Init or of the row before, so the comparison sees this request alone.
        sdk->ads.Take();
        EXPECT_EQ(manager->ShowAds("rewardedvideo"), c.code);
        EXPECT_EQ(sdk->ads.Take(), c.calls);
    }
}

TEST_F(AdsTest, RewardedVideoEndPostsWhetherItWasWatchedToTheEnd) {
    manager->Init(GameUnits(), "cfg", 1);
    manager->onAdStarted("rewardedvideo");
    // The text decides the posted bool, not the amount: "complete" gives true and "skipped" gives
    // false, both with an amount of 1.
    manager->onAdRewarded("rewardedvideo", "complete", 1);
    manager->onAdRewarded("rewardedvideo", "skipped", 1);
    manager->onAdRewarded("rewardedvideo", "", 0);
    EXPECT_TRUE(rewards.empty());  // nothing before the main thread's frame
    sdk->ads.Take();
    // Queued behind the rewards, so a single frame handles the start, the three ends and the close
    // in the order they were reported.
    manager->onAdClosed("rewardedvideo");
    Frame();
    EXPECT_EQ(rewards, (std::vector<bool>{true, false, false}));
    // The start of the video pauses the app and its close resumes it.
    EXPECT_EQ(sdk->pauses, (std::vector<bool>{true, false}));
    EXPECT_EQ(sdk->ads.Take(), UnitCalls{"LoadAds rewardedvideo"});  // the next video
}

TEST_F(AdsTest, ClosedWithoutRewardPostsNothing) {
    manager->Init(GameUnits(), "cfg", 1);
    manager->onAdStarted("rewardedvideo");
    // The end event comes from the reward callback, not from the close. Code that waits for
    // RewardedVideoOver_ADS hears nothing when the SDK reports only a close.
    manager->onAdClosed("rewardedvideo");
    Frame();
    EXPECT_TRUE(rewards.empty());
}

TEST_F(AdsTest, BannerIsShownButAnswersNone) {
    manager->Init(GameUnits(), "cfg", 1);
    sdk->ads.Take();
    // For a banner None does not mean that nothing was shown: the ShowAds call goes through. For
    // the interstitial the same code means that the request was held back.
    EXPECT_EQ(manager->ShowAds("banner"), JVAdsCode::None);
    EXPECT_EQ(sdk->ads.Take(), UnitCalls{"ShowAds banner"});
}

// Each test calls Start first; until then unit is null. The manager owns the unit, so the pointer
// is good only while the manager keeps it.
class InterstitialGateTest : public AdsTest {
protected:
    void Start(float gate, bool autoShow = false) {
        manager->Init(GameUnits(gate, autoShow), "cfg", 1);
        // The cast holds because GameUnits builds the unit with this ID as a JVInterstitialUnit.
        unit = static_cast<Jova::JVInterstitialUnit*>(manager->FindUnit("interstitial"));
        sdk->ads.Take();
    }
    Jova::JVInterstitialUnit* unit = nullptr;
};

TEST_F(InterstitialGateTest, NotDueAnswersNoneAndTheSdkSeesNothing) {
    Start(180);
    sdk->ads.ready["interstitial"] = true;
    // 358 frames of half a second, one second short of the gate. An ad is ready, so the gate alone
    // holds the request back, and it does so before the plugin is asked anything.
    Seconds(179);
    EXPECT_EQ(manager->ShowAds("interstitial"), JVAdsCode::None);
    EXPECT_TRUE(sdk->ads.Take().empty());
    EXPECT_TRUE(unit->Timing());
}

TEST_F(InterstitialGateTest, DueWithoutAnAdStaysDueThenShowsAndCountsAgain) {
    Start(180);
    Seconds(180);
    EXPECT_TRUE(unit->TimeFull());
    EXPECT_FALSE(unit->Timing());
    // The gate is open, but the script has no ad ready. A request that shows nothing must not use
    // up the wait, so the unit stays due.
    EXPECT_EQ(manager->ShowAds("interstitial"), JVAdsCode::NoReady);
    EXPECT_TRUE(unit->TimeFull());
    Seconds(10);  // no counting while due, and no new wait
    sdk->ads.ready["interstitial"] = true;
    sdk->ads.Take();
    EXPECT_EQ(manager->ShowAds("interstitial"), JVAdsCode::OK);
    // Unlike the rewarded video, the interstitial is not checked for permission.
    EXPECT_EQ(sdk->ads.Take(), (UnitCalls{"AdsIsReady interstitial", "ShowAds interstitial"}));
    EXPECT_FALSE(unit->TimeFull());
    EXPECT_TRUE(unit->Timing());
    EXPECT_FLOAT_EQ(unit->CurTime(), 0);
    EXPECT_EQ(manager->ShowAds("interstitial"), JVAdsCode::None);  // counting from 0 again
}

TEST_F(InterstitialGateTest, WithoutAGateEveryRequestShowsWhenReady) {
    Start(0);
    EXPECT_EQ(manager->ShowAds("interstitial"), JVAdsCode::NoReady);
    sdk->ads.ready["interstitial"] = true;
    EXPECT_EQ(manager->ShowAds("interstitial"), JVAdsCode::OK);
    // A second show straight after the first: with a gate of 0 no wait starts between them.
    EXPECT_EQ(manager->ShowAds("interstitial"), JVAdsCode::OK);
    EXPECT_EQ(sdk->ads.Count("ShowAds interstitial"), 2);
}

TEST_F(InterstitialGateTest, AutoShowShowsItselfOnceLoadedAndReady) {
    Start(10, true);
    sdk->ads.ready["interstitial"] = true;
    EXPECT_EQ(manager->ShowAds("interstitial"), JVAdsCode::None);  // requests never show
    EXPECT_EQ(sdk->ads.Count("ShowAds interstitial"), 0);
    // The gate opens while the last load has failed: nothing, frame after frame.
    manager->onAdFailedToLoad("interstitial", "no fill");
    // The 10 second gate opens within these 12 seconds and the script reports an ad as ready, so
    // the failed load is what holds the show back. The time is also too short for the 45 second
    // reload.
    Seconds(12);
    EXPECT_EQ(sdk->ads.Count("ShowAds interstitial"), 0);
    // The first frame after a good load at which an ad is ready shows it, once.
    manager->onAdLoaded("interstitial");
    // One frame is enough, because the load event runs before the scheduler ticks.
    Frame(0.5f);
    EXPECT_EQ(sdk->ads.Count("ShowAds interstitial"), 1);
    // The show restarted the count: 9 seconds are short of the gate, and the 1.5 after them make
    // 10.5 and bring the second show. No new load event is needed for it.
    Seconds(9);
    EXPECT_EQ(sdk->ads.Count("ShowAds interstitial"), 1);
    Seconds(1.5f);
    EXPECT_EQ(sdk->ads.Count("ShowAds interstitial"), 2);
}

TEST_F(InterstitialGateTest, OpenAndClosePauseTheAppAndReload) {
    Start(180);
    manager->onAdOpened("interstitial");
    manager->onAdClosed("interstitial");
    Frame();
    EXPECT_EQ(sdk->pauses, (std::vector<bool>{true, false}));
    // Closing requests the next ad at once, without waiting for the reload timer.
    EXPECT_EQ(sdk->ads.Take(), UnitCalls{"LoadAds interstitial"});
}

TEST_F(AdsTest, FailedLoadRetriesEvery45SecondsUntilALoadSucceeds) {
    manager->Init(GameUnits(), "cfg", 1);
    sdk->ads.Take();
    manager->onAdFailedToLoad("banner", "no fill");
    Frame(0.5f);  // t = 0.5: the timer starts
    Seconds(30);
    // A second failure while the timer runs re-arms the same timer: 45 s from now, not from
    // the first failure.
    manager->onAdFailedToLoad("banner", "no fill");
    Frame(0.5f);
    EXPECT_EQ(schedule.RecordCount(), 2u);  // the interstitial's gate and one reload timer
    // A timer still counting from the first failure would fire during this stretch, about 45
    // seconds after it and 14 or so into the 44. No load here shows that the second failure moved
    // the deadline.
    Seconds(44);
    EXPECT_EQ(sdk->ads.Count("LoadAds banner"), 0);
    Seconds(1);
    EXPECT_EQ(sdk->ads.Count("LoadAds banner"), 1);
    // The timer repeats by itself: the second retry comes without another failure being reported.
    Seconds(45);
    EXPECT_EQ(sdk->ads.Count("LoadAds banner"), 2);
    manager->onAdLoaded("banner");
    Frame(0.5f);
    // Room for four more retries at 45, 90, 135 and 180 seconds, had the good load not stopped the
    // timer.
    Seconds(200);
    EXPECT_EQ(sdk->ads.Count("LoadAds banner"), 2);
    // The record left is the interstitial's gate, which stays with the scheduler although its 180
    // seconds have passed.
    EXPECT_EQ(schedule.RecordCount(), 1u);
}

TEST_F(AdsTest, ReloadIntervalIsSettable) {
    manager->Init(GameUnits(), "cfg", 1);
    manager->FindUnit("rect")->SetReLoadTime(5);
    sdk->ads.Take();
    manager->onAdFailedToLoad("rect", "");
    // Retries fall 5, 10 and 15 seconds after the timer starts; the extra half second is the frame
    // in which the failure is handled and starts it.
    Seconds(15.5f);
    EXPECT_EQ(sdk->ads.Count("LoadAds rect"), 3);
}

}  // namespace
}  // namespace lockwyn_test
