/*
 * Feeds small inline JSON arrays to the table managers and checks what their lookups give back.
 * Rows go in through Init and come out by key through GetConfig or GetGroup, in key order through
 * ItemTable, or in the order of a separately sorted list. A successful Init has to come before
 * those reads, because the pointers they return are mostly used at once; that is why it stands in
 * ASSERT_TRUE. Other cases cover refused loads, the language fallback of texts and the
 * independence of cloned records.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/data/tables/AchievementVoCfgMgr.h"
#include "game/data/tables/AnswerVoCfgMgr.h"
#include "game/data/tables/BagItemVoCfgMgr.h"
#include "game/data/tables/LevelImgVoCfgMgr.h"
#include "game/data/tables/LevelVoCfgMgr.h"
#include "game/data/tables/TipVoCfgMgr.h"

using namespace lockwyn;

namespace {

// Turns each record into a string, keeping the list order, so one comparison covers a whole
// ordering and a failure prints both sequences. The projection's result must convert to
// std::string, hence std::to_string for integer IDs.
template <class TList, class TProj>
std::vector<std::string> Ids(const TList& list, TProj id) {
    std::vector<std::string> out;
    for (const auto& vo : list) out.push_back(id(vo));
    return out;
}

}  // namespace

// The rows come in neither key order nor Order sequence, so a list left in file order would fail.
// By Order, s1 (0) comes first, s2 and s3 (1 each) share the middle, and s10 (9) is last.
TEST(ConfigTablesTest, LevelsAreKeyedByTextAndListedByOrder) {
    LevelVoCfgMgr mgr;
    ASSERT_TRUE(mgr.Init(R"([
        {"ID": "s2", "Path": "s2", "Order": 1, "AnswerID": 2, "NextID": "s3", "Img": "lv2"},
        {"ID": "s10", "Path": "s10", "Order": 9, "AnswerID": 10},
        {"ID": "s1", "Path": "s1", "Order": 0, "AnswerID": 1, "NextID": "s2", "LockType": 0, "Img": "lv1"},
        {"ID": "s3", "Path": "s3", "Order": 1, "AnswerID": 3, "LockType": 2}])"));
    // The key order is the text order ("s10" before "s2"); the list goes by Order.
    std::vector<std::string> keys;
    for (const auto& [key, vo] : mgr.ItemTable()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"s1", "s10", "s2", "s3"}));
    const auto& list = mgr.LevelVoLists;
    // Must stop the test on a mismatch: front(), back() and the indexes 1 and 2 below are
    // undefined on a shorter list.
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list.front().ID, "s1");
    EXPECT_EQ(list.back().ID, "s10");
    // Equal Order: both listed, in either order.
    std::vector<std::string> middle{list[1].ID, list[2].ID};
    std::sort(middle.begin(), middle.end());
    EXPECT_EQ(middle, (std::vector<std::string>{"s2", "s3"}));

    const LevelVo* s1 = mgr.GetConfig("s1");
    ASSERT_NE(s1, nullptr);
    EXPECT_EQ(s1->NextID, "s2");
    EXPECT_EQ(s1->Img, "lv1");
    EXPECT_EQ(mgr.GetConfig("s10")->NextID, "");  // absent member: empty
    EXPECT_EQ(mgr.GetConfig("s3")->LockType, 2);
    EXPECT_EQ(mgr.GetConfig("s4"), nullptr);

    LevelVo copy = s1->Clone();
    copy.NextID = "s9";
    EXPECT_EQ(mgr.GetConfig("s1")->NextID, "s2");
}

TEST(ConfigTablesTest, AFailedInitLeavesTheSortedListAsItWas) {
    engine::LogCapture log;
    LevelVoCfgMgr mgr;
    // No text at all is a failed load, but it doesn't count as loaded: the same manager accepts
    // rows in the next Init.
    EXPECT_FALSE(mgr.Init(std::nullopt));
    EXPECT_TRUE(mgr.LevelVoLists.empty());
    ASSERT_TRUE(mgr.Init(R"([{"ID": "s1", "Order": 0}])"));
    // These rows are valid, yet they are refused as a whole: s2 neither replaces s1 nor joins it
    // in the list.
    EXPECT_FALSE(mgr.Init(R"([{"ID": "s2", "Order": 1}])"));  // already loaded
    EXPECT_EQ(Ids(mgr.LevelVoLists, [](const LevelVo& v) { return v.ID; }), std::vector<std::string>{"s1"});
    EXPECT_TRUE(log.Contains("[ERROR] Failed to init TabManager:LevelVoCfgMgr, already inited"));

    // A row with a mistyped field names the table, the row and the field.
    LevelVoCfgMgr bad;
    EXPECT_FALSE(bad.Init(R"([{"ID": "s1"}, {"ID": "s2", "Order": "one"}])"));
    EXPECT_TRUE(log.Contains("LevelVoCfgMgr, line:1, at /1/Order")) << log.Text();
    EXPECT_TRUE(bad.LevelVoLists.empty());
}

TEST(ConfigTablesTest, AchievementsAndLevelImagesKeepTheirSortedLists) {
    AchievementVoCfgMgr achievements;
    ASSERT_TRUE(achievements.Init(R"([{"ID": 3, "Path": "Ach/3"}, {"ID": 1, "Path": "Ach/1"}, {"ID": 2}])"));
    EXPECT_EQ(Ids(achievements.AchievementVoLists, [](const AchievementVo& v) { return std::to_string(v.ID); }),
              (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(achievements.GetConfig(3)->Path, "Ach/3");

    LevelImgVoCfgMgr images;
    ASSERT_TRUE(images.Init(R"([{"ID": "s1", "Order": 5, "ItemImg": "a"}, {"ID": "s2", "Order": 2, "ItemImg": "b"}])"));
    // Sorted by Order, not by ID: s2 has 2 and s1 has 5, so s2 comes first.
    EXPECT_EQ(Ids(images.LevelVoLists, [](const LevelImgVo& v) { return v.ID; }), (std::vector<std::string>{"s2", "s1"}));
    EXPECT_EQ(images.GetConfig("s1")->Clone().ItemImg, "a");
}

TEST(ConfigTablesTest, AnswerPagesAreGroupedInRowOrder) {
    AnswerVoCfgMgr mgr;
    ASSERT_TRUE(mgr.Init(R"([
        {"LevelID": 2, "TipImg": "p2a", "LangTxt": {"en": "a"}},
        {"LevelID": 1, "TipImg": "p1", "LangTxt": {"en": "one"}},
        {"LevelID": 2, "TipImg": "p2b", "LangTxt": {"en": "b"}}])"));
    // Rows may share a LevelID, so a lookup gives a group. Level 2 has rows 0 and 2, which stay in
    // file order although level 1's row lies between them.
    const auto* pages = mgr.GetGroup(2);
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(Ids(*pages, [](const AnswerVo& v) { return v.TipImg; }), (std::vector<std::string>{"p2a", "p2b"}));
    // Groups are ordered by key, not by first appearance: the file starts with level 2.
    EXPECT_EQ(mgr.ItemTable().begin()->first, 1);
    // An unknown level gives null, not an empty group, so callers must check before they iterate.
    EXPECT_EQ(mgr.GetGroup(3), nullptr);
}

TEST(ConfigTablesTest, TextsFallBackToEnglish) {
    TipVoCfgMgr tips;
    ASSERT_TRUE(tips.Init(R"([{"LevelID": 1, "LangTxt": {"en": "Look under the mat.", "zh-hk": "看看地墊下面。"}},
                              {"LevelID": 2, "LangTxt": {"zh-cn": "没有英文"}}])"));
    const TipVo& tip = *tips.GetConfig(1);
    struct Case {
        const char* lang;
        const char* text;
    } cases[] = {{"zh-hk", "看看地墊下面。"}, {"en", "Look under the mat."}, {"fr", "Look under the mat."},
                 {"zh-cn", "Look under the mat."}, {"", "Look under the mat."}};
    // The zh-cn case gets English even though zh-hk text exists: one Chinese variant doesn't stand
    // in for the other.
    for (const Case& c : cases) EXPECT_EQ(tip.GetLang(c.lang), c.text) << c.lang;
    // No "en" entry is a content error; the lookup still answers, with nothing.
    EXPECT_EQ(tips.GetConfig(2)->GetLang("jp"), "");

    // Filled by hand, without a manager: GetLang needs nothing but the record's own LangTxt.
    AnswerVo page;
    page.LangTxt = {{"en", "Turn the key."}, {"ko", "열쇠를 돌리세요."}};
    EXPECT_EQ(page.GetLang("ko"), "열쇠를 돌리세요.");
    EXPECT_EQ(page.GetLang("jp"), "Turn the key.");
}

TEST(ConfigTablesTest, BagItemCloneOwnsItsArrays) {
    BagItemVoCfgMgr mgr;
    ASSERT_TRUE(mgr.Init(R"([
        {"ID": 1, "IconUrl": "key", "UseTarget": ["Door", "Box"], "Triggers": ["Glow"], "IsPile": true, "NumPile": 3,
         "IsCanCombine": true, "CombineItemID": 7, "IsZJ": false, "goSprite": "Items/key", "CustomPrefab": "Drag/Key"},
        {"ID": 2, "IconUrl": "rope"}])"));
    // A reference into the table, so the later checks on stored see the table's own record.
    const BagItemVo& stored = *mgr.GetConfig(1);
    BagItemVo clone = stored.Clone();
    EXPECT_EQ(clone.UseTarget, stored.UseTarget);
    EXPECT_EQ(clone.Triggers, stored.Triggers);
    EXPECT_EQ(clone.NumPile, 3);
    EXPECT_EQ(clone.CombineItemID, 7);
    EXPECT_EQ(clone.CustomPrefab, "Drag/Key");
    // One array grows and the other is emptied. If the clone shared them, stored would show
    // "Window" and lose "Glow".
    clone.UseTarget.push_back("Window");
    clone.Triggers.clear();
    EXPECT_EQ(stored.UseTarget, (std::vector<std::string>{"Door", "Box"}));
    EXPECT_EQ(stored.Triggers, std::vector<std::string>{"Glow"});

    BagItemVo bare = mgr.GetConfig(2)->Clone();
    EXPECT_TRUE(bare.UseTarget.empty());
    EXPECT_TRUE(bare.Triggers.empty());
    EXPECT_TRUE(bare.CustomPrefab.empty());
}
