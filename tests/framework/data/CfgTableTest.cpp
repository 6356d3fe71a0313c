/*
 * Tests four table templates that load JSON records: one key, grouped rows, two keys and a plain
 * list. A typed suite runs the shared rules of Init on each of them: absent text, a second load,
 * an empty array, bad text with its position, comments and a byte order mark. The tests after it
 * cover what differs, namely how records are found, how they are ordered and what a repeated key
 * does. Failures are checked through the return value, the captured log and the rows left in the
 * table.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "support/CfgTableRows.h"

using namespace lockwyn_test;

namespace {

// The IDs are distinct and out of order, so each of the four templates ends up with three entries.
constexpr const char* kThreeRows = R"([
  {"ID": 3, "Name": "c"},
  {"ID": 1, "Name": "a"},
  {"ID": 2, "Name": "b"}
])";

// Counts how often the text occurs. With a line break as the text this gives the number of logged
// lines.
int CountLines(const engine::LogCapture& cap, std::string_view needle) {
    int n = 0;
    for (std::size_t at = cap.Text().find(needle); at != std::string::npos; at = cap.Text().find(needle, at + 1)) ++n;
    return n;
}

}  // namespace

// ---- what every template shares ----

template <class TManager>
class CfgTableInit : public ::testing::Test {
protected:
    TManager table;
    // Taken from the manager type, so one expected message fits each template.
    std::string name = Jova::CfgTable::ManagerName<TManager>();
    // Counts top-level entries. For the grouped and two-key tables that is the number of first
    // keys, not of rows.
    std::size_t Entries() const { return table.ItemTable().size(); }
};

using AllTemplates = ::testing::Types<OneKeyCfgMgr, GroupCfgMgr, TwoKeyCfgMgr, ListCfgMgr>;
TYPED_TEST_SUITE(CfgTableInit, AllTemplates);

TYPED_TEST(CfgTableInit, AbsentTextIsReportedAndLeavesTheTableEmpty) {
    engine::LogCapture cap;
    // Members are reached through this-> because the fixture is a template and its members are not
    // looked up otherwise.
    EXPECT_FALSE(this->table.Init(std::nullopt));
    EXPECT_EQ(this->Entries(), 0u);
    EXPECT_EQ(cap.Text(), "[ERROR] Failed to init TabManager:" + this->name + ", text is null\n");
    // The text starts with [ERROR], yet the message is expected at Info level.
    EXPECT_EQ(cap.Count(engine::LogLevel::Info), 1);
}

TYPED_TEST(CfgTableInit, SecondLoadIsRefusedAndKeepsTheFirstContent) {
    ASSERT_TRUE(this->table.Init(kThreeRows));
    engine::LogCapture cap;
    // The refused text is valid, so the refusal comes from the rows already held and not from the
    // content.
    EXPECT_FALSE(this->table.Init(R"([{"ID": 9, "Name": "z"}])"));
    EXPECT_EQ(cap.Text(), "[ERROR] Failed to init TabManager:" + this->name + ", already inited\n");
    EXPECT_EQ(this->Entries(), 3u);
}

TYPED_TEST(CfgTableInit, EmptyArrayLoadsAndDoesNotCountAsLoaded) {
    engine::LogCapture cap;
    EXPECT_TRUE(this->table.Init("[]"));
    EXPECT_EQ(this->Entries(), 0u);
    // An empty array succeeds but leaves no rows, and a table without rows still accepts a load.
    EXPECT_TRUE(this->table.Init(kThreeRows));
    EXPECT_EQ(this->Entries(), 3u);
    EXPECT_EQ(cap.Text(), "");
}

// A bad text ends in false and one line naming the manager, the reason and where it is;
// nothing escapes and the table stays empty, so a later good text still loads.
TYPED_TEST(CfgTableInit, BadTextIsReportedWithItsPosition) {
    // where and reason are fragments looked for in the one logged line. Broken JSON is placed by
    // text line and column, counted from 1; a bad record is placed by its index, counted from 0,
    // and the path to the value. 4294967296 is 2 to the power of 32 and does not fit in an int,
    // while 3e90 is a floating-point number and so not an integer at all.
    const struct { const char* text; const char* where; const char* reason; } cases[] = {
        {"[\n  {\"ID\": 1, \"Name\": \"a\"},\n  {\"ID\": 2 \"Name\": \"b\"}\n]", "invalid JSON at line 3, column", "syntax error"},
        {"[{\"ID\": 1}", "invalid JSON at line 1", "unexpected end of input"},
        {"", "invalid JSON at line 1, column 1", "unexpected end of input"},
        {"{\"ID\": 1}", "must be a JSON array of records", "found an object"},
        {"[{\"ID\": 1, \"Name\": \"a\"}, 7]", "line:1, at /1", "expected an object"},
        {"[{\"ID\": 1}, {\"ID\": \"two\"}]", "line:1, at /1/ID", "expected an integer"},
        {"[{\"ID\": 1, \"Nums\": [1, \"x\"]}]", "line:0, at /0/Nums/1", "expected an integer"},
        {"[{\"ID\": 4294967296}]", "line:0, at /0/ID", "out of range"},
        {"[\n {\"ID\": 1e999}]", "invalid JSON at line 2, column", "number overflow"},
        {"[{\"ID\": 3e90}]", "line:0, at /0/ID", "expected an integer"},
    };
    // A value nested 100 000 deep (the ordered JSON type would copy it by recursion).
    const std::string deep = "[{\"ID\": 1, \"Nums\": " + std::string(100000, '[') + "}]";
    for (const auto& c : cases) {
        engine::LogCapture cap;
        EXPECT_FALSE(this->table.Init(c.text)) << c.text;
        // Some cases start with a good record. It must not stay behind when a later one fails.
        EXPECT_EQ(this->Entries(), 0u) << c.text;
        EXPECT_EQ(CountLines(cap, "\n"), 1) << cap.Text();
        EXPECT_TRUE(cap.Contains("[ERROR] Failed to init TabManager:" + this->name + ", ")) << cap.Text();
        EXPECT_TRUE(cap.Contains(c.where)) << cap.Text();
        EXPECT_TRUE(cap.Contains(c.reason)) << cap.Text();
    }
    {
        engine::LogCapture cap;
        EXPECT_FALSE(this->table.Init(deep));
        EXPECT_EQ(CountLines(cap, "\n"), 1) << cap.Text().substr(0, 300);
        // The text before the run of brackets takes 19 columns, so column 274 is its 255th
        // bracket. Together with the outer array and object, that one opens level 257. Parsing
        // stops there, long before the end of the text.
        EXPECT_TRUE(cap.Contains("invalid JSON at line 1, column 274: too deeply nested")) << cap.Text().substr(0, 300);
    }
    // The same table has just failed on each bad text and must still count as not loaded.
    EXPECT_TRUE(this->table.Init(kThreeRows));
}

TYPED_TEST(CfgTableInit, CommentsAndAByteOrderMarkAreAccepted) {
    // The first three bytes are the UTF-8 byte order mark. Both comment styles appear, one before
    // the first record and one after the last.
    EXPECT_TRUE(this->table.Init("\xEF\xBB\xBF[ // the first row\n {\"ID\": 1, \"Name\": \"a\"} /* end */ ]"));
    EXPECT_EQ(this->Entries(), 1u);
}

// ---- records ----

TEST(CfgTableRecords, EveryFieldTypeIsRead) {
    OneKeyCfgMgr table;
    // A negative key and non-ASCII text check that neither is changed on the way in.
    ASSERT_TRUE(table.Init(R"([{"ID": -7, "Name": "锁", "Flag": true, "Nums": [1, 2, 3],
                                "Names": ["x", "y"], "LangTxt": {"en": "Key", "zh-cn": "钥匙"}}])"));
    const Row* r = table.GetConfig(-7);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Name, "锁");
    EXPECT_TRUE(r->Flag);
    EXPECT_EQ(r->Nums, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(r->Names, (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(r->LangTxt, (std::map<std::string, std::string>{{"en", "Key"}, {"zh-cn", "钥匙"}}));
}

TEST(CfgTableRecords, MissingMembersKeepDefaultsAndExtraMembersAreSkipped) {
    OneKeyCfgMgr table;
    engine::LogCapture cap;
    // The lower-case "name" is an unknown member like the nested one. Both are skipped without a
    // log line, so Name keeps its default.
    ASSERT_TRUE(table.Init(R"([{"ID": 1, "Unknown": {"deep": [1, {"x": null}]}, "name": "wrong case"}])"));
    const Row* r = table.GetConfig(1);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Name, "");  // member names are case-sensitive
    EXPECT_FALSE(r->Flag);
    EXPECT_TRUE(r->Nums.empty());
    EXPECT_TRUE(r->Names.empty());
    EXPECT_TRUE(r->LangTxt.empty());
    EXPECT_EQ(cap.Text(), "");
}

// ---- one key ----

TEST(CfgTableOneKey, DuplicateKeyKeepsTheFirstRowAndGoesOn) {
    OneKeyCfgMgr table;
    engine::LogCapture cap;
    // The repeated key is logged with record index 1 and loading goes on: key 6 is still read and
    // Init returns true. The two-key table treats a repeat differently.
    EXPECT_TRUE(table.Init(R"([{"ID": 5, "Name": "first"}, {"ID": 5, "Name": "second"}, {"ID": 6, "Name": "after"}])"));
    EXPECT_EQ(cap.Text(), "[ERROR] Failed to init TabManager:OneKeyCfgMgr, multi key:5, line:1\n");
    ASSERT_EQ(table.ItemTable().size(), 2u);
    EXPECT_EQ(table.GetConfig(5)->Name, "first");
    EXPECT_EQ(table.GetConfig(6)->Name, "after");
}

TEST(CfgTableOneKey, LookupsHandOutTheTableRecordsAndMissQuietly) {
    OneKeyCfgMgr table;
    ASSERT_TRUE(table.Init(kThreeRows));
    engine::LogCapture cap;
    // Compares addresses: the lookup functions hand out the record inside the table, not a copy. A
    // miss gives null and logs nothing.
    EXPECT_EQ(table.GetConfig(2), &table.ItemTable().at(2));
    EXPECT_EQ(table.Item(2), table.GetConfig(2));
    EXPECT_EQ(table[2], table.GetConfig(2));
    EXPECT_TRUE(table.Has(3));
    EXPECT_EQ(table.GetConfig(4), nullptr);
    EXPECT_FALSE(table.Has(4));
    EXPECT_EQ(table[4], nullptr);
    EXPECT_EQ(cap.Text(), "");
}

TEST(CfgTableOneKey, KeysAreInAscendingOrder) {
    OneKeyCfgMgr ints;
    ASSERT_TRUE(ints.Init(R"([{"ID": 10}, {"ID": -1}, {"ID": 2}])"));
    std::vector<int> order;
    for (const auto& [key, row] : ints.ItemTable()) order.push_back(key);
    EXPECT_EQ(order, (std::vector<int>{-1, 2, 10}));

    TextKeyCfgMgr texts;
    ASSERT_TRUE(texts.Init(R"([{"ID": "s11"}, {"ID": "s2"}, {"ID": "S1"}, {"ID": "s1"}])"));
    std::vector<std::string> names;
    for (const auto& [key, row] : texts.ItemTable()) names.push_back(key);
    // Text keys compare character by character: "S" comes before "s", and "s11" before "s2"
    // because "1" is less than "2".
    EXPECT_EQ(names, (std::vector<std::string>{"S1", "s1", "s11", "s2"}));
    EXPECT_NE(texts.GetConfig("s11"), nullptr);
    EXPECT_EQ(texts.GetConfig("s3"), nullptr);
}

TEST(CfgTableOneKey, MessagesNameTheManagerOfAConcreteSingleton) {
    engine::LogCapture cap;
    // This is the shared instance. Loading absent text fails, so no rows stay in it for other
    // tests.
    EXPECT_FALSE(TextKeyCfgMgr::SP().Init(std::nullopt));
    EXPECT_TRUE(cap.Contains("TabManager:TextKeyCfgMgr, text is null"));
    EXPECT_EQ(&TextKeyCfgMgr::SP(), &TextKeyCfgMgr::SP());
}

// The shape of the game's managers that keep a sorted copy: their own work runs only after
// the template's Init succeeded, also when called through the interface.
class OrderedCfgMgr : public Jova::CCfg1KeyMgrTemplate<OrderedCfgMgr, std::string, TextKeyRow> {
public:
    // Points into the table's own rows, so it is valid only while those rows stay in place.
    std::vector<const TextKeyRow*> ByOrder;
    bool Init(std::optional<std::string_view> text) override {
        // On failure the function returns here and leaves ByOrder as it was.
        if (!CCfg1KeyMgrTemplate::Init(text)) return false;
        ByOrder.clear();
        for (const auto& [key, row] : ItemTable()) ByOrder.push_back(&row);
        // std::sort does not keep the sequence of equal elements, so rows with the same Order may
        // come out either way.
        std::sort(ByOrder.begin(), ByOrder.end(), [](auto* a, auto* b) { return a->Order < b->Order; });
        return true;
    }
};

TEST(CfgTableOneKey, OverridingInitExtendsASuccessfulLoadOnly) {
    OrderedCfgMgr table;
    // Calls go through the interface to show that the overriding Init is the one that runs.
    Jova::IConfigManager& manager = table;
    engine::LogCapture cap;
    EXPECT_FALSE(manager.Init("[{\"ID\": \"s1\", \"Order\": \"x\"}]"));
    EXPECT_TRUE(table.ByOrder.empty());
    // Order 3, 1, 2 for a, b, c sorts to b, c, a, which differs from the key order.
    ASSERT_TRUE(manager.Init(R"([{"ID": "a", "Order": 3}, {"ID": "b", "Order": 1}, {"ID": "c", "Order": 2}])"));
    ASSERT_EQ(table.ByOrder.size(), 3u);
    EXPECT_EQ(table.ByOrder[0]->ID, "b");
    EXPECT_EQ(table.ByOrder[2]->ID, "a");
    EXPECT_EQ(table.ByOrder[0], table.GetConfig("b"));
}

// ---- group ----

TEST(CfgTableGroup, GroupsAscendAndKeepRowOrder) {
    GroupCfgMgr table;
    ASSERT_TRUE(table.Init(R"([{"ID": 2, "Name": "p1"}, {"ID": 1, "Name": "q1"}, {"ID": 2, "Name": "p2"},
                               {"ID": 2, "Name": "p1"}, {"ID": 1, "Name": "q2"}])"));
    std::vector<std::string> walk;
    for (const auto& [key, rows] : table.ItemTable())
        for (const Row& r : rows) walk.push_back(std::to_string(key) + r.Name);
    // Keys ascend, while rows within a group keep their place in the text. The second "p1" row is
    // kept, since a group does not reject repeats.
    EXPECT_EQ(walk, (std::vector<std::string>{"1q1", "1q2", "2p1", "2p2", "2p1"}));
    EXPECT_EQ(table.GetGroup(2), &table.ItemTable().at(2));
    EXPECT_EQ(table[1]->size(), 2u);
    EXPECT_EQ(table.GetGroup(3), nullptr);
}

// ---- two keys ----

TEST(CfgTableTwoKey, DuplicatePairStopsTheLoadKeepingEarlierRows) {
    TwoKeyCfgMgr table;
    engine::LogCapture cap;
    // Records 0 to 2 are stored and record 3 repeats the pair (1, a), so Init returns false there
    // and record 4 is not stored. The earlier rows stay, unlike after a text that cannot be read.
    EXPECT_FALSE(table.Init(R"([{"ID": 1, "Name": "a"}, {"ID": 1, "Name": "b"}, {"ID": 2, "Name": "a"},
                                {"ID": 1, "Name": "a", "Flag": true}, {"ID": 3, "Name": "after"}])"));
    EXPECT_EQ(cap.Text(), "[ERROR] Failed to init TabManager:TwoKeyCfgMgr, multi key1:1, key2:a, line:3\n");
    EXPECT_TRUE(table.Has(1, "a"));
    EXPECT_FALSE(table.GetConfig(1, "a")->Flag);
    EXPECT_TRUE(table.Has(1, "b"));
    EXPECT_TRUE(table.Has(2, "a"));
    EXPECT_FALSE(table.Has(3, "after"));
    // Two first keys, 1 and 2, although three rows were stored.
    EXPECT_EQ(table.ItemTable().size(), 2u);
}

TEST(CfgTableTwoKey, LookupsByOneAndTwoKeys) {
    TwoKeyCfgMgr table;
    ASSERT_TRUE(table.Init(R"([{"ID": 1, "Name": "b"}, {"ID": 1, "Name": "a"}, {"ID": 2, "Name": "a"}])"));
    // With one key the result is the inner map, which is sorted by the second key whatever the
    // order in the text.
    const auto* group = table.GetGroup(1);
    ASSERT_NE(group, nullptr);
    std::vector<std::string> inner;
    for (const auto& [key2, row] : *group) inner.push_back(key2);
    EXPECT_EQ(inner, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(table.Item(1, "b"), &group->at("b"));
    EXPECT_EQ(table[2], table.GetGroup(2));
    EXPECT_EQ(table.GetConfig(1, "c"), nullptr);
    // An unknown first key gives null just as an unknown second key does, so callers need no check
    // of the group beforehand.
    EXPECT_EQ(table.GetConfig(9, "a"), nullptr);
    EXPECT_EQ(table.GetGroup(9), nullptr);
    EXPECT_FALSE(table.Has(9, "a"));
}

// ---- list ----

TEST(CfgTableList, KeepsEveryRowInOrder) {
    ListCfgMgr table;
    ASSERT_TRUE(table.Init(R"([{"ID": 2}, {"ID": 1}, {"ID": 2}])"));
    ASSERT_EQ(table.ItemTable().size(), 3u);
    // The argument is a position and not an ID: position 0 holds the row with ID 2.
    EXPECT_EQ(table.Item(0).ID, 2);
    EXPECT_EQ(table[1].ID, 1);
    EXPECT_EQ(&table.Item(2), &table.ItemTable()[2]);
    // Items are returned by reference, which cannot express a miss, so a position past the end
    // throws where the keyed tables return null.
    EXPECT_THROW(table.Item(3), std::out_of_range);
}
