/*
 * Checks the helpers that need no scene: time and colour text, language codes, plane geometry,
 * integers, random picks, the clock and file tests. Most cases are tables or single calls with
 * results worked out by hand. Bad input is covered next to the good, since these helpers answer it
 * with a fallback value and do not throw.
 */
#include "framework/core/JVUtility.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <ctime>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"

using namespace Jova;
using engine::Color;
using engine::Vector2;
using engine::Vector3;

// 3725 s is 1 h 2 min 5 s. Without hours the hour is dropped, giving 02:05 and not 62:05. Whole
// days are dropped as well: 90061 = 86400 + 3661 gives 01:01:01. Negative times count as zero.
TEST(JVUtility, TimeToString) {
    struct Case {
        int time;
        bool isHour;
        const char* text;
    } cases[] = {
        {3725, false, "02:05"},    {3725, true, "01:02:05"}, {90061, true, "01:01:01"},
        {0, false, "00:00"},       {59, false, "00:59"},     {60, false, "01:00"},
        {86399, true, "23:59:59"}, {-5, false, "00:00"},     {-5, true, "00:00:00"},
    };
    for (const Case& c : cases) EXPECT_EQ(JVUtility::TimeToString(c.time, c.isHour), c.text) << c.time;
}

TEST(JVUtility, ColorHexRoundTrip) {
    EXPECT_EQ(JVUtility::ColorToHex(Color(1, 0, 0, 1)), "FF0000FF");
    EXPECT_EQ(JVUtility::HexToColor("FF0000FF"), Color(1, 0, 0, 1));
    EXPECT_EQ(JVUtility::HexToColor("ff0000ff"), Color(1, 0, 0, 1));
    // The digits are red, green, blue, alpha. Each byte becomes a fraction of 255 and must round
    // back to itself: 0x12 is 18, and 18 / 255 * 255 must not be cut down to 17.
    EXPECT_EQ(JVUtility::ColorToHex(JVUtility::HexToColor("12AB7F80")), "12AB7F80");
    // 0.5 * 255 = 127.5 rounds to even; out-of-range channels stay within a byte.
    EXPECT_EQ(JVUtility::ColorToHex(Color(0.5f, 2.0f, -1.0f, 0)), "80FF0000");
}

TEST(JVUtility, BadHexIsReportedAndGivesWhite) {
    // Covers no digits, too few, a letter outside the hex range, and too many. A fresh capture per
    // text makes each one log its own error.
    for (const char* bad : {"", "FF0000", "GG0000FF", "FF0000FF00"}) {
        engine::LogCapture cap;
        EXPECT_EQ(JVUtility::HexToColor(bad), Color::white()) << bad;
        EXPECT_TRUE(cap.Contains("is not 8 hexadecimal digits")) << bad;
    }
}

// Case and the separator, "-" or "_", do not matter. zh-tw, zh-hk and zh-Hant answer false
// although they start with zh, and "zhx" shows that a bare prefix match is not enough.
TEST(JVUtility, ChineseLanguageCodes) {
    struct Case {
        const char* code;
        bool chinese;
    } cases[] = {{"zh", true},     {"zh-cn", true},     {"zh_CN", true},  {"zh-Hans-CN", true}, {"zh-sg", true},
                 {"zh-tw", false}, {"zh-hk", false},    {"zh-Hant", false}, {"en", false},      {"zhx", false}};
    for (const Case& c : cases) EXPECT_EQ(JVUtility::IsChineseCode(c.code), c.chinese) << c.code;
}

TEST(JVUtility, Geometry) {
    Vector2 v{1, 0};
    // The rotation helpers take radians and turn counter-clockwise, while Angle further down
    // returns degrees.
    JVUtility::RotateSelf(static_cast<float>(M_PI / 2), v);
    EXPECT_NEAR(v.x, 0, 1e-6);
    EXPECT_NEAR(v.y, 1, 1e-6);

    // The offset from the centre is (2, 0); half a turn makes it (-2, 0), which lands on (-1, 1).
    // z is taken over from the point.
    const Vector3 p = JVUtility::RotatePos(static_cast<float>(M_PI), {3, 1, 7}, {1, 1, 0});
    EXPECT_NEAR(p.x, -1, 1e-5);
    EXPECT_NEAR(p.y, 1, 1e-5);
    EXPECT_EQ(p.z, 7);

    Vector2 foot;
    // The line is given by a point and a slope. For y = x the foot of (2, 0) has both coordinates
    // (2 + 0) / 2 = 1.
    JVUtility::GetProjectivePoint({0, 0}, 1, {2, 0}, foot);  // onto y = x
    EXPECT_NEAR(foot.x, 1, 1e-6);
    EXPECT_NEAR(foot.y, 1, 1e-6);
    // Slope 0 is a case of its own, because its perpendicular has no finite slope.
    JVUtility::GetProjectivePoint({0, 3}, 0, {5, -4}, foot);  // onto y = 3
    EXPECT_NEAR(foot.x, 5, 1e-6);
    EXPECT_NEAR(foot.y, 3, 1e-6);

    // The first argument is the corner; the arms here are (1, 0) and (0, 1).
    EXPECT_NEAR(JVUtility::Angle({1, 1, 0}, {2, 1, 0}, {1, 2, 0}), 90, 1e-4);
    EXPECT_NEAR(JVUtility::Angle({0, 0, 0}, {1, 0, 0}, {-1, 0, 0}), 180, 1e-4);
    // An arm of length zero has no direction; the result is 0 and not NaN.
    EXPECT_EQ(JVUtility::Angle({0, 0, 0}, {0, 0, 0}, {1, 0, 0}), 0);

    // Target to the right: negative angle; to the left: positive.
    EXPECT_NEAR(JVUtility::GetTargetAngle({0, 0, 0}, {1, 0, 0}).EulerAngles().z, 270, 1e-3);
    EXPECT_NEAR(JVUtility::GetTargetAngle({0, 0, 0}, {-1, 0, 0}).EulerAngles().z, 90, 1e-3);
    const Vector3 up = JVUtility::GetTargetAngle({0, 0, 0}, {1, 1, 0}) * Vector3{0, 1, 0};
    EXPECT_NEAR(up.x, std::sqrt(0.5f), 1e-5);  // "up" turned toward the target
    EXPECT_NEAR(up.y, std::sqrt(0.5f), 1e-5);

    EXPECT_FALSE(JVUtility::Contains({0, 0, 10, 10}, {1, 1, 2, 2}));
}

TEST(JVUtility, Integers) {
    EXPECT_EQ(JVUtility::Abs(-3), 3);
    EXPECT_EQ(JVUtility::Abs(4), 4);
    // -INT_MIN does not fit in an int, so the result stops at INT_MAX.
    EXPECT_EQ(JVUtility::Abs(INT_MIN), INT_MAX);
    // In C++ -3 % 2 is -1, so a test for a remainder of 1 would miss negative odd numbers.
    EXPECT_TRUE(JVUtility::IsOdd(-3));
    EXPECT_FALSE(JVUtility::IsOdd(0));
    EXPECT_TRUE(JVUtility::EqualColor32({1, 2, 3, 4}, {1, 2, 3, 4}));
    EXPECT_FALSE(JVUtility::EqualColor32({1, 2, 3, 4}, {1, 2, 3, 5}));
}

TEST(JVUtility, RandomPicks) {
    // An empty list yields a default-made value: 0 for int, an empty string for std::string.
    EXPECT_EQ(JVUtility::GetRandomItemFromList(std::vector<int>{}), 0);
    std::vector<std::string> empty;
    EXPECT_EQ(JVUtility::GetRandomItemFromListDelete(empty), "");

    std::vector<int> list{1, 2, 3, 4};
    std::set<int> taken;
    while (!list.empty()) taken.insert(JVUtility::GetRandomItemFromListDelete(list));
    // Four picks emptied the list and gave four different values, so each pick removed the element
    // it returned.
    EXPECT_EQ(taken, (std::set<int>{1, 2, 3, 4}));

    std::set<int> seen;
    const std::vector<int> three{7, 8, 9};
    // With even picks the chance of missing one of three values in 200 draws is about 2e-35, so
    // this does not fail by luck.
    for (int i = 0; i < 200; ++i) seen.insert(JVUtility::GetRandomItemFromList(three));
    EXPECT_EQ(seen, (std::set<int>{7, 8, 9}));

    std::set<std::int32_t> seeds;
    for (int i = 0; i < 8; ++i) seeds.insert(JVUtility::GetRandomSeed());
    // Single repeats are allowed; only a constant seed fails.
    EXPECT_GT(seeds.size(), 1u);
}

TEST(JVUtility, TimeStampIsLocalWallClockSeconds) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Seconds since the epoch shifted by the zone's offset, for example + 28800 at UTC+8. The
    // tolerance of 2 covers the time passing between the two clock reads.
    const std::int64_t expected = static_cast<std::int64_t>(now) + local.tm_gmtoff;
    EXPECT_NEAR(static_cast<double>(JVUtility::GetTimeStamp()), static_cast<double>(expected), 2.0);
}

TEST(JVUtility, FileExists) {
    EXPECT_TRUE(JVUtility::isFileExists(__FILE__));
    EXPECT_FALSE(JVUtility::isFileExists(std::string(__FILE__) + ".missing"));
    EXPECT_FALSE(JVUtility::isFileExists(LOCKWYN_BINARY_DIR));  // a folder is not a file
}
