/*
 * Checks that cached resources can be dropped and read again when their files change. The tests
 * work on a temporary copy of an atlas and a note: they load objects by resource path, then pass
 * disk paths to Forget, which removes the matching cache entries and returns their resource paths.
 * Objects already handed out live on through their shared pointers, and Restore can put removed
 * entries back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "framework/data/TempFolder.h"
#include "engine/resource/SpriteAtlas.h"
#include "engine/resource/TextAsset.h"
#include "engine/scene/FixtureTypes.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A writable assets folder: the fixture atlas and a text asset, so files can change under it.
class ResourcesForgetTest : public fixture::AssetsTest {
protected:
    // The base SetUp runs first, and SetRoot comes last: the folder is complete before anything
    // loads from it, and the tests then write to their own copy instead of the shared fixture
    // files.
    void SetUp() override {
        fixture::AssetsTest::SetUp();
        fs::create_directories(dir / "Resources/Atlas");
        fs::create_directories(dir / "Resources/Notes");
        for (const char* f : {"Items.json", "items.png"})
            fs::copy_file(fs::path(fixture::Assets()) / "Resources/Atlas" / f, dir / "Resources/Atlas" / f);
        Write("Resources/Notes/a.json", "one");
        Resources::SetRoot(dir.path().string());
    }
    void Write(const std::string& rel, const std::string& text) {
        std::ofstream(dir / rel, std::ios::binary | std::ios::trunc) << text;
    }
    // Forget and PathOfFile take paths on disk, while Load takes paths below Resources without an
    // extension.
    std::string File(const std::string& rel) const { return (dir / rel).string(); }

    lockwyn_test::TempFolder dir{"forget"};
};

TEST_F(ResourcesForgetTest, AChangedFileIsReadAgainAfterItIsForgotten) {
    auto before = Resources::Load<TextAsset>("Notes/a");
    ASSERT_TRUE(before);
    Write("Resources/Notes/a.json", "two");
    EXPECT_EQ(Resources::Load<TextAsset>("Notes/a")->text(), "one");  // cached

    EXPECT_EQ(Resources::Forget({File("Resources/Notes/a.json")}), std::vector<std::string>{"Notes/a"});
    auto after = Resources::Load<TextAsset>("Notes/a");
    ASSERT_TRUE(after);
    EXPECT_EQ(after->text(), "two");
    EXPECT_EQ(before->text(), "one");  // what was handed out stays valid
    EXPECT_EQ(Resources::PathOf(after.get()), "Notes/a");
}

TEST_F(ResourcesForgetTest, RestorePutsTheOldContentBack) {
    auto before = Resources::Load<TextAsset>("Notes/a");
    Write("Resources/Notes/a.json", "two");
    // Receives the entries that Forget removes, so that Restore can undo it.
    Resources::Forgotten taken;
    Resources::Forget({File("Resources/Notes/a.json")}, &taken);
    auto after = Resources::Load<TextAsset>("Notes/a");
    ASSERT_TRUE(before && after);
    EXPECT_EQ(after->text(), "two");
    Resources::Restore(taken);
    EXPECT_EQ(Resources::Load<TextAsset>("Notes/a").get(), before.get());
    EXPECT_EQ(Resources::PathOf(before.get()), "Notes/a");
    // The newer object lost its entry to the restored one, and with it its path.
    EXPECT_EQ(Resources::PathOf(after.get()), "");
}

TEST_F(ResourcesForgetTest, AnAtlasGoesWithItsSpritesAndWithItsSheet) {
    auto atlas = Resources::Load<SpriteAtlas>("Atlas/Items");
    auto byHash = Resources::Load<Sprite>("Atlas/Items#key");
    auto bySlash = Resources::Load<Sprite>("Atlas/Items/gem");
    auto note = Resources::Load<TextAsset>("Notes/a");
    ASSERT_TRUE(atlas && byHash && bySlash && note);

    // The atlas file: the atlas and both kinds of sprite path below it.
    const std::vector<std::string> parts = {"Atlas/Items", "Atlas/Items#key", "Atlas/Items/gem"};
    EXPECT_EQ(Resources::Forget({File("Resources/Atlas/Items.json")}), parts);
    // This load brings back the atlas and the key, and the next one the gem, so all three entries
    // are there for the second Forget to remove.
    EXPECT_NE(Resources::Load<Sprite>("Atlas/Items#key").get(), byHash.get());
    Resources::Load<Sprite>("Atlas/Items/gem");

    // The sheet names no resource of its own, but its atlas reads it: atlases go, texts stay.
    EXPECT_EQ(Resources::Forget({File("Resources/Atlas/items.png")}), parts);
    // The same pointer as before both calls: the note was not read again.
    EXPECT_EQ(Resources::Load<TextAsset>("Notes/a").get(), note.get());
}

TEST_F(ResourcesForgetTest, FilesStandForTheirResourcePaths) {
    struct Case {
        // An empty path means that the file is not a resource.
        std::string file, path;
    };
    const Case cases[] = {
        {File("Resources/Notes/a.json"), "Notes/a"},
        {File("Resources/Sprites/door.png"), "Sprites/door"},
        {File("Resources/Sprites/door.sprite.json"), "Sprites/door"},  // a sprite's settings
        {File("Resources/./Notes/../Notes/a.json"), "Notes/a"},
        {File("Scenes/Room.json"), ""},  // not a resource
        {"/elsewhere/Resources/Notes/a.json", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Resources::PathOfFile(c.file), c.path) << c.file;
    EXPECT_TRUE(Resources::Forget({File("Scenes/Room.json")}).empty());
}

}  // namespace
