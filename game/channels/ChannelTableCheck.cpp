/*
 * Reads the platform table and then each distinct info table its usable rows name, going on past a
 * bad row to report the others. ReadTable turns a file into typed rows paired with their row
 * numbers, CheckChannelTables checks the platform rows, and CheckInfoTable checks the rows of one
 * info table. Class names are tested against ChannelClassRegistry, so the game's classes have to
 * be registered before the check runs, or good names are reported as unknown.
 */
#include "game/channels/ChannelTableCheck.h"

#include <initializer_list>
#include <set>
#include <utility>
#include <vector>

#include "engine/content/ContentCheck.h"
#include "engine/content/ContentErrors.h"
#include "engine/resource/ObjectTemplate.h"
#include "engine/resource/Resources.h"
#include "engine/resource/TextAsset.h"
#include "game/channels/ChannelClassRegistry.h"
#include "game/channels/ChannelInfoVo.h"
#include "game/channels/ChannelManager.h"
#include "game/channels/ChannelUrl.h"
#include "game/channels/ChannerlPlatformVo.h"
#include "game/channels/RateOpenUrlScript.h"

namespace lockwyn::JVChannel {
namespace {

template <class TItem>
struct Table {
    // Empty when the resource was not found, which tells that case from a table that was found but
    // gave no rows.
    std::string file;
    // The rows that read cleanly, with their row numbers. (The game loads none of a table with
    // a bad row; the check still looks at the others, so that one run shows every problem.)
    std::vector<std::pair<std::size_t, TItem>> rows;
};

// Builds the JSON path of a field, with rows counted from 0: At(2, "Info") gives "/2/Info".
std::string At(std::size_t row, const char* field) { return "/" + std::to_string(row) + "/" + field; }

// Reads the table at `path` as the loaders do; `referrer` and `where` name what points to it.
// A row without one of the `required` members is reported, as a mistyped member is.
template <class TItem>
Table<TItem> ReadTable(const std::string& path, std::initializer_list<const char*> required,
                       const std::string& referrer, const std::string& where, engine::ContentReport& report) {
    Table<TItem> table;
    table.file = engine::Resources::FindFile<engine::TextAsset>(path);
    if (table.file.empty()) {
        engine::ReportContentError(referrer, where, "no table \"" + path + "\"", "missing-table");
        return table;
    }
    // Counted once the file is found, so a damaged table counts as checked and a missing one does
    // not.
    ++report.filesChecked;
    auto asset = engine::Resources::Load<engine::TextAsset>(path);
    if (!asset) return table;  // a damaged file is reported by the loader
    engine::JsonReadContext ctx(table.file);
    ctx.SetQuiet(true);
    engine::Json rows = engine::ParseJsonText(std::string(asset->text()), ctx);
    // Tested only after a clean parse, so broken JSON is not also reported as not being an array.
    if (ctx.ok() && !rows.is_array()) ctx.Error("a table is a JSON array of records");
    if (!ctx.ok()) {
        engine::ReportContentErrors(ctx);
        return table;
    }
    for (std::size_t row = 0; row < rows.size(); ++row) {
        // Each row gets a context of its own, so that ok() speaks for this row alone and one bad
        // row does not spoil the next.
        engine::JsonReadContext rowCtx(table.file);
        rowCtx.SetQuiet(true);
        rowCtx.allowUnknownFields = true;
        TItem item;
        {
            engine::JsonReadContext::Scope at(rowCtx, row);
            engine::ReadRecord(rows[row], item, rowCtx);
        }
        bool ok = rowCtx.ok();
        engine::ReportContentErrors(rowCtx);
        // A row that is not an object has no members to look for, so the search for missing fields
        // is skipped.
        if (rows[row].is_object()) {
            for (const char* field : required) {
                if (rows[row].contains(field)) continue;
                engine::ReportContentError(table.file, At(row, field), std::string("missing field \"") + field + "\"",
                                           "missing-field");
                ok = false;
            }
        }
        // The row keeps its index in the file. If row 1 of three is bad, the list holds rows 0 and
        // 2, and later reports still point to the right place.
        if (ok) table.rows.emplace_back(row, std::move(item));
    }
    return table;
}

void CheckInfoTable(const Table<ChannelInfoVo>& table) {
    const ChannelClassRegistry& classes = ChannelClassRegistry::Get();
    std::set<int> ids;
    for (const auto& [i, vo] : table.rows) {
        // The rest of a duplicate row is still checked, unlike in the platform table, where a
        // duplicate is skipped.
        if (!ids.insert(vo.ID).second)
            engine::ReportContentError(table.file, At(i, "ID"),
                                       "a second row with ID " + std::to_string(vo.ID) + " is dropped", "duplicate-key");
        // OnChannelLink ignores a row with an empty Info, so there is nothing more to check,
        // whatever its Type.
        if (vo.Info.empty()) continue;
        if (vo.Type == ChannelInfoVo::TypeAddComponent) {
            if (!classes.IsComponent(vo.Info)) {
                engine::ReportContentError(table.file, At(i, "Info"),
                                           "\"" + vo.Info + "\" names no channel component of the game", "unknown-class");
                continue;
            }
            // This literal has to match the name InstallChannels registers, or the URL check is
            // silently skipped. The link goes through the same IsAllowed test that
            // ChannelUrl::Open applies.
            if (vo.Info == "RateOpenUrlScript") {
                auto url = vo.Others.find(RateOpenUrlScript::UrlKey);
                if (url == vo.Others.end())
                    engine::ReportContentError(table.file, At(i, "Others"),
                                               "RateOpenUrlScript needs its URL under \"Key1\"", "missing-field");
                else if (!ChannelUrl::IsAllowed(url->second))
                    engine::ReportContentError(
                        table.file, At(i, "Others") + "/Key1",
                        "\"" + url->second + "\" is not an http, https or market link; it would not open", "bad-value");
            }
        } else if (vo.Type == ChannelInfoVo::TypeReplaceWithTemplate) {
            // Only looks for the file; the template itself is not loaded here.
            if (engine::Resources::FindFile<engine::ObjectTemplate>(vo.Info).empty())
                engine::ReportContentError(table.file, At(i, "Info"), "no object template \"" + vo.Info + "\"", "missing-resource");
        }
    }
}

}  // namespace

void CheckChannelTables(const std::string& platformPath, engine::ContentReport& report) {
    Table<ChannerlPlatformVo> platforms = ReadTable<ChannerlPlatformVo>(
        platformPath, {"Name", "ClassName", "ChannelCfgPath"}, "channel manager", "", report);
    // ReadTable has already reported the missing table, and there are no rows to go through.
    if (platforms.file.empty()) return;
    const ChannelClassRegistry& classes = ChannelClassRegistry::Get();
    std::set<std::string> names, infoTables;
    for (const auto& [i, vo] : platforms.rows) {
        // A dropped row's class and info table are not looked at, since the game would not use
        // them.
        if (!names.insert(vo.Name).second) {
            engine::ReportContentError(platforms.file, At(i, "Name"),
                                       "a second row named \"" + vo.Name + "\" is dropped", "duplicate-key");
            continue;
        }
        // There is no skip after this report: ChannelManager loads the row's info table even when
        // its class is unknown, so that table is still worth checking.
        if (!classes.IsPlatform(vo.ClassName))
            engine::ReportContentError(platforms.file, At(i, "ClassName"),
                                       "\"" + vo.ClassName + "\" names no channel platform class of the game", "unknown-class");
        if (vo.ChannelCfgPath.empty()) {
            engine::ReportContentError(platforms.file, At(i, "ChannelCfgPath"), "no info table named", "missing-field");
            continue;
        }
        // Rows may share an info table. It is read once, for the first row that names it, so its
        // problems are not reported again for each further row.
        if (!infoTables.insert(vo.ChannelCfgPath).second) continue;
        CheckInfoTable(
            ReadTable<ChannelInfoVo>(vo.ChannelCfgPath, {"ID"}, platforms.file, At(i, "ChannelCfgPath"), report));
    }
    // Without this test for rows, a table that could not be read would also be reported as lacking
    // its default row.
    if (!platforms.rows.empty() && !names.contains(ChannelManager::DefaultChannel))
        engine::ReportContentError(platforms.file, "",
                                   std::string("no row named \"") + ChannelManager::DefaultChannel +
                                       "\", which every channel without a row of its own falls back to",
                                   "missing-row");
}

void RegisterChannelTableCheck(const std::string& platformPath) {
    // The lambda holds its own copy of the path, because the check runs after this function has
    // returned.
    engine::ContentCheck::Register("channel tables", [platformPath](const std::string&, engine::ContentReport& report) {
        CheckChannelTables(platformPath, report);
    });
}

}  // namespace lockwyn::JVChannel
