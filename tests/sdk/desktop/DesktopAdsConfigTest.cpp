// The desktop SDK reads its network settings from the ads configuration when it is JSON, and
// otherwise (the Android SDK's own text) keeps its defaults.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "sdk/desktop/DesktopAdsConfig.h"

namespace {

using Jova::DesktopAdKind;
using Jova::DesktopAdsConfig;

// Configuration text goes through Parse, and the tests check the resulting settings, with
// LogCapture showing which values were complained about. UnitFor then answers for a single ad id,
// from the listed units or else from the id itself.
TEST(DesktopAdsConfig, ValuesAtTopLevelOrUnderDesktop) {
    // Both texts hold the same settings, so one set of checks covers the flat and the nested form.
    // The extra "appKey" does no harm.
    for (const char* text : {
             R"({"loadDelay": 1.5, "failureRate": 0.25, "seed": 9, "countdown": {"interstitial": 2, "rewarded": 7}})",
             R"({"appKey": "x", "desktop": {"loadDelay": 1.5, "failureRate": 0.25, "seed": 9,
                 "countdown": {"interstitial": 2, "rewarded": 7}}})",
         }) {
        DesktopAdsConfig c = DesktopAdsConfig::Parse(text);
        EXPECT_FLOAT_EQ(c.loadDelay, 1.5f);
        EXPECT_DOUBLE_EQ(c.failureRate, 0.25);
        EXPECT_EQ(c.seed, 9u);
        EXPECT_FLOAT_EQ(c.interstitialCountdown, 2);
        EXPECT_FLOAT_EQ(c.rewardedCountdown, 7);
    }
}

TEST(DesktopAdsConfig, NonJsonKeepsDefaultsQuietly) {
    engine::LogCapture cap;
    // "[1,2]" is valid JSON but not an object, so it counts as foreign text like the others.
    for (const char* text : {"", "appid=123;key=abc", "[1,2]"}) {
        DesktopAdsConfig c = DesktopAdsConfig::Parse(text);
        EXPECT_FLOAT_EQ(c.loadDelay, 0.5f);
        EXPECT_DOUBLE_EQ(c.failureRate, 0);
        EXPECT_FALSE(c.seed.has_value());
    }
    EXPECT_EQ(cap.Count(engine::LogLevel::Warning), 0);
}

TEST(DesktopAdsConfig, BadValuesAreNamedAndIgnored) {
    engine::LogCapture cap;
    // A rate above 1, text where a number belongs and a negative seed each fall back to the
    // default on their own.
    DesktopAdsConfig c = DesktopAdsConfig::Parse(
        R"({"failureRate": 2, "loadDelay": "soon", "seed": -1, "units": {"x": {"type": "popup"}}})");
    EXPECT_DOUBLE_EQ(c.failureRate, 0);
    EXPECT_FLOAT_EQ(c.loadDelay, 0.5f);
    EXPECT_FALSE(c.seed.has_value());
    // An unknown type does not drop the unit: it stays in the list as a Banner.
    EXPECT_EQ(c.units.at("x").kind, DesktopAdKind::Banner);
    for (const char* key : {"\"failureRate\"", "\"loadDelay\"", "\"seed\"", "unit \"x\": \"type\""})
        EXPECT_TRUE(cap.Contains(key)) << key;
}

TEST(DesktopAdsConfig, UnitKindFromTheListOrFromTheName) {
    DesktopAdsConfig c = DesktopAdsConfig::Parse(R"({"units": {"promo": {"type": "rewarded", "permission": false},
        "top": {"width": 728, "height": 90}}})");
    struct Case {
        const char* id;
        DesktopAdKind kind;
        float width, height;
        bool permission;
    };
    // The first five ids are not in the list, so their names decide, also with a suffix such as
    // "-zh". "promo" takes its kind from its listed type. "top" has no type and becomes a Banner
    // with its own size. Where no size is listed, 320 x 50 applies, except for "rect".
    const Case cases[] = {
        {"banner", DesktopAdKind::Banner, 320, 50, true},
        {"banner-zh", DesktopAdKind::Banner, 320, 50, true},
        {"rect", DesktopAdKind::Banner, 300, 250, true},
        {"interstitial-zh", DesktopAdKind::Interstitial, 320, 50, true},
        {"rewardedvideo", DesktopAdKind::Rewarded, 320, 50, true},
        {"promo", DesktopAdKind::Rewarded, 320, 50, false},
        {"top", DesktopAdKind::Banner, 728, 90, true},
    };
    for (const auto& k : cases) {
        auto u = c.UnitFor(k.id);
        EXPECT_EQ(u.kind, k.kind) << k.id;
        EXPECT_FLOAT_EQ(u.width, k.width) << k.id;
        EXPECT_FLOAT_EQ(u.height, k.height) << k.id;
        EXPECT_EQ(u.permission, k.permission) << k.id;
    }
}

}  // namespace
