// Reload: a table read again while designing (live reload) takes a good text in place of its
// rows, and keeps its rows when the text fails to load.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "support/CfgTableRows.h"

using namespace lockwyn_test;

namespace {

constexpr const char* kReloadTwoRows = R"([{"ID": 1, "Name": "a"}, {"ID": 2, "Name": "b"}])";
constexpr const char* kReloadThreeRows = R"([{"ID": 7, "Name": "x"}, {"ID": 8, "Name": "y"}, {"ID": 9, "Name": "z"}])";

}  // namespace

template <class TManager>
class CfgTableReload : public ::testing::Test {
protected:
    TManager table;
    std::size_t Entries() const { return table.ItemTable().size(); }
};

using ReloadTemplates = ::testing::Types<OneKeyCfgMgr, GroupCfgMgr, TwoKeyCfgMgr, ListCfgMgr>;
TYPED_TEST_SUITE(CfgTableReload, ReloadTemplates);

TYPED_TEST(CfgTableReload, AGoodTextReplacesTheRows) {
    Jova::IConfigManager& manager = this->table;
    ASSERT_TRUE(manager.Init(kReloadTwoRows));
    engine::LogCapture cap;
    EXPECT_TRUE(manager.Reload(kReloadThreeRows));  // no "already inited"
    EXPECT_EQ(this->Entries(), 3u);
    EXPECT_EQ(cap.Text(), "");
    // Also the first load of a table that never loaded.
    TypeParam fresh;
    EXPECT_TRUE(fresh.Reload(kReloadTwoRows));
    EXPECT_EQ(fresh.ItemTable().size(), 2u);
}

TYPED_TEST(CfgTableReload, AFailedTextKeepsTheRowsAndSaysWhy) {
    ASSERT_TRUE(this->table.Init(kReloadTwoRows));
    const auto before = this->table.ItemTable();
    const char* bad[] = {"[{\"ID\": 1}, {\"ID\": \"two\"}]", "[{\"ID\": 1,]", "{}"};
    for (const char* text : bad) {
        engine::LogCapture cap;
        EXPECT_FALSE(this->table.Reload(text)) << text;
        EXPECT_TRUE(cap.Contains("[ERROR] Failed to init TabManager:")) << text;
        EXPECT_EQ(this->table.ItemTable().size(), before.size()) << text;
    }
    engine::LogCapture cap;
    EXPECT_FALSE(this->table.Reload(std::nullopt));  // the file went away
    EXPECT_EQ(this->Entries(), 2u);
    EXPECT_TRUE(this->table.Reload(kReloadThreeRows));  // and a good text after the bad ones
    EXPECT_EQ(this->Entries(), 3u);
}

namespace {

// A manager with a list of its own built on a successful Init, as the game's level table has.
class CountingCfgMgr : public Jova::CCfg1KeyMgrTemplate<CountingCfgMgr, std::string, TextKeyRow> {
public:
    std::vector<std::string> Ids;
    bool Init(std::optional<std::string_view> text) override {
        if (!CCfg1KeyMgrTemplate::Init(text)) return false;
        Ids.clear();
        for (const auto& [key, row] : ItemTable()) Ids.push_back(key);
        return true;
    }
};

}  // namespace

TEST(CfgTableReloadDerived, ReloadRunsTheManagersOwnInit) {
    CountingCfgMgr table;
    ASSERT_TRUE(table.Init(R"([{"ID": "s1"}, {"ID": "s2"}])"));
    const TextKeyRow* kept = table.GetConfig("s1");
    engine::LogCapture cap;
    EXPECT_FALSE(table.Reload(R"([{"ID": "s9", "Order": "x"}])"));
    EXPECT_EQ(table.Ids, (std::vector<std::string>{"s1", "s2"}));
    EXPECT_EQ(table.GetConfig("s1"), kept);  // the very rows came back
    EXPECT_TRUE(table.Reload(R"([{"ID": "s3"}])"));
    EXPECT_EQ(table.Ids, std::vector<std::string>{"s3"});
    EXPECT_FALSE(table.Has("s1"));
}
