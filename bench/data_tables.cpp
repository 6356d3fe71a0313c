// Loading a 1,000-row one-key table (parse, read each record through its description, key it)
// against parsing the same text with nlohmann-json alone. Goal: at most 1.3x the parse.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "framework/data/CCfg1KeyMgrTemplate.h"

namespace {

// Shaped like the game's item records: many fields of every kind.
struct ItemRow : Jova::ITabItemWith1Key<int> {
    int ID = 0;
    std::string IconUrl;
    bool IsUse = false;
    std::vector<std::string> UseTarget;
    bool IsShow = false;
    std::string ShowUrl;
    bool IsCanCombine = false;
    int CombineItemID = 0;
    bool IsPile = false;
    int NumPile = 0;
    std::string Sound;
    std::string CustomPrefab;
    std::vector<std::string> Triggers;
    std::map<std::string, std::string> LangTxt;

    // The table's key is the ID; TableText gives each row a different one, so no two rows compete
    // for a key.
    int GetKey1() const override { return ID; }
    // Binds each JSON name to its member. The names must stay the same as the keys TableText
    // writes, or the benchmark no longer reads whole records.
    static void describe(engine::TypeBuilder<ItemRow>& b) {
        b.Field("ID", &ItemRow::ID)
            .Field("IconUrl", &ItemRow::IconUrl)
            .Field("IsUse", &ItemRow::IsUse)
            .Field("UseTarget", &ItemRow::UseTarget)
            .Field("IsShow", &ItemRow::IsShow)
            .Field("ShowUrl", &ItemRow::ShowUrl)
            .Field("IsCanCombine", &ItemRow::IsCanCombine)
            .Field("CombineItemID", &ItemRow::CombineItemID)
            .Field("IsPile", &ItemRow::IsPile)
            .Field("NumPile", &ItemRow::NumPile)
            .Field("Sound", &ItemRow::Sound)
            .Field("CustomPrefab", &ItemRow::CustomPrefab)
            .Field("Triggers", &ItemRow::Triggers)
            .Field("LangTxt", &ItemRow::LangTxt);
    }
};

// Passes itself as the first template argument, so the base template knows the concrete table
// type.
class ItemCfgMgr : public Jova::CCfg1KeyMgrTemplate<ItemCfgMgr, int, ItemRow> {};

// Builds a JSON array of `rows` records whose values depend only on the row index. Row 3 gets ID
// 1003, IsCanCombine true (3 % 3 is 0) and CombineItemID 1; row 4 gets 1004, false and 1.
std::string TableText(int rows) {
    std::string t = "[\n";
    for (int i = 0; i < rows; ++i) {
        const std::string n = std::to_string(i);
        t += "  {\"ID\": " + std::to_string(1000 + i) + ", \"IconUrl\": \"item_icon_" + n +
             "\", \"IsUse\": true, \"UseTarget\": [\"Door" + n + "\", \"Drawer" + n +
             "\"], \"IsShow\": false, \"ShowUrl\": \"\", \"IsCanCombine\": " + (i % 3 ? "false" : "true") +
             ", \"CombineItemID\": " + std::to_string(i / 3) + ", \"IsPile\": true, \"NumPile\": 5, \"Sound\": \"pick\", "
             "\"CustomPrefab\": \"Prefabs/Drag" + n + "\", \"Triggers\": [\"Trigger" + n +
             "\"], \"LangTxt\": {\"en\": \"Key number " + n + "\", \"zh-cn\": \"钥匙 " + n + "\"}}";
        // JSON allows no comma after the last element, so the final row gets only a line break.
        t += i + 1 < rows ? ",\n" : "\n";
    }
    return t + "]\n";
}

// The text is built on the first call and kept, so the three benchmarks read the very same bytes.
const std::string& Text() {
    static const std::string text = TableText(1000);
    return text;
}

void BM_TableLoad_1000Rows(benchmark::State& state) {
    for (auto _ : state) {
        // A new table for each iteration makes every Init start from empty; building and
        // destroying the table count in the time.
        ItemCfgMgr table;
        if (!table.Init(Text())) state.SkipWithError("load failed");
        benchmark::DoNotOptimize(table.ItemTable().size());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(Text().size()));
}

// The baseline for the table load: the same text becomes a generic JSON tree, with no records or
// keys made. Freeing the tree is timed too, as j dies at the end of each iteration.
void BM_NlohmannParse_1000Rows(benchmark::State& state) {
    for (auto _ : state) {
        auto j = nlohmann::json::parse(Text());
        benchmark::DoNotOptimize(j.size());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(Text().size()));
}

// ordered_json keeps object members in the order of the text, where the default json type sorts
// them by name, so this shows what the choice of object container does to the parse time.
void BM_NlohmannOrderedParse_1000Rows(benchmark::State& state) {
    for (auto _ : state) {
        auto j = nlohmann::ordered_json::parse(Text());
        benchmark::DoNotOptimize(j.size());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(Text().size()));
}

BENCHMARK(BM_TableLoad_1000Rows)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NlohmannParse_1000Rows)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NlohmannOrderedParse_1000Rows)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
