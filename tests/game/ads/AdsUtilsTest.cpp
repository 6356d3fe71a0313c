// The rewarded-video flow: the checks, the message dialog in the player's language, and the
// caller's handler hearing the outcome once.
#include "game/ads/AdsUtils.h"

#include <gtest/gtest.h>

#include "framework/ui/dialog/IJVNativeDialogHost.h"
#include "framework/ui/dialog/JVDialogManager.h"
#include "game/ads/AdsLayerFixture.h"

namespace lockwyn_test {
namespace {

using Calls = std::vector<std::string>;
using lockwyn::AdsUtils;
using lockwyn::LWADSManager;

// Requests rewarded videos through AdsUtils over the scripted SDK, then checks which dialogs open
// and which outcomes the caller hears. The host here turns each dialog into one line of text in
// the fixture's list, so a test compares plain strings. Show makes the request with onOutcome as
// its handler. Rewarded then plays the SDK's part and runs the frame in which the outcome travels
// over the bus. A video starts only once StartAds has given the facade an adapter and both
// permission and readiness are scripted.
class AdsRecordingDialogs final : public Jova::IJVNativeDialogHost {
public:
    explicit AdsRecordingDialogs(Calls* shown) : m_Shown(shown) {}
    int ShowDialog(const std::string& t, const std::string& m) override { return note("dialog " + t + "|" + m); }
    int ShowDialogClose(const std::string& t, const std::string& m, const std::string& c) override {
        return note("close " + t + "|" + m + "|" + c);
    }
    int ShowDialogOK(const std::string& t, const std::string& m, const std::string& o, const std::string& c) override {
        return note("ok " + t + "|" + m + "|" + o + "|" + c);
    }
    // Leaves no trace, so the recorded list holds opened dialogs only.
    void DissmissDialog(int) override {}

private:
    // Answers a new number for each dialog, counting from 1, so two dialogs of one host never
    // share an ID.
    int note(std::string call) {
        m_Shown->push_back(std::move(call));
        return m_Next++;
    }
    // Borrowed from the fixture, which owns the list.
    Calls* m_Shown;
    int m_Next = 1;
};

class AdsUtilsTest : public AdsLayerTest {
protected:
    AdsUtilsTest() { Jova::JVDialogManager::SP().SetHost(std::make_unique<AdsRecordingDialogs>(&dialogs)); }

    void Show() { AdsUtils::SP().ShowRewardedVideo(Jova::JVEventHandler::Of<&AdsUtilsTest::onOutcome>(this)); }
    // The ASSERT leaves this method before args is read, so an event with the wrong number of
    // arguments adds no outcome.
    void onOutcome(std::string_view tag, const Jova::JVEventArgs& args) {
        EXPECT_EQ(tag, LWADSManager::RewardedVideoOver_ADS);
        ASSERT_EQ(args.Count(), 1u);
        outcomes.push_back(args.Bool(0));
    }
    // The SDK ends the video on a thread of its own; the outcome arrives in the next frame.
    void Rewarded(const std::string& type) {
        manager->onAdRewarded(LWADSManager::RewardedvideoAdsID, type, 1);
        Frame();
    }
    // The unit name has no "-zh" suffix, which fits because these tests call StartAds with isZhAds
    // false.
    void MakeReady() { sdk->ads.permission["rewardedvideo"] = sdk->ads.ready["rewardedvideo"] = true; }

    Calls dialogs;
    std::vector<bool> outcomes;
};

TEST_F(AdsUtilsTest, WithoutAnAdsAdapterThereIsNoPermissionAndOnlyTheMessageShows) {
    Show();
    // The title is empty, hence nothing between "close " and the first bar.
    EXPECT_EQ(dialogs, Calls{"close |No Permission!|close"});
    EXPECT_FALSE(AdsUtils::SP().HasPendingHandler());
    Rewarded("complete");
    EXPECT_TRUE(outcomes.empty());
}

TEST_F(AdsUtilsTest, TheMessagesAreInThePlayersLanguageReadOnce) {
    struct Case {
        const char* lang;
        bool permitted;
        const char* dialog;
    };
    // Readiness is never scripted here, so a permitted request gets as far as the missing video
    // and gives the second message. Japanese falls back to English.
    const Case cases[] = {
        {"zh-cn", false, "close |没有权限，无法获得广告!|关闭"},
        {"zh-cn", true, "close |视频广告未填充!|关闭"},
        {"en", false, "close |No Permission!|close"},
        {"en", true, "close |No RewardedVideo!|close"},
        {"ja", true, "close |No RewardedVideo!|close"},
    };
    StartAds();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.lang) + (c.permitted ? " permitted" : " not permitted"));
        // Drops the texts already read. Without it the first case's Chinese messages would stay
        // for the English cases.
        AdsUtils::SP().Reset();
        dialogs.clear();
        engine::Platform::SetSystemLanguage(c.lang);
        sdk->ads.permission["rewardedvideo"] = c.permitted;
        Show();
        EXPECT_EQ(dialogs, Calls{c.dialog});
    }
    // Read on the first request only: a later change of language changes nothing.
    dialogs.clear();
    engine::Platform::SetSystemLanguage("zh-cn");
    Show();
    EXPECT_EQ(dialogs, Calls{"close |No RewardedVideo!|close"});
    EXPECT_TRUE(outcomes.empty());
}

TEST_F(AdsUtilsTest, AWatchedVideoReachesTheHandlerOnceAsTrue) {
    StartAds();
    MakeReady();
    Show();
    EXPECT_TRUE(dialogs.empty());
    EXPECT_EQ(sdk->ads.Count("ShowAds rewardedvideo"), 1);
    Rewarded("complete");
    EXPECT_EQ(outcomes, std::vector<bool>{true});
    // The listener went with the first outcome.
    Rewarded("complete");
    EXPECT_EQ(outcomes, std::vector<bool>{true});
    EXPECT_EQ(bus.ListenerCount(LWADSManager::RewardedVideoOver_ADS), 0u);
}

TEST_F(AdsUtilsTest, ARewardThatIsNotCompleteIsFalseOnceAndClearsTheHandler) {
    StartAds();
    MakeReady();
    Show();
    Rewarded("skipped");
    EXPECT_EQ(outcomes, std::vector<bool>{false});
    EXPECT_FALSE(AdsUtils::SP().HasPendingHandler());
    // Raised straight on the bus with true, past the ads manager: a handler still listening would
    // add a second outcome.
    bus.ExecuteEvent(LWADSManager::RewardedVideoOver_ADS, {true});
    EXPECT_EQ(outcomes, std::vector<bool>{false});
}

TEST_F(AdsUtilsTest, AVideoClosedWithoutARewardLeavesTheHandlerWaiting) {
    StartAds();
    MakeReady();
    Show();
    manager->onAdClosed(LWADSManager::RewardedvideoAdsID);
    Frame();
    EXPECT_TRUE(outcomes.empty());
    EXPECT_TRUE(AdsUtils::SP().HasPendingHandler());
    // The next video's outcome reaches it.
    Show();
    // Two requests were made with the same handler, yet one outcome is expected, so the second
    // request must not add a second listener.
    Rewarded("complete");
    EXPECT_EQ(outcomes, std::vector<bool>{true});
}

TEST_F(AdsUtilsTest, AHandlerMayStartTheNextVideo) {
    StartAds();
    MakeReady();
    int started = 0;
    // The handler takes this functor by address, so it must live until the last outcome is
    // delivered.
    auto again = [&](std::string_view, const Jova::JVEventArgs&) {
        if (++started == 1) Show();
    };
    AdsUtils::SP().ShowRewardedVideo(Jova::JVEventHandler::Functor(&again));
    Rewarded("complete");
    EXPECT_EQ(started, 1);
    // The pending handler is the one set from inside the first outcome. Clearing after the call
    // instead of before it would wipe out the new request.
    EXPECT_TRUE(AdsUtils::SP().HasPendingHandler());
    Rewarded("complete");
    EXPECT_EQ(outcomes, std::vector<bool>{true});
}

}  // namespace
}  // namespace lockwyn_test
