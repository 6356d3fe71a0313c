/*
 * Runs CheckGameTables over three asset folders and compares the reported errors with what each
 * should give. The Check helper switches the resource root, empties the cache and returns the
 * report. The shipped tables must give no errors, and they are then loaded through their managers
 * to verify the chain of levels, tips and answer pages. A broken fixture must give exactly the
 * listed errors, and a folder without tables must give one error for each.
 */
#include "game/data/GameTablesCheck.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/resource/Resources.h"
#include "engine/resource/TextAsset.h"
#include "game/data/tables/AnswerVoCfgMgr.h"
#include "game/data/tables/LevelVoCfgMgr.h"
#include "game/data/tables/TipVoCfgMgr.h"

using namespace lockwyn;

namespace {

class GameTablesCheckTest : public ::testing::Test {
protected:
    void SetUp() override { m_OldRoot = engine::Resources::Root(); }
    void TearDown() override {
        engine::Resources::UnloadAll();
        engine::Resources::SetRoot(m_OldRoot);
    }
    // Leaves the root on the checked folder after it returns; the shipped-tables test depends on
    // that when it loads the Configs/ texts itself.
    static engine::ContentReport Check(const std::string& assets) {
        engine::Resources::SetRoot(assets);
        // The folders use the same relative table paths, so a table cached from one could
        // otherwise be read as another's.
        engine::Resources::UnloadAll();
        engine::ContentReport report;
        CheckGameTables(assets, report);
        return report;
    }
    std::string m_OldRoot;
};

}  // namespace

TEST_F(GameTablesCheckTest, TheShippedTablesPassAndCoverTheChapter) {
    const engine::ContentReport report = Check(LOCKWYN_ASSETS_DIR);
    // Reports each error as a failure of its own, so one run shows them all instead of a bare
    // count.
    for (const auto& e : report.errors) ADD_FAILURE() << e.ToString();
    EXPECT_EQ(report.filesChecked, 7);

    // Loaded as the game loads them: ten chained levels, each with a tip and answer pages in
    // all five languages.
    LevelVoCfgMgr levels;
    TipVoCfgMgr tips;
    AnswerVoCfgMgr answers;
    // The view points into the loaded asset's text, so nothing may unload that asset until Init
    // has read it.
    auto text = [](const char* path) {
        return std::optional<std::string_view>(engine::Resources::Load<engine::TextAsset>(path)->text());
    };
    ASSERT_TRUE(levels.Init(text("Configs/LevelCfg")));
    ASSERT_TRUE(tips.Init(text("Configs/TipCfg")));
    ASSERT_TRUE(answers.Init(text("Configs/AnswerCfg")));
    ASSERT_EQ(levels.LevelVoLists.size(), 10u);
    const std::set<std::string> languages = {"en", "zh-cn", "zh-hk", "jp", "ko"};
    // An entry with empty text is left out, so a language that is present but blank counts as
    // missing.
    auto languagesOf = [](const LangTxtMap& texts) {
        std::set<std::string> out;
        for (const auto& [lang, txt] : texts)
            if (!txt.empty()) out.insert(lang);
        return out;
    };
    // The list is sorted by Order, so matching IDs to positions checks Order too. For i = 0 the
    // level is s1 with AnswerID 1 and NextID s2; for i = 9 it is s10 with an empty NextID, which
    // ends the chain.
    for (std::size_t i = 0; i < levels.LevelVoLists.size(); ++i) {
        const LevelVo& level = levels.LevelVoLists[i];
        const std::string id = "s" + std::to_string(i + 1);
        EXPECT_EQ(level.ID, id);
        EXPECT_EQ(level.Path, id);
        EXPECT_EQ(level.AnswerID, static_cast<int>(i) + 1);
        EXPECT_EQ(level.NextID, i + 1 < 10 ? "s" + std::to_string(i + 2) : "");
        EXPECT_EQ(level.LockType, 0);
        ASSERT_NE(tips.GetConfig(level.AnswerID), nullptr) << id;
        EXPECT_EQ(languagesOf(tips.GetConfig(level.AnswerID)->LangTxt), languages) << id;
        const auto* pages = answers.GetGroup(level.AnswerID);
        ASSERT_NE(pages, nullptr) << id;
        // Levels s1 to s5 have one answer page each, s6 to s10 three.
        EXPECT_EQ(pages->size(), i < 5 ? 1u : 3u) << id;
        for (const AnswerVo& page : *pages) EXPECT_EQ(languagesOf(page.LangTxt), languages) << id;
    }
}

TEST_F(GameTablesCheckTest, EachBrokenRowIsReportedWithFileRowAndField) {
    const engine::ContentReport report = Check(LOCKWYN_TEST_DATA_DIR "/game/tables/Broken");
    // A set, so the order of the reports doesn't matter and repeated ones count once.
    std::set<std::string> found;
    for (const auto& e : report.errors) {
        // Cuts off the folder part, which differs between machines. The 18 below is the length of
        // "Resources/Configs/", so an error at /1/Order in LevelCfg.json becomes "LevelCfg.json
        // /1/Order".
        const std::size_t configs = e.file.find("Resources/Configs/");
        ASSERT_NE(configs, std::string::npos) << e.ToString();
        // "<table>.json at /<row>/<field>"
        found.insert(e.file.substr(configs + 18) + " " + e.path);
        EXPECT_NE(e.message.find("table Configs/"), std::string::npos) << e.ToString();
    }
    const std::set<std::string> expected = {
        "LevelCfg.json /1/Order",              // mistyped
        "LevelCfg.json /2/Path",               // missing
        "LevelCfg.json /3/Oder",               // a field the record doesn't have
        "LevelCfg.json /3/Order",              // ... so Order is missing
        "LevelCfg.json /4/ID",                 // key taken by row 0
        "LevelCfg.json /4/AnswerID",           // no tip or answer 7
        "LevelCfg.json /5/NextID",             // no level s9
        "LevelCfg.json /0/NextID",             // s2 didn't load
        "TipCfg.json /0/LangTxt",              // no "en"
        "BagItemCfg.json /0/CombineItemID",    // no recipe 5
        "BagItemCfg.json /1/NumPile",          // stacks without a limit
        "BagItemCombineCfg.json /0/ItemID",    // no item 3
        "BagItemCombineCfg.json /0/Items/1",   // no item 4
        "BagItemCombineCfg.json /0/ItemNums",  // one count for two items
        "LevelImgCfg.json /1/ID",              // no level s7
        "LevelCfg.json /5/ID",                 // s5 has no level image
        "AnswerCfg.json /0/LangTxt",           // only "en"
        // The fixture has no pictures at all: every one a table names is missing.
        "BagItemCfg.json ",  // no item atlas
        "AchievementCfg.json /0/Path",
        "AnswerCfg.json /0/TipImg",
        "LevelCfg.json /0/Img",
        "LevelCfg.json /4/Img",
        "LevelCfg.json /5/Img",
        "LevelImgCfg.json /0/ItemImg",
        "LevelImgCfg.json /1/ItemImg",
    };
    // Equality works both ways: an error that goes missing fails the test, and so does an extra
    // one. Rows count from 0, and an entry ending in a space has no path because it concerns the
    // whole table.
    EXPECT_EQ(found, expected);
}

TEST_F(GameTablesCheckTest, AMissingTableIsReported) {
    const engine::ContentReport report = Check(LOCKWYN_TEST_DATA_DIR "/game/none");
    // The check goes on after the first missing table and adds no follow-on errors about
    // references between tables. A missing table doesn't count as a checked file.
    EXPECT_EQ(report.errors.size(), 7u);
    EXPECT_EQ(report.filesChecked, 0);
    EXPECT_NE(report.errors.front().message.find("Configs/BagItemCfg is missing"), std::string::npos);
}
