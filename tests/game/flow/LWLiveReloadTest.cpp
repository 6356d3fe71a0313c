// The game's side of live reload: tables read again through their managers, the item atlas
// registered again, and the level in play entered again as the same level.
#include "game/flow/LWLiveReload.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/resource/Resources.h"
#include "engine/scene/SceneManager.h"
#include "framework/data/TempFolder.h"
#include "game/data/InstallData.h"
#include "game/data/LWAtlasManager.h"
#include "game/data/tables/LevelVoCfgMgr.h"
#include "game/flow/Launch.h"
#include "game/flow/LevelManager.h"

using namespace lockwyn;
namespace fs = std::filesystem;

namespace {

// Orders 0 and 1 differ from those the tests write later, and s2 is there to be seen disappearing
// when a table without it is read.
constexpr const char* kReloadLevels = R"([{"ID": "s1", "Path": "s1", "Order": 0}, {"ID": "s2", "Path": "s2", "Order": 1}])";

// Points the process-wide resource root at a temporary folder, so each test writes the files it
// then reports as changed. The level table, atlas and scene state are shared by the process too,
// and TearDown has to clear them.
class LWLiveReloadTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_OldRoot = engine::Resources::Root();
        InstallData();
        engine::Resources::SetRoot(dir.path().string());
        // Assets cached under the former root would otherwise be served for the same paths in the
        // new one.
        engine::Resources::UnloadAll();
        ASSERT_TRUE(LevelVoCfgMgr::SP().Reload(kReloadLevels));
    }
    void TearDown() override {
        // An empty array is a valid table, so this reload leaves no rows behind for other tests.
        LevelVoCfgMgr::SP().Reload("[]");
        LWAtlasManager::SP().Clear();
        engine::SceneManager::Reset();
        // Done before the old root returns, so nothing read from the temporary folder is found
        // under it.
        engine::Resources::UnloadAll();
        engine::Resources::SetRoot(m_OldRoot);
    }
    std::string Write(const std::string& rel, const std::string& text) {
        fs::create_directories((dir / rel).parent_path());
        // The stream is a temporary that closes at the end of the statement, so the text is on
        // disk before a reload reads it.
        std::ofstream(dir / rel, std::ios::binary | std::ios::trunc) << text;
        return (dir / rel).string();
    }
    // What the engine does first with changed files: forget them, then ask the game.
    std::vector<engine::ContentError> Changed(const std::string& file,
                                              void (*reload)(const std::vector<std::string>&, std::vector<engine::ContentError>&)) {
        std::vector<engine::ContentError> problems;
        // Without this the reload could be given the cached text and would find nothing new.
        engine::Resources::Forget({file});
        reload({file}, problems);
        return problems;
    }
    // Returns -1 for a missing row, which no table in these tests uses as an Order.
    static int OrderOf(const char* id) {
        const LevelVo* vo = LevelVoCfgMgr::SP().GetConfig(id);
        return vo ? vo->Order : -1;
    }

    lockwyn_test::TempFolder dir{"lw-live-reload"};
    engine::LogCapture log;
    std::string m_OldRoot;
};

TEST_F(LWLiveReloadTest, ATableIsReadAgainAndABadOneKeepsItsRows) {
    const std::string file = Write("Resources/Configs/LevelCfg.json", R"([{"ID": "s1", "Path": "s1", "Order": 9}])");
    EXPECT_TRUE(Changed(file, ReloadChangedTables).empty());
    EXPECT_EQ(OrderOf("s1"), 9);
    // The new text replaces the rows and is not merged into them, so s2 is gone.
    EXPECT_EQ(OrderOf("s2"), -1);
    ASSERT_EQ(LevelVoCfgMgr::SP().LevelVoLists.size(), 1u);  // the manager's own list follows

    struct Case {
        const char* text;
        const char* message;
        int order;  // of s1 afterwards
    };
    // The order matters, as each case starts from the rows the one before left. The wrong type in
    // the first rejects the whole text, so the 9 from above stays. In the second only the repeated
    // row at index 1 is dropped and the first s1 wins, giving 3.
    const Case cases[] = {
        {R"([{"ID": "s1", "Order": "x"}])",
         "not reloaded, the old rows stay: LevelVoCfgMgr, line:0, at /0/Order: expected an integer, found a string", 9},
        {R"([{"ID": "s1", "Order": 3}, {"ID": "s1", "Order": 4}])", "row dropped: LevelVoCfgMgr, multi key:s1, line:1", 3},
    };
    for (const Case& c : cases) {
        const auto problems = Changed(Write("Resources/Configs/LevelCfg.json", c.text), ReloadChangedTables);
        ASSERT_EQ(problems.size(), 1u) << c.text;
        EXPECT_EQ(problems[0].file, file);
        EXPECT_EQ(problems[0].message, c.message);
        EXPECT_EQ(OrderOf("s1"), c.order);
    }
    // A deleted file counts as a failed reload: one problem is reported and the rows of the last
    // good text, with Order 3, remain.
    fs::remove(file);
    const auto gone = Changed(file, ReloadChangedTables);
    ASSERT_EQ(gone.size(), 1u);
    EXPECT_EQ(OrderOf("s1"), 3);
    // Files that are no game table are left to others.
    EXPECT_TRUE(Changed(Write("Resources/Configs/Notes.json", "[]"), ReloadChangedTables).empty());
}

TEST_F(LWLiveReloadTest, TheItemAtlasIsRegisteredAgainUnlessTheNewOneIsDamaged) {
    const fs::path fixtures = fs::path(LOCKWYN_TEST_DATA_DIR) / "engine/assets/Resources/Atlas";
    fs::create_directories(dir / "Resources/SpriteAtlas");
    fs::copy_file(fixtures / "items.png", dir / "Resources/SpriteAtlas/items.png");
    const std::string atlas = Write("Resources/SpriteAtlas/ItemAtlas.json",
                                    R"({"name": "ItemAtlas", "sheet": "items.png", "sprites": {"key": {"rect": [0, 0, 2, 2]}}})");
    LWAtlasManager::SP().LoadAtlas(Launch::kItemAtlas);
    // Asks the manager on each call instead of holding on to a sprite, so it sees whichever atlas
    // is registered now. The value -1 means the sprite is not there.
    auto width = [] {
        auto sprite = LWAtlasManager::SP().GetSprite("key");
        return sprite ? int(sprite->rect.width) : -1;
    };
    ASSERT_EQ(width(), 2);

    // Only the width of the rect changes, from 2 to 1, which tells the new atlas from the old one.
    Write("Resources/SpriteAtlas/ItemAtlas.json",
          R"({"name": "ItemAtlas", "sheet": "items.png", "sprites": {"key": {"rect": [0, 0, 1, 2]}}})");
    Changed(atlas, ReloadItemAtlas);
    EXPECT_EQ(width(), 1);

    // The text breaks off after "sheet", so it cannot be parsed.
    Write("Resources/SpriteAtlas/ItemAtlas.json", R"({"name": "ItemAtlas", "sheet": )");
    Changed(atlas, ReloadItemAtlas);
    EXPECT_EQ(width(), 1);  // the registered one stays
    EXPECT_TRUE(log.Contains("ItemAtlas.json"));  // and the loader said why
}

TEST_F(LWLiveReloadTest, TheLevelInPlayIsEnteredAgainAsTheSameLevel) {
    LevelManager& levels = LevelManager::SP();
    levels.CreateLevel("s1");
    ASSERT_TRUE(levels.CurLevelVo());
    // Same ID with Order 5 in place of 0, so a record kept from before the reload would show.
    Write("Resources/Configs/LevelCfg.json", R"([{"ID": "s1", "Path": "s1", "Order": 5}])");
    Changed((dir / "Resources/Configs/LevelCfg.json").string(), ReloadChangedTables);

    ReloadScene("s1");
    ASSERT_TRUE(levels.CurLevelVo());
    EXPECT_EQ(levels.CurLevelVo()->ID, "s1");
    EXPECT_EQ(levels.CurLevelVo()->Order, 5);  // with its record read afresh

    // Another scene, or a level the table lost, is loaded by its name.
    for (const char* scene : {"WatchRoom", "s1"}) {
        if (std::string(scene) == "s1") LevelVoCfgMgr::SP().Reload(R"([{"ID": "s2", "Path": "s2"}])");
        // Clears the request left by the earlier reload, so a pending load can only come from the
        // call below.
        engine::SceneManager::Reset();
        ReloadScene(scene);
        EXPECT_TRUE(engine::SceneManager::HasPendingLoad()) << scene;
    }
    // TearDown does not touch the level manager, so the current level would otherwise leak into
    // the next test.
    levels.ForgetCurLevel();
}

}  // namespace
