// The ads facade and the game's adapter: IDs and their "-zh" suffix, forwarding, and what the
// facade answers before the ads have started.
#include "game/ads/LWADSManager.h"

#include <gtest/gtest.h>

#include "engine/platform/Screen.h"
#include "game/ads/AdsDebug.h"
#include "game/ads/AdsLayerFixture.h"

namespace lockwyn_test {
namespace {

using AdsManagerCalls = std::vector<std::string>;
using Jova::JVAdsCode;
using lockwyn::LWADSManager;

// Drives the static ads facade in three conditions: with no adapter, with the game's adapter over
// a real JVAdsManager, and with AdsDebug. A call goes from the facade through the adapter to a
// unit of the manager and ends as a line in the scripted SDK's log. Take answers that log and
// empties it, so each check sees only the calls made since the last one. The ad IDs are shared
// state of the facade and may gain a suffix when an adapter starts, so tests use them after
// StartAds and rely on the fixture to put them back.
TEST_F(AdsLayerTest, BeforeTheAdsStartNothingIsCalledAndShowsAnswerNoneButAnIdleAdapterAnswersError) {
    LWADSManager::ShowBanner(LWADSManager::BannerAdsID);
    LWADSManager::ShowBanner(LWADSManager::RectAdsID, {1, 2}, nullptr);
    LWADSManager::HideBanner(LWADSManager::BannerAdsID);
    LWADSManager::ForceUpdatePosition(LWADSManager::RectAdsID, 1, 2);
    LWADSManager::PreLoadInterstitial();
    LWADSManager::PreLoadRewardedVideo();
    EXPECT_EQ(LWADSManager::ShowInterstitial(), JVAdsCode::None);
    EXPECT_EQ(LWADSManager::ShowRewardedVideo(), JVAdsCode::None);
    EXPECT_FALSE(LWADSManager::AdsIsPermission(LWADSManager::RewardedvideoAdsID));
    EXPECT_FALSE(LWADSManager::AdsIsReady(LWADSManager::RewardedvideoAdsID));

    // An adapter that exists but was never initialised.
    LWADSManager::Init(std::make_unique<lockwyn::JVAdsToLWAdsAdpater>(*manager));
    // The SDK would say yes to both, so the refusals below come from the adapter not being
    // initialised.
    sdk->ads.permission["rewardedvideo"] = sdk->ads.ready["rewardedvideo"] = true;
    EXPECT_EQ(LWADSManager::ShowInterstitial(), JVAdsCode::Error);
    EXPECT_EQ(LWADSManager::ShowRewardedVideo(), JVAdsCode::Error);
    EXPECT_FALSE(LWADSManager::AdsIsPermission(LWADSManager::RewardedvideoAdsID));
    EXPECT_FALSE(LWADSManager::AdsIsReady(LWADSManager::RewardedvideoAdsID));
    LWADSManager::ShowBanner(LWADSManager::BannerAdsID);
    EXPECT_TRUE(sdk->ads.Take().empty());
    EXPECT_TRUE(sdk->adsCfg.empty());
}

TEST_F(AdsLayerTest, StartBuildsTheFourUnitsAndTheFacadeReachesThem) {
    StartAds();
    EXPECT_EQ(sdk->adsCfg, AdsManagerCalls{"ads-config"});
    EXPECT_FLOAT_EQ(sdk->scaleFactor, 0.5f);
    // Each unit is created and loaded before the next one is created, and this order is part of
    // the check.
    EXPECT_EQ(sdk->ads.Take(),
              (AdsManagerCalls{"Create banner", "LoadAds banner", "Create rect", "LoadAds rect", "Create interstitial",
                     "LoadAds interstitial", "Create rewardedvideo", "LoadAds rewardedvideo"}));

    LWADSManager::ShowBanner(LWADSManager::BannerAdsID);
    LWADSManager::HideBanner(LWADSManager::BannerAdsID);
    LWADSManager::ForceUpdatePosition(LWADSManager::RectAdsID, 3, 4);
    LWADSManager::PreLoadRewardedVideo();  // the units load themselves
    // Four calls but three lines: the preload adds nothing.
    EXPECT_EQ(sdk->ads.Take(), (AdsManagerCalls{"ShowAds banner", "HideAds banner", "ForceUpdatePosition rect 3 4"}));

    // The interstitial is gated: 180 seconds must pass first.
    sdk->ads.ready["interstitial"] = true;
    EXPECT_EQ(LWADSManager::ShowInterstitial(), JVAdsCode::None);
    EXPECT_TRUE(sdk->ads.Take().empty());

    sdk->ads.permission["rewardedvideo"] = true;
    // Permission without readiness is told apart from no permission at all, and the refused show
    // must not reach the SDK, so the count below stays at 1.
    EXPECT_EQ(LWADSManager::ShowRewardedVideo(), JVAdsCode::NoReady);
    sdk->ads.ready["rewardedvideo"] = true;
    EXPECT_TRUE(LWADSManager::AdsIsPermission(LWADSManager::RewardedvideoAdsID));
    EXPECT_TRUE(LWADSManager::AdsIsReady(LWADSManager::RewardedvideoAdsID));
    EXPECT_EQ(LWADSManager::ShowRewardedVideo(), JVAdsCode::OK);
    EXPECT_EQ(sdk->ads.Count("ShowAds rewardedvideo"), 1);
}

TEST_F(AdsLayerTest, TheZhSuffixComesOnlyOffAndroidInChinese) {
    struct Case {
        const char* lang;
        bool isZhAds;  // start-up passes "the platform is not Android"
        const char* rewardedID;
    };
    // The suffix needs both the flag and exactly "zh-cn"; each of the other rows fails one of the
    // two.
    const Case cases[] = {
        {"zh-cn", true, "rewardedvideo-zh"},
        {"zh-cn", false, "rewardedvideo"},  // Android
        {"en", true, "rewardedvideo"},
        {"zh-tw", true, "rewardedvideo"},  // traditional Chinese is "zh-hk", not "zh-cn"
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.lang) + (c.isZhAds ? " off Android" : " on Android"));
        // The adapter was built over the current manager, so it goes before that manager is
        // replaced. The reset also matters for the IDs: the first case leaves "rewardedvideo-zh",
        // while the second expects the plain name.
        LWADSManager::Reset();
        manager = std::make_unique<Jova::JVAdsManager>();
        engine::Platform::SetSystemLanguage(c.lang);
        // Empties the log between cases. The plain ID is used by three of them, so the count of
        // shows below would otherwise reach 2 in the third case.
        sdk->ads.Take();
        StartAds(c.isZhAds);
        EXPECT_EQ(LWADSManager::RewardedvideoAdsID, c.rewardedID);
        EXPECT_NE(manager->FindUnit(c.rewardedID), nullptr);
        // Every later facade call uses the IDs of the start.
        sdk->ads.permission[c.rewardedID] = sdk->ads.ready[c.rewardedID] = true;
        EXPECT_EQ(LWADSManager::ShowRewardedVideo(), JVAdsCode::OK);
        EXPECT_EQ(sdk->ads.Count(std::string("ShowAds ") + c.rewardedID), 1);
    }
}

TEST_F(AdsLayerTest, ASecondInitDoesNothingAndAddsNoSecondSuffix) {
    engine::Platform::SetSystemLanguage("zh-cn");
    lockwyn::JVAdsToLWAdsAdpater& adapter = StartAds(true);
    sdk->ads.Take();
    // The arguments differ from the first start on purpose: a repeated start would show up as a
    // second configuration text or as new unit calls.
    adapter.Init("again", 2, true);
    EXPECT_EQ(LWADSManager::BannerAdsID, "banner-zh");
    EXPECT_EQ(LWADSManager::RectAdsID, "rect-zh");
    EXPECT_EQ(LWADSManager::InterstitialAdsID, "interstitial-zh");
    EXPECT_EQ(LWADSManager::RewardedvideoAdsID, "rewardedvideo-zh");
    EXPECT_TRUE(sdk->ads.Take().empty());
    EXPECT_EQ(sdk->adsCfg, AdsManagerCalls{"ads-config"});

    // Even a second adapter started over the same facade keeps one suffix.
    lockwyn::JVAdsToLWAdsAdpater other(*manager);
    // This adapter has not been initialised itself, so its own started flag cannot prevent a
    // second suffix; "banner-zh" must not become "banner-zh-zh".
    other.Init("other", 1, true);
    EXPECT_EQ(LWADSManager::BannerAdsID, "banner-zh");
}

TEST_F(AdsLayerTest, APlacedBannerGoesToTheScreenPointOfItsBox) {
    StartAds();
    sdk->ads.Take();
    engine::Screen::SetSize(640, 1136);
    LWADSManager::ShowBanner(LWADSManager::RectAdsID, {100.7f, 200.2f}, nullptr);
    // The vertical axis is flipped and fractions are cut off, not rounded: x is 100.7, giving 100,
    // and y is 1136 - 200.2 = 935.8, giving 935.
    EXPECT_EQ(sdk->ads.Take(), (AdsManagerCalls{"ShowAds rect", "ForceUpdatePosition rect 100 935"}));
}

TEST_F(AdsLayerTest, AdsDebugShowsEverythingAndRewardsAtOnce) {
    std::vector<bool> rewards;
    auto onReward = [&rewards](std::string_view, const Jova::JVEventArgs& a) { rewards.push_back(a.Bool(0)); };
    // The fixture's address is the owner key under which the listener is removed at the end.
    bus.AddEvent(LWADSManager::RewardedVideoOver_ADS, Jova::JVEventHandler::Functor(&onReward), this);
    LWADSManager::Init(std::make_unique<lockwyn::AdsDebug>());
    EXPECT_TRUE(LWADSManager::AdsIsPermission("anything"));
    EXPECT_TRUE(LWADSManager::AdsIsReady("anything"));
    EXPECT_EQ(LWADSManager::ShowInterstitial(), JVAdsCode::OK);
    EXPECT_EQ(LWADSManager::ShowRewardedVideo(), JVAdsCode::OK);
    // No frame has run since the show, so the reward event is raised inside the call itself.
    EXPECT_EQ(rewards, std::vector<bool>{true});
    // The listener points at the local functor and has to go before that functor does.
    bus.RemoveAllEvent(this);
}

}  // namespace
}  // namespace lockwyn_test
