// Init of each table template on any text: never a crash, an escape or a table that
// disagrees with its own lookups.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "support/CfgTableRows.h"

using namespace lockwyn_test;

namespace {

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
