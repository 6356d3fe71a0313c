#pragma once
// The text format shared by every configuration table: one JSON array whose elements are
// records, each a JSON object whose members are the record's fields (absent members keep
// their defaults, members naming no field are skipped). Records are read through the
// record's describe() table.
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/reflect/JsonCodec.h"

namespace Jova::CfgTable {

// Every problem of a table load is one line of this form, at the log's information level:
// "[ERROR] Failed to init TabManager:<manager>, <reason>".
void LogInitFailure(std::string_view manager, std::string_view reason);

// The manager's class name without its namespaces, for the messages.
std::string ClassName(const std::type_info& type);

template <class TManager>
const std::string& ManagerName() {
    static const std::string name = ClassName(typeid(TManager));
    return name;
}

// Steps 1 and 2 of every Init: reports an absent text or an already loaded table.
bool CanInit(std::string_view manager, const std::optional<std::string_view>& text, bool tableHasEntries);

// Parses the text; on a syntax error, or when the text is not an array, logs the reason and
// its position and gives no value.
std::optional<engine::Json> ParseArray(std::string_view text, std::string_view manager);

// Logs the first problem of a row (its array index and JSON path) and how many more followed.
void LogRowFailure(std::string_view manager, std::size_t row, const engine::JsonReadContext& ctx);

template <class K>
std::string KeyText(const K& key) {
    if constexpr (std::is_convertible_v<const K&, std::string_view>) {
        return std::string(std::string_view(key));
    } else if constexpr (std::is_arithmetic_v<K>) {
        return std::to_string(key);
    } else {
        std::ostringstream out;
        out << key;
        return out.str();
    }
}

// The whole text as records, in row order. Every row is read before any is stored, so a bad
// row anywhere leaves the table empty, as a bad text does.
template <class TItem>
std::optional<std::vector<TItem>> ReadRecords(std::string_view text, std::string_view manager) {
    std::optional<engine::Json> rows = ParseArray(text, manager);
    if (!rows) return std::nullopt;
    std::vector<TItem> records;
    records.reserve(rows->size());
    engine::JsonReadContext ctx{std::string(manager)};
    ctx.SetQuiet(true);
    ctx.allowUnknownFields = true;
    for (std::size_t row = 0; row < rows->size(); ++row) {
        TItem& item = records.emplace_back();
        {
            engine::JsonReadContext::Scope at(ctx, row);
            engine::ReadRecord((*rows)[row], item, ctx);
        }
        if (!ctx.ok()) {
            LogRowFailure(manager, row, ctx);
            return std::nullopt;
        }
    }
    return records;
}

// The start of every template's Init: refuses an absent text or an already loaded table,
// empties `table`, then reads the text's records (none after any problem, which is logged).
template <class TManager, class TItem, class TTable>
std::optional<std::vector<TItem>> BeginInit(const std::optional<std::string_view>& text, TTable& table) {
    const std::string& name = ManagerName<TManager>();
    if (!CanInit(name, text, !table.empty())) return std::nullopt;
    table.clear();
    return ReadRecords<TItem>(*text, name);
}

// Reload of every table template: `init` loads the text into the emptied `table`; when it
// fails, the rows held before are put back.
template <class TTable, class FInit>
bool ReloadKeeping(TTable& table, FInit&& init) {
    TTable kept;
    kept.swap(table);
    if (init()) return true;
    table.swap(kept);
    return false;
}

}  // namespace Jova::CfgTable
