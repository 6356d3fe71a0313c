#pragma once
// A game table read for the content check: every row as its record, with its row number, and
// each fault (bad JSON, a row that isn't an object, a missing, unknown or mistyped member)
// reported with the table's file and the JSON path of the row and member. Rows with a fault
// are left out, so the cross-checks only look at rows that load.
#include <cstddef>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/content/ContentCheck.h"
#include "engine/reflect/JsonCodec.h"
#include "engine/resource/Resources.h"
#include "engine/resource/TextAsset.h"

namespace lockwyn::check {

template <class TItem>
struct TableRows {
    std::string path;  // resource path
    std::string file;  // empty when the table is missing
    std::vector<std::pair<std::size_t, TItem>> rows;
    engine::ContentReport* report = nullptr;  // null: read quietly (another check reports)

    static std::string At(std::size_t row, const std::string& field = {}) {
        std::string at = "/" + std::to_string(row);
        if (!field.empty()) at += "/" + field;
        return at;
    }
    // A finding at a row (and member) of this table.
    void Error(std::size_t row, const std::string& field, const std::string& message, const std::string& kind) const {
        if (report)
            report->errors.push_back(
                {file, At(row, field), "table " + path + " row " + std::to_string(row) + ": " + message, kind});
    }
};

template <class TItem>
TableRows<TItem> ReadTableRows(const std::string& path, std::initializer_list<const char*> required,
                               engine::ContentReport* report) {
    TableRows<TItem> out;
    out.path = path;
    out.report = report;
    out.file = engine::Resources::FindFile<engine::TextAsset>(path);
    if (out.file.empty()) {
        if (report)
            report->errors.push_back(
                {engine::Resources::ResourcesFolder() + "/" + path, "", "table " + path + " is missing", "missing-table"});
        return out;
    }
    if (report) ++report->filesChecked;
    auto asset = engine::Resources::Load<engine::TextAsset>(path);
    engine::JsonReadContext ctx(out.file);
    ctx.SetQuiet(true);
    if (!asset) ctx.Error("table " + path + " can't be read");
    engine::Json root = asset ? engine::ParseJsonText(std::string(asset->text()), ctx) : engine::Json();
    if (ctx.ok() && !root.is_array()) ctx.Error("table " + path + " must be a JSON array of records");
    if (!ctx.ok()) {
        if (report) report->errors.insert(report->errors.end(), ctx.errors().begin(), ctx.errors().end());
        return out;
    }
    for (std::size_t row = 0; row < root.size(); ++row) {
        const engine::Json& element = root[row];
        engine::JsonReadContext rowCtx(out.file);
        rowCtx.SetQuiet(true);
        TItem item;
        {
            engine::JsonReadContext::Scope at(rowCtx, row);
            engine::ReadRecord(element, item, rowCtx);
        }
        bool ok = rowCtx.ok();
        if (report)
            for (const engine::ContentError& e : rowCtx.errors())
                report->errors.push_back(
                    {e.file, e.path, "table " + path + " row " + std::to_string(row) + ": " + e.message, e.kind});
        if (element.is_object()) {
            for (const char* field : required) {
                if (element.contains(field)) continue;
                out.Error(row, field, std::string("missing field \"") + field + "\"", "missing-field");
                ok = false;
            }
        }
        if (ok) out.rows.emplace_back(row, std::move(item));
    }
    return out;
}

}  // namespace lockwyn::check
