// The Android bridge against a real JVM: what each bridge call sends to the Java SDK (method,
// argument types and values) and how the SDK's listener calls come back.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <thread>

#include "engine/core/Log.h"
#include "sdk/android/JVPluginSDKAndroid.h"
#include "sdk/jni/JvmFixture.h"
#include "sdk/bridge/JVPluginSDKMgr.h"

namespace lockwyn_test {
namespace {

using Calls = std::vector<std::string>;

// The plugin manager is static state, so each test puts a new bridge and its own listener into it.
// The base SetUp runs first because the Java VM and an emptied Java record have to be there before
// the bridge makes a call.
class AndroidBridgeTest : public JniTest {
protected:
    void SetUp() override {
        JniTest::SetUp();
        Jova::JVPluginSDKMgr::Init(std::make_unique<Jova::JVPluginSDKAndroid>());
        Jova::JVPluginSDKMgr::SetADSListener(&listener);
    }
    // The listener is a member of the fixture and dies with the test, so the manager must let go
    // of its pointer here. The base comes last so that its check for VM warnings also covers the
    // clearing.
    void TearDown() override {
        Jova::JVPluginSDKMgr::ClearADSListener(&listener);
        JniTest::TearDown();
    }

    // Initialises all three services and forgets those calls.
    void InitAll() {
        Jova::JVPluginSDKMgr::InitADS("ads", 1.0f);
        Jova::JVPluginSDKMgr::InitAnalysis("analytics");
        Jova::JVPluginSDKMgr::InitOtherSDK("other");
        // Tests compare the whole list of calls, so the three init calls would otherwise stand at
        // the head of the first comparison.
        TakeJavaCalls();
    }

    RecordingListener listener;
};

TEST_F(AndroidBridgeTest, InitCallsPassConfigurationScaleAndListenerProxy) {
    // The tick mark is outside ASCII and the quotes are part of the text, so both must survive the
    // crossing. The scale 0.5 is exact in binary and prints in Java without rounding digits.
    Jova::JVPluginSDKMgr::InitADS("{\"units\":[\"banner\"]} ✓", 0.5f);
    Jova::JVPluginSDKMgr::InitAnalysis("analytics-cfg");
    Jova::JVPluginSDKMgr::InitOtherSDK("other-cfg");
    EXPECT_EQ(TakeJavaCalls(), (Calls{
        "InitAds(String:{\"units\":[\"banner\"]} ✓, float:0.5, proxy(com.jova.jvpluginsdk.JVADSListener))",
        "InitAnalysis(String:analytics-cfg)",
        "InitOtherSDK(String:other-cfg)",
    }));
    // The manager hands out a plugin for each service only as a result of its init, and the tests
    // below use these pointers directly.
    EXPECT_NE(Jova::JVPluginSDKMgr::JVADSPlugin(), nullptr);
    EXPECT_NE(Jova::JVPluginSDKMgr::JVAnalysisPlugin(), nullptr);
    EXPECT_NE(Jova::JVPluginSDKMgr::JVOtherSDKPlugin(), nullptr);
}

TEST_F(AndroidBridgeTest, StaticCallsExitAndChannelName) {
    // Set before the question, because the Java side answers from this static field.
    SetJavaString("channel", "huawei");
    EXPECT_EQ(Jova::JVPluginSDKMgr::ChannelName(), "huawei");
    Jova::JVPluginSDKMgr::ExiteGame();
    // Android keeps the default: pausing on background reaches nothing.
    Jova::JVPluginSDKMgr::SetAppPauseOnBackground(true);
    // The exact list is what proves the point above: a call made for the background setting would
    // show as a third entry.
    EXPECT_EQ(TakeJavaCalls(), (Calls{"GetChannelName()", "ExiteGame()"}));
}

TEST_F(AndroidBridgeTest, EachAdCallReachesTheAdsObjectWithItsArguments) {
    InitAll();
    auto* ads = Jova::JVPluginSDKMgr::JVADSPlugin();
    // Each call is stored rather than made, so that the loop can run it right before reading the
    // record and a failure belongs to one call.
    struct Case {
        std::function<void()> call;
        std::string expected;
    };
    // The position appears twice: a large value, and a negative one that must arrive as int -3 and
    // not as an unsigned number. The method names are compared as the Java class spells them.
    const Case cases[] = {
        {[&] { ads->Create("banner"); }, "Create(String:banner)"},
        {[&] { ads->LoadAds("banner"); }, "LoadAds(String:banner)"},
        {[&] { ads->ShowAds("banner"); }, "ShowAds(String:banner)"},
        {[&] { ads->HideAds("banner"); }, "HideAds(String:banner)"},
        {[&] { ads->ForceUpdatePosition("rect", 100, 1719); }, "ForceUpdatePosition(String:rect, int:100, int:1719)"},
        {[&] { ads->ForceUpdatePosition("rect", -3, 0); }, "ForceUpdatePosition(String:rect, int:-3, int:0)"},
        {[&] { ads->Destory("banner-zh"); }, "Destory(String:banner-zh)"},
    };
    for (const auto& c : cases) {
        c.call();
        EXPECT_EQ(TakeJavaCalls(), Calls{c.expected});
    }
}

TEST_F(AndroidBridgeTest, BooleanQuestionsReturnTheSdkAnswer) {
    InitAll();
    auto* ads = Jova::JVPluginSDKMgr::JVADSPlugin();
    // The two answers are opposite in both rounds, first ready true with permission false, then
    // the reverse. A bridge that mixed up the two questions, or gave a constant, fails in one of
    // the rounds.
    for (bool answer : {true, false}) {
        SetJavaFlag("ready", answer);
        SetJavaFlag("permission", !answer);
        EXPECT_EQ(ads->AdsIsReady("rewardedvideo"), answer);
        EXPECT_EQ(ads->IsPermission("rewardedvideo"), !answer);
        EXPECT_EQ(TakeJavaCalls(), (Calls{"AdsIsReady(String:rewardedvideo)", "IsPermission(String:rewardedvideo)"}));
    }
}

// A missing map and an empty one must look the same to Java: both arrive as null, so the Java side
// has just one case for "no parameters".
TEST_F(AndroidBridgeTest, AnalyticsEventWithoutParametersSendsNullNotAnEmptyMap) {
    InitAll();
    auto* analytics = Jova::JVPluginSDKMgr::JVAnalysisPlugin();
    Jova::JVAnalysisParameters empty;
    analytics->CustomEvent("解锁关卡 3", nullptr);
    analytics->CustomEvent("解锁关卡 4", &empty);
    EXPECT_EQ(TakeJavaCalls(), (Calls{"CustomEvent(String:解锁关卡 3, null)", "CustomEvent(String:解锁关卡 4, null)"}));
}

TEST_F(AndroidBridgeTest, AnalyticsParametersArriveAsStringsOrDoubles) {
    InitAll();
    // Numbers of whatever C++ type become a Java Double, while the string "3" stays a String
    // although it could be read as a number. The long is 2^40 = 1099511627776, beyond 32 bits yet
    // exact in a double, and 0.1 would print extra digits if it passed through a float.
    Jova::JVAnalysisParameters params{
        {"int", 3}, {"text", std::string("3")}, {"float", 2.5f}, {"double", 0.1}, {"long", std::int64_t{1} << 40},
        {"negative", -7},
    };
    Jova::JVPluginSDKMgr::JVAnalysisPlugin()->CustomEvent("level", &params);
    // The expected text has the keys in alphabetical order, not in the order in which they were
    // given above.
    EXPECT_EQ(TakeJavaCalls(), (Calls{
        "CustomEvent(String:level, java.util.HashMap{String:double=Double:0.1, String:float=Double:2.5, "
        "String:int=Double:3.0, String:long=Double:1.099511627776E12, String:negative=Double:-7.0, "
        "String:text=String:3})",
    }));
}

TEST_F(AndroidBridgeTest, AParameterJavaCannotReadAsANumberDropsTheEventWithAnError) {
    InitAll();
    // The bool is written as the text "True", which Java fails to parse as a number. The valid
    // entry beside it shows that the event is dropped whole, not sent with only "ok".
    Jova::JVAnalysisParameters params{{"ok", 1}, {"flag", true}};
    engine::LogCapture cap;
    Jova::JVPluginSDKMgr::JVAnalysisPlugin()->CustomEvent("broken", &params);
    EXPECT_TRUE(TakeJavaCalls().empty());
    EXPECT_TRUE(cap.Contains("\"flag\" = \"True\""));
    // Java's exception has to be caught and cleared by the bridge, since a pending one would spoil
    // the next JNI call.
    EXPECT_TRUE(cap.Contains("NumberFormatException"));
    // The bridge stays usable.
    Jova::JVPluginSDKMgr::JVAnalysisPlugin()->CustomEvent("after", nullptr);
    EXPECT_EQ(TakeJavaCalls(), Calls{"CustomEvent(String:after, null)"});
}

TEST_F(AndroidBridgeTest, CustomMethodPassesBothNames) {
    InitAll();
    Jova::JVPluginSDKMgr::JVOtherSDKPlugin()->CustomMethod("vivo", "moreGame");
    EXPECT_EQ(TakeJavaCalls(), Calls{"CustomMethod(String:vivo, String:moreGame)"});
}

TEST_F(AndroidBridgeTest, NullJavaObjectsMakeEveryCallDoNothing) {
    // Set before InitAll, because the init calls are what return the Java objects. With this flag
    // they return null.
    SetJavaFlag("nullObjects", true);
    // Both Java answers are set to true, so the false results further down can only come from the
    // bridge itself.
    SetJavaFlag("ready", true);
    SetJavaFlag("permission", true);
    InitAll();
    auto* ads = Jova::JVPluginSDKMgr::JVADSPlugin();
    ads->Create("banner");
    ads->LoadAds("banner");
    ads->ShowAds("banner");
    ads->HideAds("banner");
    ads->ForceUpdatePosition("banner", 1, 2);
    ads->Destory("banner");
    EXPECT_FALSE(ads->AdsIsReady("banner"));
    EXPECT_FALSE(ads->IsPermission("banner"));
    Jova::JVAnalysisParameters params{{"a", 1}};
    Jova::JVPluginSDKMgr::JVAnalysisPlugin()->CustomEvent("e", &params);
    // The capture begins after InitAll, so the message is expected from using the plugin, not from
    // its init.
    engine::LogCapture cap;
    Jova::JVPluginSDKMgr::JVOtherSDKPlugin()->CustomMethod("vivo", "moreGame");
    EXPECT_TRUE(cap.Contains("InitOtherSDK returned null"));
    // InitAll has already taken its own calls, so an empty record means that none of the calls
    // above reached Java.
    EXPECT_TRUE(TakeJavaCalls().empty());
}

TEST_F(AndroidBridgeTest, ListenerCallsComeBackUnchangedOnTheSdkThread) {
    InitAll();
    struct Case {
        const char* method;
        std::string text;
        float amount;
        std::string expected;
    };
    // Each row carries text and amount, but only the failure and the reward show them. The amount
    // is written by std::to_string with six decimals, so 2.5 becomes 2.500000.
    const Case cases[] = {
        {"onAdLoaded", "", 0, "onAdLoaded(rv)"},
        {"onAdFailedToLoad", "no fill", 0, "onAdFailedToLoad(rv, no fill)"},
        {"onAdStarted", "", 0, "onAdStarted(rv)"},
        {"onAdOpened", "", 0, "onAdOpened(rv)"},
        {"onAdClosed", "", 0, "onAdClosed(rv)"},
        {"onAdLeftApplication", "", 0, "onAdLeftApplication(rv)"},
        {"onAdRewarded", "complete", 2.5f, "onAdRewarded(rv, complete, 2.500000)"},
        {"onAdRewarded", "skipped", 0, "onAdRewarded(rv, skipped, 0.000000)"},
        {"onAdCompleted", "", 0, "onAdCompleted(rv)"},
    };
    Calls expected;
    for (const auto& c : cases) {
        // The returned thread name shows that the call was made on the SDK's thread, not on the
        // one running the test.
        EXPECT_EQ(FireFromJava(c.method, "rv", c.text, c.amount), "sdk-callback");
        expected.push_back(c.expected);
    }
    // Read without WaitFor, so this relies on FireFromJava returning only after the listener has
    // been called.
    EXPECT_EQ(listener.Calls(), expected);
    // The bridge passes events on directly and doesn't move them to the main thread, so a listener
    // has to cope with a foreign thread.
    for (auto id : listener.Threads()) EXPECT_NE(id, std::this_thread::get_id());
}

TEST_F(AndroidBridgeTest, LoadAnsweredByTheSdkReachesTheListener) {
    InitAll();
    SetJavaString("loadAnswer", "failed");
    Jova::JVPluginSDKMgr::JVADSPlugin()->LoadAds("interstitial");
    // The first answer must be in before "loadAnswer" changes, or the first load could pick up the
    // second answer. WaitFor counts all calls so far, hence 1 here and 2 after the next load.
    ASSERT_TRUE(listener.WaitFor(1));
    SetJavaString("loadAnswer", "loaded");
    Jova::JVPluginSDKMgr::JVADSPlugin()->LoadAds("interstitial");
    ASSERT_TRUE(listener.WaitFor(2));
    EXPECT_EQ(listener.Calls(), (Calls{"onAdFailedToLoad(interstitial, no fill)", "onAdLoaded(interstitial)"}));
}

TEST_F(AndroidBridgeTest, ProxyShrugsOffCallsTheGameDoesNotKnow) {
    InitAll();
    engine::LogCapture cap;
    // A method that the listener interface of the game lacks is logged with its argument types and
    // otherwise ignored.
    FireFromJava("onAdClicked", "banner");
    // The proxy answers toString itself with a text naming the interface, and the listener hears
    // nothing of it.
    FireFromJava("toString", "");
    EXPECT_TRUE(listener.Calls().empty());
    EXPECT_TRUE(cap.Contains("no listener method onAdClicked(java.lang.String)"));
    EXPECT_EQ(TakeJavaCalls(),
              Calls{"listener.toString() = native proxy of com.jova.jvpluginsdk.JVADSListener"});
}

TEST_F(AndroidBridgeTest, EventsWithoutAListenerAreDropped) {
    InitAll();
    // TearDown clears the same listener again, so clearing one that is no longer set has to be
    // harmless.
    Jova::JVPluginSDKMgr::ClearADSListener(&listener);
    FireFromJava("onAdLoaded", "banner");
    EXPECT_TRUE(listener.Calls().empty());
}

TEST_F(AndroidBridgeTest, SecondInitAdsKeepsTheFirstPluginUsable) {
    InitAll();
    // The pointer is kept across the second init, so that init must not destroy the plugin it
    // replaces.
    auto* first = Jova::JVPluginSDKMgr::JVADSPlugin();
    Jova::JVPluginSDKMgr::InitADS("again", 1.0f);
    TakeJavaCalls();
    // A unit made before still holds the first plugin; it talks to the latest Java object.
    first->ShowAds("banner");
    EXPECT_EQ(TakeJavaCalls(), Calls{"ShowAds(String:banner)"});
}

}  // namespace
}  // namespace lockwyn_test
