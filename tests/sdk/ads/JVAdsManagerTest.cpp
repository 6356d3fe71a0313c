// The manager: creation order, requests by ID, placement, remove-ads, and events that find no
// unit.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/core/Log.h"

#include "engine/object/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "sdk/ads/AdsTestKit.h"
#include "sdk/ads/JVBannerUnit.h"
#include "sdk/ads/JVRewardedvideoUnit.h"
#include "sdk/bridge/JVPluginSDKUtils.h"

namespace lockwyn_test {
namespace {

using ManagerCalls = std::vector<std::string>;
using Jova::JVAdsCode;

TEST_F(AdsTest, InitStartsTheSdkThenCreatesAndLoadsEachUnitInOrder) {
    manager->Init(GameUnits(), "the-config", 0.5f);
    EXPECT_EQ(sdk->initAds, ManagerCalls{"the-config"});
    EXPECT_EQ(Jova::JVPluginSDKMgr::ADSListener(), manager.get());
    // Units are handled in list order, and each one is created and loaded before the next is
    // touched.
    EXPECT_EQ(sdk->ads.Take(), (ManagerCalls{"Create banner", "LoadAds banner", "Create rect", "LoadAds rect",
                                      "Create interstitial", "LoadAds interstitial", "Create rewardedvideo",
                                      "LoadAds rewardedvideo"}));
    EXPECT_EQ(manager->UnitCount(), 4u);
}

TEST_F(AdsTest, UnknownIdsAnswerNullOrFalseAndCallNothing) {
    manager->Init(GameUnits(), "cfg", 1);
    // Take also empties the record, so the calls made by Init do not count in the check below.
    sdk->ads.Take();
    EXPECT_EQ(manager->ShowAds("nope"), JVAdsCode::Null);
    EXPECT_EQ(manager->ShowAds("nope", {1, 2}, nullptr), JVAdsCode::Null);
    EXPECT_FALSE(manager->AdsIsReady("nope"));
    EXPECT_FALSE(manager->AdsIsPermission("nope"));
    manager->HideAds("nope");
    manager->ForceUpdatePosition("nope", 1, 2);
    EXPECT_TRUE(sdk->ads.Take().empty());
}

TEST_F(AdsTest, ShowAtAPointShowsThenPlacesFromTheTopEdge) {
    manager->Init(GameUnits(), "cfg", 1);
    sdk->ads.Take();
    engine::Screen::SetSize(1080, 1920);
    // Without a camera the point is taken as screen pixels from the bottom left. The plugin wants
    // whole pixels from the top: 1920 - 200.2 = 1719.8, cut to 1719, and 100.7 is cut to 100. The
    // show must come before the placement.
    EXPECT_EQ(manager->ShowAds("rect", {100.7f, 200.2f}, nullptr), JVAdsCode::None);
    EXPECT_EQ(sdk->ads.Take(), (ManagerCalls{"ShowAds rect", "ForceUpdatePosition rect 100 1719"}));
}

TEST(JVPluginSDKUtils, WorldPointGoesThroughTheCamera) {
    engine::Screen::SetSize(1080, 1920);
    engine::GameObject& go = engine::GameObject::Create("Camera");
    auto& camera = go.AddComponent<engine::Camera>();
    camera.SetOrthographicSize(5);  // 192 pixels per unit
    go.transform().SetPosition({3, -1, -10});
    // The world point the camera shows at screen (100.7, 200.2).
    engine::Vector2 world = camera.ScreenToWorldPoint({100.7f, 200.2f, 0}).xy();
    // Going to the world and back must land on the pixel the screen point gives by itself, (100,
    // 1719). In the second check the height of 960 + 192 = 1152 from the bottom becomes 1920 -
    // 1152 = 768 from the top.
    EXPECT_EQ(Jova::JVPluginSDKUtils::GetCustomBannerPosition(world, &camera), std::make_pair(100, 1719));
    // One unit right and up of the camera: (540 + 192, 960 + 192) from the bottom left.
    EXPECT_EQ(Jova::JVPluginSDKUtils::GetCustomBannerPosition({4, 0}, &camera), std::make_pair(732, 768));
    // This test has no fixture to clean up after it, so it destroys the camera object itself.
    engine::DestroyImmediate(&go);
}

TEST(JVPluginSDKUtils, BannerPositionCountsFromTheTopAndTruncates) {
    struct Case {
        engine::Vector2 screen;
        int height;
        std::pair<int, int> expected;
    };
    // The last two rows tell truncation from rounding down. 1920 - 1920.4 = -0.4 gives 0 where
    // rounding down would give -1, and 1920 - 1921.5 = -1.5 gives -1 rather than -2. Points off
    // the screen are not clamped: they may come out negative.
    const Case cases[] = {
        {{100.7f, 200.2f}, 1920, {100, 1719}},
        {{0, 0}, 1920, {0, 1920}},
        {{-0.5f, 1920.4f}, 1920, {0, 0}},  // toward zero, not down
        {{-1.5f, 1921.5f}, 1920, {-1, -1}},
    };
    for (const auto& c : cases) EXPECT_EQ(Jova::JVPluginSDKUtils::ScreenToTopLeftPixels(c.screen, c.height), c.expected);
}

TEST_F(AdsTest, RemoveAdsKeepsOnlyTheRewardedVideo) {
    manager->Init(GameUnits(), "cfg", 1);
    sdk->ads.Take();
    bus.ExecuteEvent(Jova::JVAdsManager::Remove_ADS, {42});
    auto calls = sdk->ads.Take();
    // Sorted so that the test does not depend on the order in which the units are destroyed.
    std::sort(calls.begin(), calls.end());
    EXPECT_EQ(calls, (ManagerCalls{"Destory banner", "Destory interstitial", "Destory rect"}));
    for (const char* id : {"banner", "rect", "interstitial"}) EXPECT_EQ(manager->ShowAds(id), JVAdsCode::Null) << id;
    EXPECT_NE(manager->FindUnit("rewardedvideo"), nullptr);
    // The removed interstitial's gate went with it.
    Frame();
    EXPECT_EQ(schedule.RecordCount(), 0u);
}

TEST_F(AdsTest, InitAfterRemoveAdsCreatesOnlyTheRewardedVideo) {
    // The event comes before Init, when there are no units yet. The manager must already be
    // listening and must remember it, so that Init leaves the other units out instead of creating
    // and then destroying them.
    bus.ExecuteEvent(Jova::JVAdsManager::Remove_ADS);
    manager->Init(GameUnits(), "cfg", 1);
    EXPECT_EQ(sdk->ads.Take(), (ManagerCalls{"Create rewardedvideo", "LoadAds rewardedvideo"}));
    EXPECT_EQ(manager->UnitCount(), 1u);
    Frame();
    EXPECT_EQ(schedule.RecordCount(), 0u);  // the skipped interstitial left no gate behind
}

TEST_F(AdsTest, EventsForUnknownUnitsAreDroppedOnTheMainThread) {
    manager->Init(GameUnits(), "cfg", 1);
    sdk->ads.Take();
    std::thread sdkThread([&] {
        manager->onAdRewarded("nope", "complete", 1);
        manager->onAdFailedToLoad("nope", "x");
        manager->onAdRewarded("rewardedvideo", "complete", 1);
    });
    // After the join the three events are queued for certain, but none has been handled, since
    // that takes a frame on the main thread.
    sdkThread.join();
    // The unit goes between the event and the frame that runs it.
    bus.ExecuteEvent(Jova::JVAdsManager::Remove_ADS);
    manager->onAdClosed("banner");
    // Of the four queued events only the reward for "rewardedvideo" still finds its unit, hence
    // the single true below.
    Frame();
    EXPECT_EQ(rewards, std::vector<bool>{true});
    // Longer than the 45 seconds of the default reload interval, so a retry timer started for a
    // unit that does not exist would have shown up as a LoadAds call.
    Seconds(60);
    EXPECT_EQ(sdk->ads.Count("LoadAds nope"), 0);
    EXPECT_EQ(sdk->ads.Count("LoadAds banner"), 0);
}

TEST_F(AdsTest, ASecondUnitWithTheSameIdIsIgnored) {
    auto list = GameUnits();
    list.push_back(std::make_unique<Jova::JVBannerUnit>("banner"));
    // In place before Init, because the message about the repeated ID is logged while Init goes
    // through the list.
    engine::LogCapture cap;
    manager->Init(std::move(list), "cfg", 1);
    // The first unit with an ID keeps it; the later one never reaches the plugin.
    EXPECT_EQ(sdk->ads.Count("Create banner"), 1);
    EXPECT_TRUE(cap.Contains("a second ad unit \"banner\""));
}

TEST_F(AdsTest, EventsQueuedForAManagerThatIsGoneAreDropped) {
    manager->Init(GameUnits(), "cfg", 1);
    // Only queues the event: the manager is freed before the frame that would handle it. The
    // queued work must therefore notice that its manager is gone rather than use it.
    manager->onAdRewarded("rewardedvideo", "complete", 1);
    manager.reset();
    EXPECT_EQ(Jova::JVPluginSDKMgr::ADSListener(), nullptr);
    Frame();
    EXPECT_TRUE(rewards.empty());
}

// An SDK thread inside a listener call while the main thread frees the manager: the manager's
// destructor waits for the call, so the call never touches freed memory (ASan saw it before).
TEST_F(AdsTest, FreeingTheManagerWaitsForAListenerCallInFlight) {
    manager->Init(GameUnits(), "cfg", 1);
    // The flags force the order of the threads. The SDK thread sets inCall and spins inside the
    // listener call; only then does the freeing thread start, and it must block in the destructor.
    // Setting release lets the call finish, callDone marks its end, and freed is set after the
    // destructor has returned.
    std::atomic<bool> inCall{false}, release{false}, callDone{false}, freed{false};
    std::thread sdkThread([&] {
        Jova::JVPluginSDKMgr::CallADSListener([&](Jova::IJVADSListener& l) {
            inCall = true;
            while (!release) std::this_thread::yield();
            // The manager must still be alive here, although another thread is already trying to
            // free it.
            l.onAdRewarded("rewardedvideo", "complete", 1);
            callDone = true;
        });
    });
    while (!inCall) std::this_thread::yield();
    std::thread freer([&] {
        manager.reset();
        EXPECT_TRUE(callDone.load()) << "the manager went while a call was still using it";
        freed = true;
    });
    // Gives the freeing thread time to reach the destructor. One that did not wait would normally
    // have finished by now and set freed.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(freed.load());
    release = true;
    // Both threads refer to locals of this test, so they are joined before it goes on to the final
    // checks.
    sdkThread.join();
    freer.join();
    EXPECT_TRUE(freed.load());
    EXPECT_EQ(Jova::JVPluginSDKMgr::ADSListener(), nullptr);
    // Later events find no listener and are dropped.
    EXPECT_FALSE(Jova::JVPluginSDKMgr::CallADSListener([](Jova::IJVADSListener&) { FAIL(); }));
    // The reward was accepted while the manager lived, but its turn on the main thread comes after
    // the manager has gone, so nothing is posted.
    Frame();
    EXPECT_TRUE(rewards.empty());
}

// A listener that clears itself from inside its own call does not wait for that call.
TEST(JVPluginSDKMgrListener, ClearingFromInsideTheCallReturns) {
    // Only onAdLoaded matters here; the other overrides are there to make the type complete.
    struct Self : Jova::IJVADSListener {
        void onAdLoaded(const std::string&) override { Jova::JVPluginSDKMgr::ClearADSListener(this); }
        void onAdFailedToLoad(const std::string&, const std::string&) override {}
        void onAdStarted(const std::string&) override {}
        void onAdOpened(const std::string&) override {}
        void onAdClosed(const std::string&) override {}
        void onAdLeftApplication(const std::string&) override {}
        void onAdRewarded(const std::string&, const std::string&, float) override {}
        void onAdCompleted(const std::string&) override {}
    } self;
    // The listener is a local object, so it must be unregistered before the test returns. The
    // callback does that itself.
    Jova::JVPluginSDKMgr::SetADSListener(&self);
    // If clearing waited for every running call, this thread would wait for itself and the test
    // would hang. The result is true because a listener was registered when the call began, even
    // though it is gone afterwards.
    EXPECT_TRUE(Jova::JVPluginSDKMgr::CallADSListener([](Jova::IJVADSListener& l) { l.onAdLoaded("x"); }));
    EXPECT_EQ(Jova::JVPluginSDKMgr::ADSListener(), nullptr);
}

}  // namespace
}  // namespace lockwyn_test
