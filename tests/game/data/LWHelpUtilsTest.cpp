/*
 * Checks how device language tags become the game's text codes, that the platform language is read
 * afresh, and that the shared drag-layer reference notices when its object is destroyed.
 */
#include "game/data/LWHelpUtils.h"

#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/platform/Platform.h"

using namespace lockwyn;

// Case doesn't matter and "_" works like "-". Subtags match whole, so "zho" and "kor" give "en".
// The script outranks the region: "zh-hant-cn" gives "zh-hk".
TEST(LWHelpUtilsTest, DeviceLanguagesMapToTheGameCodes) {
    struct Case {
        const char* device;
        const char* code;
    } cases[] = {
        {"zh", "zh-cn"},         {"zh-cn", "zh-cn"},  {"zh-hans", "zh-cn"},  {"zh-Hans-SG", "zh-cn"},
        {"zh-tw", "zh-hk"},      {"zh-hk", "zh-hk"},  {"zh_Hant", "zh-hk"},  {"zh-hant-cn", "zh-hk"},
        {"zh-mo", "zh-hk"},      {"ja", "jp"},        {"ja-JP", "jp"},       {"jp", "jp"},
        {"ko-kr", "ko"},         {"fr", "en"},        {"en-gb", "en"},       {"", "en"},
        {"zho", "en"},           {"kor", "en"},
    };
    for (const Case& c : cases) EXPECT_EQ(LWHelpUtils::LanguageCodeFor(c.device), c.code) << c.device;
}

TEST(LWHelpUtilsTest, SystemLanguageIsReadOnEveryCall) {
    // The setting is process-wide, so it is put back at the end for later tests.
    const std::string before = engine::Platform::SystemLanguage();
    engine::Platform::SetSystemLanguage("zh-tw");
    EXPECT_EQ(LWHelpUtils::SystemLanguage(), "zh-hk");
    engine::Platform::SetSystemLanguage("fr-fr");
    EXPECT_EQ(LWHelpUtils::SystemLanguage(), "en");
    engine::Platform::SetSystemLanguage(before);
}

TEST(LWHelpUtilsTest, DragLayerReadsEmptyOnceItsObjectIsGone) {
    EXPECT_EQ(LWHelpUtils::StageVisbleBox_Switch_Mask, 1);
    EXPECT_EQ(LWHelpUtils::StageVisbleBox_Camera_Mask, 2);
    // Created with a rect so that the cast to RectTransform below succeeds.
    engine::GameObject& hud = engine::GameObject::Create("GameUI", nullptr, /*rect=*/true);
    auto* rect = dynamic_cast<engine::RectTransform*>(&hud.transform());
    ASSERT_NE(rect, nullptr);
    LWHelpUtils::ItemDragLayer = rect;
    EXPECT_EQ(LWHelpUtils::ItemDragLayer.Get(), rect);
    engine::DestroyImmediate(&hud);
    EXPECT_TRUE(LWHelpUtils::ItemDragLayer.IsEmpty());
    // The reference is static and outlives this test, so it is cleared here.
    LWHelpUtils::ItemDragLayer.Reset();
    engine::World::Get().Clear();
}
