// Init of each table template on any text: never a crash, an escape or a table that
// disagrees with its own lookups.
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "framework/data/CCfg1GroupMgrTemplate.h"
#include "framework/data/CCfg1KeyMgrTemplate.h"
#include "framework/data/CCfg2KeyMgrTemplate.h"
#include "framework/data/CCfgListMgrTemplate.h"

namespace {

struct Row : Jova::ITabItemWith2Key<int, std::string> {
    int ID = 0;
    std::string Name;
    bool Flag = false;
    std::vector<int> Nums;
    std::vector<std::string> Names;
    std::map<std::string, std::string> LangTxt;

    int GetKey1() const override { return ID; }
    std::string GetKey2() const override { return Name; }
    static void describe(engine::TypeBuilder<Row>& b) {
        b.Field("ID", &Row::ID)
            .Field("Name", &Row::Name)
            .Field("Flag", &Row::Flag)
            .Field("Nums", &Row::Nums)
            .Field("Names", &Row::Names)
            .Field("LangTxt", &Row::LangTxt);
    }
};

struct TextKeyRow : Jova::ITabItemWith1Key<std::string> {
    std::string ID;
    std::string GetKey1() const override { return ID; }
    static void describe(engine::TypeBuilder<TextKeyRow>& b) { b.Field("ID", &TextKeyRow::ID); }
};

class OneKeyCfgMgr : public Jova::CCfg1KeyMgrTemplate<OneKeyCfgMgr, int, Row> {};
class TextKeyCfgMgr : public Jova::CCfg1KeyMgrTemplate<TextKeyCfgMgr, std::string, TextKeyRow> {};
class GroupCfgMgr : public Jova::CCfg1GroupMgrTemplate<GroupCfgMgr, int, Row> {};
class TwoKeyCfgMgr : public Jova::CCfg2KeyMgrTemplate<TwoKeyCfgMgr, int, std::string, Row> {};
class ListCfgMgr : public Jova::CCfgListMgrTemplate<ListCfgMgr, Row> {};

void Check(bool ok) {
    if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* raw, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(raw), size);

    OneKeyCfgMgr oneKey;
    if (oneKey.Init(text))
        for (const auto& [key, row] : oneKey.ItemTable()) Check(row.ID == key && oneKey.GetConfig(key) == &row);
    Check(!oneKey.Init(text) || oneKey.ItemTable().empty());

    TextKeyCfgMgr textKey;
    if (textKey.Init(text))
        for (const auto& [key, row] : textKey.ItemTable()) Check(row.ID == key && textKey.Has(key));

    GroupCfgMgr group;
    if (group.Init(text))
        for (const auto& [key, rows] : group.ItemTable()) {
            Check(!rows.empty());
            for (const Row& r : rows) Check(r.ID == key);
        }

    TwoKeyCfgMgr twoKey;
    twoKey.Init(text);  // false after a repeated pair, with the earlier rows kept
    for (const auto& [key1, inner] : twoKey.ItemTable())
        for (const auto& [key2, row] : inner) Check(twoKey.GetConfig(key1, key2) == &row && row.Name == key2);

    ListCfgMgr list;
    if (list.Init(text)) {
        std::size_t grouped = 0;
        for (const auto& [key, rows] : group.ItemTable()) grouped += rows.size();
        Check(grouped == list.ItemTable().size());
        Check(oneKey.ItemTable().size() <= list.ItemTable().size());
    }
    return 0;
}
