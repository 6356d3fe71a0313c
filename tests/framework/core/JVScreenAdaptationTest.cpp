/*
 * Checks how a screen size is fitted to a 640 x 1136 design under two rules, with results worked
 * out by hand. The table gives the matched side, the interface scale and the camera size.
 */
#include "framework/core/JVScreenAdaptation.h"

#include <gtest/gtest.h>

using namespace Jova;

TEST(JVScreenAdaptation, WorkedCases) {
    struct Case {
        const char* what;
        int width, height;
        ScreenAdaptationEnum rule;
        // match is 0 for width and 1 for height. uiScale is design over screen on the matched
        // side: 640 / 1080 = 0.59259. cameraSize is the visible design height over 200: 640 * 1920
        // / 1080 = 1137.78 gives 5.68889.
        float match, uiScale, cameraSize;
    } cases[] = {
        // 1136 / 1.7778 = 639 < 640: the width is matched.
        {"1080x1920 FixHeight", 1080, 1920, ScreenAdaptationEnum::FixHeight, 0, 0.59259f, 5.68889f},
        {"1536x2048 FixHeight", 1536, 2048, ScreenAdaptationEnum::FixHeight, 1, 0.5546875f, 5.68f},
        // 640 / 1.3333 = 480 <= 1136: the width is matched.
        {"1536x2048 FixWidth", 1536, 2048, ScreenAdaptationEnum::FixWidth, 0, 0.41667f, 4.26667f},
        {"640x1136 FixHeight", 640, 1136, ScreenAdaptationEnum::FixHeight, 1, 1.0f, 5.68f},
        // Far wider than the design (640 / 0.5625 = 1137.8 > 1136): FixWidth matches the height.
        {"1920x1080 FixWidth", 1920, 1080, ScreenAdaptationEnum::FixWidth, 1, 1.0518518f, 5.68f},
    };
    for (const Case& c : cases) {
        const JVScreenAdaptation a = JVCalculateScreenAdaptation(c.width, c.height, {640, 1136}, c.rule);
        EXPECT_EQ(a.matchWidthOrHeight, c.match) << c.what;
        EXPECT_NEAR(a.uiScale, c.uiScale, 1e-5) << c.what;
        EXPECT_NEAR(a.cameraSize, c.cameraSize, 1e-5) << c.what;
    }
}
