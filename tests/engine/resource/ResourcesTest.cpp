/*
 * Checks how resource paths turn into cached objects and how failures are told. Load takes a path
 * without its extension and returns a shared object from a cache keyed by type and path, or null.
 * A missing file leaves a verbose line, a damaged one an error with its place, while an unknown
 * field or a bad atlas sprite is reported and the rest kept. The tests compare object identity and
 * captured log text.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/resource/SpriteAtlas.h"
#include "engine/resource/TextAsset.h"
#include "engine/scene/FixtureTypes.h"

using namespace engine;
using fixture::FixtureConfig;
using fixture::FixtureOtherConfig;

namespace {

class ResourcesTest : public fixture::AssetsTest {};

TEST_F(ResourcesTest, CachedByTypeAndPath) {
    auto text = Resources::Load<TextAsset>("Text/hello");
    ASSERT_TRUE(text);
    // A leading slash and a doubled one make no difference to the lookup, so both spellings reach
    // one entry.
    EXPECT_EQ(text.get(), Resources::Load<TextAsset>("/Text//hello").get());
    EXPECT_EQ(text->name(), "hello");
    EXPECT_EQ(text->text(), "hello, 門\n");  // the byte-order mark is left out of the text
    // bytes() is the raw file: it keeps the three bytes of the UTF-8 mark, EF BB BF, that text()
    // leaves out.
    EXPECT_EQ(text->bytes().size(), 3 + text->text().size());

    auto blob = Resources::Load<TextAsset>("Text/blob");
    ASSERT_TRUE(blob);
    // The zero in the middle shows that the length does not come from a terminator, and 0xFF,
    // which is not valid UTF-8, comes through unchanged.
    EXPECT_EQ(std::vector<std::uint8_t>(blob->bytes().begin(), blob->bytes().end()),
              (std::vector<std::uint8_t>{'A', 0, 'B', 0xFF}));

    // One file, two types: each has its own entry.
    auto asText = Resources::Load<TextAsset>("Config/Other");
    auto asData = Resources::Load<DataAsset>("Config/Other");
    ASSERT_TRUE(asText && asData);
    // Comparing through void pointers asks just whether the two are different objects, whatever
    // their classes.
    EXPECT_NE(static_cast<const void*>(asText.get()), static_cast<const void*>(asData.get()));
    EXPECT_EQ(asData.get(), Resources::Load<DataAsset>("Config/Other").get());
    EXPECT_EQ(Resources::PathOf(asData.get()), "Config/Other");

    Resources::UnloadAll();
    auto again = Resources::Load<TextAsset>("Text/hello");
    EXPECT_EQ(again->text(), text->text());  // the old object stays valid
}

TEST_F(ResourcesTest, MissingResourceIsNullAndOnlyAVerboseLine) {
    struct Case {
        const char* path;
        // True when the load gave null; the lambda hides the different result types from the loop.
        std::function<bool()> load;
        const char* line;
    };
    const Case cases[] = {
        {"Nope", [] { return !Resources::Load<TextAsset>("Nope"); }, "no text asset resource \"Nope\""},
        {"Sprites/none", [] { return !Resources::Load<Sprite>("Sprites/none"); }, "no sprite resource \"Sprites/none\""},
        {"Atlas/Items#none", [] { return !Resources::Load<Sprite>("Atlas/Items#none"); }, "no sprite resource \"Atlas/Items#none\""},
        // "Config/Game" is a data asset: it is not read as an atlas for its "sprite" x.
        {"Config/Game/x", [] { return !Resources::Load<Sprite>("Config/Game/x"); }, "no sprite resource \"Config/Game/x\""},
        {"Atlas/none", [] { return !Resources::Load<SpriteAtlas>("Atlas/none"); }, "no sprite atlas resource"},
        {"Config/none", [] { return !Resources::LoadDataAsset<FixtureConfig>("Config/none"); }, "no data asset resource"},
        {"Templates/none", [] { return !Resources::Load<ObjectTemplate>("Templates/none"); }, "no object template resource"},
        // The sprite loader reads PNGs only: the atlas file is not a sprite.
        {"Atlas/Items", [] { return !Resources::Load<Sprite>("Atlas/Items"); }, "no sprite resource \"Atlas/Items\""},
    };
    for (const Case& c : cases) {
        // A fresh capture per row, so a line from an earlier row cannot satisfy this one.
        LogCapture cap;
        EXPECT_TRUE(c.load()) << c.path;
        EXPECT_EQ(cap.Count(LogLevel::Error), 0) << c.path << "\n" << cap.Text();
        EXPECT_TRUE(cap.Contains(c.line)) << c.path << "\n" << cap.Text();
    }
    LogCapture cap;
    // The .. would step out of Resources to the Scenes folder beside it, so the path is refused
    // with its own message.
    EXPECT_FALSE(Resources::Load<TextAsset>("../Scenes/First"));
    EXPECT_TRUE(cap.Contains("leaves the Resources folder"));
}

TEST_F(ResourcesTest, DamagedFileIsNullWithOneErrorNamingIt) {
    struct Case {
        // As the log names it: the file, and for a problem at a known place in the JSON the
        // pointer to it, such as /type.
        const char* file;
        std::function<bool()> load;
        const char* reason;
        // 1 where the failure is kept with the path, 2 where the file is sound and the mismatch is
        // found anew at each call.
        int errorsForTwoLoads;
    };
    const Case cases[] = {
        // A damaged file is remembered as damaged: the second load says nothing.
        {"Config/BadJson.json", [] { return !Resources::Load<DataAsset>("Config/BadJson"); }, "invalid JSON", 1},
        {"Config/Unknown.json at /type", [] { return !Resources::Load<DataAsset>("Config/Unknown"); },
         "unknown data asset type \"NoSuchConfig\"", 1},
        {"Sprites/broken.png", [] { return !Resources::Load<Sprite>("Sprites/broken"); }, "not a readable image", 1},
        // Asking for the wrong class is the caller's mistake, told at each call.
        {"Config/Other.json at /type", [] { return !Resources::LoadDataAsset<FixtureConfig>("Config/Other"); },
         "is a FixtureOtherConfig, not a FixtureConfig", 2},
    };
    for (const Case& c : cases) {
        LogCapture cap;
        EXPECT_TRUE(c.load()) << c.file;
        EXPECT_TRUE(c.load()) << c.file;
        EXPECT_EQ(cap.Count(LogLevel::Error), c.errorsForTwoLoads) << cap.Text();
        EXPECT_TRUE(cap.Contains(c.file)) << cap.Text();
        EXPECT_TRUE(cap.Contains(c.reason)) << cap.Text();
    }
}

TEST_F(ResourcesTest, DataAssetFieldsReadThroughReflection) {
    // Opened before the load, since the error is logged while the file is read.
    LogCapture cap;
    auto config = Resources::LoadDataAsset<FixtureConfig>("Config/Game");
    ASSERT_TRUE(config);
    EXPECT_EQ(config->name(), "Game");
    EXPECT_EQ(config->typeName(), "FixtureConfig");
    EXPECT_FLOAT_EQ(config->speed, 2.5f);
    EXPECT_EQ(config->title, "門");
    ASSERT_TRUE(config->icon);
    // The icon is the cached sprite itself, not a second copy made for the config.
    EXPECT_EQ(config->icon.get(), Resources::Load<Sprite>("Sprites/dot").get());
    // The unknown member is reported at its place and the rest is kept.
    EXPECT_EQ(cap.Count(LogLevel::Error), 1);
    EXPECT_TRUE(cap.Contains("Config/Game.json at /bogus: unknown field \"bogus\" of FixtureConfig")) << cap.Text();
    EXPECT_EQ(Resources::LoadDataAsset<FixtureOtherConfig>("Config/Other")->level, 3);
}

TEST_F(ResourcesTest, SpritesHavePivotAndPixelsPerUnit) {
    auto dot = Resources::Load<Sprite>("Sprites/dot");
    ASSERT_TRUE(dot);
    EXPECT_EQ(dot->name, "dot");
    EXPECT_EQ(dot->path, "Sprites/dot");
    EXPECT_EQ(dot->pivot, (Vector2{0.5f, 0.5f}));
    EXPECT_FLOAT_EQ(dot->pixelsPerUnit, 100);
    EXPECT_EQ(dot->rect, (Rect{0, 0, 4, 2}));
    // 4 pixels / 100 pixels per unit = 0.04 units.
    EXPECT_FLOAT_EQ(dot->size().x, 0.04f);

    auto pivoted = Resources::Load<Sprite>("Sprites/pivoted");
    ASSERT_TRUE(pivoted);
    EXPECT_EQ(pivoted->pivot, (Vector2{0, 0}));
    EXPECT_FLOAT_EQ(pivoted->pixelsPerUnit, 32);
    // 0.25 units at 32 pixels per unit means a rect 8 pixels wide.
    EXPECT_FLOAT_EQ(pivoted->size().x, 0.25f);
}

TEST_F(ResourcesTest, AtlasHasItsOwnNameAndNamedSprites) {
    LogCapture cap;
    auto atlas = Resources::Load<SpriteAtlas>("Atlas/Items");
    ASSERT_TRUE(atlas);
    EXPECT_EQ(cap.Count(LogLevel::Error), 0) << cap.Text();
    // The atlas's own name wins over that of its file, which is called Items.
    EXPECT_EQ(atlas->name(), "ItemAtlas");
    EXPECT_EQ(atlas->spriteCount(), 2);

    auto gem = atlas->GetSprite("gem");
    ASSERT_TRUE(gem);
    EXPECT_EQ(gem->rect, (Rect{2, 0, 2, 2}));
    EXPECT_EQ(gem->pivot, (Vector2{0, 1}));
    EXPECT_FLOAT_EQ(gem->pixelsPerUnit, 2);
    EXPECT_EQ(gem->texture, atlas->sheet());
    // One texture serves the whole atlas, so the gem's first pixel is read in sheet coordinates,
    // at the corner (2, 0) of its rect.
    EXPECT_EQ(gem->texture->GetPixel(2, 0), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(atlas->GetSprite("key")->pivot, (Vector2{0.5f, 0.5f}));

    // Atlas sprites by path, both spellings, are the atlas's own sprites.
    EXPECT_EQ(Resources::Load<Sprite>("Atlas/Items#gem"), gem);
    EXPECT_EQ(Resources::Load<Sprite>("Atlas/Items/gem"), gem);
    std::string error;
    // Resolve gives the same sprite as Load, but puts a failure into the string for the caller, as
    // the next call shows.
    EXPECT_EQ(Sprite::Resolve("Atlas/Items#gem", error), gem);
    EXPECT_FALSE(Sprite::Resolve("Atlas/Items#nope", error));
    EXPECT_NE(error.find("no sprite \"Atlas/Items#nope\""), std::string::npos) << error;
}

TEST_F(ResourcesTest, AtlasSpriteOutsideTheSheetIsReportedAndLeftOut) {
    LogCapture cap;
    auto atlas = Resources::Load<SpriteAtlas>("Atlas/Odd");
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->name(), "Odd");  // no name of its own: the file's
    EXPECT_EQ(cap.Count(LogLevel::Error), 1);
    EXPECT_TRUE(cap.Contains("Atlas/Odd.json at /sprites/huge/rect: the rect lies outside the 4x2 sheet")) << cap.Text();
    // The sprite is left out altogether, not cut down to the sheet, and its neighbour still loads.
    EXPECT_FALSE(atlas->GetSprite("huge"));
    ASSERT_TRUE(atlas->GetSprite("left"));
    EXPECT_FLOAT_EQ(atlas->GetSprite("left")->pixelsPerUnit, 100);
}

}  // namespace
