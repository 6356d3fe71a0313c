// The ad manager over the real JNI bridge: the Java SDK answers loads and rewards from threads
// of its own, and the units act on the main thread's next frame.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "sdk/ads/AdsTestKit.h"
#include "sdk/android/JVPluginSDKAndroid.h"
#include "sdk/jni/JvmFixture.h"

namespace lockwyn_test {
namespace {

class AndroidAdsTest : public AdsTest {
protected:
    AndroidAdsTest() {
        TestEnv();
        ResetJavaSdk();
        Jova::JVPluginSDKMgr::Init(std::make_unique<Jova::JVPluginSDKAndroid>());
    }
    ~AndroidAdsTest() override { EXPECT_EQ(TakeVmWarnings(), ""); }
    // Frames until `done` holds (the SDK's threads answer in their own time), at most 5 s.
    template <class F>
    bool FramesUntil(F done) {
        for (int i = 0; i < 500 && !done(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            Frame(0.01f);
        }
        return done();
    }
};

TEST_F(AndroidAdsTest, LoadAndRewardComeBackThroughTheProxyToTheMainThread) {
    SetJavaString("loadAnswer", "failed");
    manager->Init(GameUnits(), "android-cfg", 0.5f);
    auto calls = TakeJavaCalls();
    ASSERT_GE(calls.size(), 9u);
    EXPECT_EQ(calls[0], "InitAds(String:android-cfg, float:0.5, proxy(com.jova.jvpluginsdk.JVADSListener))");
    EXPECT_EQ(calls[1], "Create(String:banner)");
    EXPECT_EQ(calls[2], "LoadAds(String:banner)");
    // Every unit's load failed on the SDK's threads: four reload timers beside the gate.
    ASSERT_TRUE(FramesUntil([&] { return schedule.RecordCount() == 5; }));

    SetJavaFlag("permission", true);
    SetJavaFlag("ready", true);
    EXPECT_EQ(manager->ShowAds("rewardedvideo"), Jova::JVAdsCode::OK);
    EXPECT_EQ(FireFromJava("onAdRewarded", "rewardedvideo", "complete", 1), "sdk-callback");
    EXPECT_TRUE(rewards.empty());  // not before a frame of the main thread
    ASSERT_TRUE(FramesUntil([&] { return !rewards.empty(); }));
    EXPECT_EQ(rewards, std::vector<bool>{true});
}

}  // namespace
}  // namespace lockwyn_test
