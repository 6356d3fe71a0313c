#include "game/data/GameTablesCheck.h"

#include <algorithm>
#include <initializer_list>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "engine/reflect/JsonCodec.h"
#include "engine/resource/Resources.h"
#include "engine/resource/TextAsset.h"
#include "game/data/records/AchievementVo.h"
#include "game/data/records/AnswerVo.h"
#include "game/data/records/BagItemCombineVo.h"
#include "game/data/records/BagItemVo.h"
#include "game/data/records/LevelImgVo.h"
#include "game/data/records/LevelVo.h"
#include "game/data/records/TipVo.h"

namespace lockwyn {

namespace {

// One table's rows that read cleanly, with their row numbers, and where to report problems.
template <class TItem>
struct Rows {
    std::string path;  // resource path
    std::string file;
    std::vector<std::pair<std::size_t, TItem>> rows;
    engine::ContentReport* report = nullptr;

    void Error(std::size_t row, const std::string& field, const std::string& message) const {
        std::string at = "/" + std::to_string(row);
        if (!field.empty()) at += "/" + field;
        report->errors.push_back({file, at, "table " + path + " row " + std::to_string(row) + ": " + message});
    }
};

template <class TItem>
Rows<TItem> ReadRows(const char* path, std::initializer_list<const char*> required, engine::ContentReport& report) {
    Rows<TItem> out;
    out.path = path;
    out.report = &report;
    out.file = engine::Resources::FindFile<engine::TextAsset>(path);
    if (out.file.empty()) {
        report.errors.push_back({engine::Resources::ResourcesFolder() + "/" + path, "", "table " + std::string(path) + " is missing"});
        return out;
    }
    ++report.filesChecked;
    auto asset = engine::Resources::Load<engine::TextAsset>(path);
    engine::JsonReadContext ctx(out.file);
    ctx.SetQuiet(true);
    engine::Json root = asset ? engine::ParseJsonText(std::string(asset->text()), ctx) : engine::Json();
    if (ctx.ok() && !root.is_array()) ctx.Error("table " + out.path + " must be a JSON array of records");
    if (!ctx.ok()) {
        for (const engine::ContentError& e : ctx.errors()) report.errors.push_back(e);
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
        for (const engine::ContentError& e : rowCtx.errors())
            report.errors.push_back({e.file, e.path, "table " + out.path + " row " + std::to_string(row) + ": " + e.message});
        if (element.is_object()) {
            for (const char* field : required) {
                if (element.contains(field)) continue;
                out.Error(row, field, std::string("missing field \"") + field + "\"");
                ok = false;
            }
        }
        if (ok) out.rows.emplace_back(row, std::move(item));
    }
    return out;
}

// Reports a key used by an earlier row; the answer is every key with its first row.
template <class TItem, class TKey>
std::map<TKey, std::size_t> UniqueKeys(const Rows<TItem>& table, const char* field) {
    std::map<TKey, std::size_t> keys;
    for (const auto& [row, item] : table.rows) {
        auto [it, inserted] = keys.emplace(item.GetKey1(), row);
        if (!inserted) table.Error(row, field, "key already used by row " + std::to_string(it->second));
    }
    return keys;
}

template <class TItem>
void CheckTexts(const Rows<TItem>& table) {
    for (const auto& [row, item] : table.rows)
        if (!item.LangTxt.contains("en")) table.Error(row, "LangTxt", "no \"en\" text (the fallback of every language)");
}

}  // namespace

void CheckGameTables(const std::string&, engine::ContentReport& report) {
    auto items = ReadRows<BagItemVo>("Configs/BagItemCfg", {"ID", "IconUrl"}, report);
    auto recipes = ReadRows<BagItemCombineVo>("Configs/BagItemCombineCfg", {"ID", "ItemID", "Items", "ItemNums"}, report);
    auto levels = ReadRows<LevelVo>("Configs/LevelCfg", {"ID", "Path", "Order", "AnswerID"}, report);
    auto tips = ReadRows<TipVo>("Configs/TipCfg", {"LevelID", "LangTxt"}, report);
    auto answers = ReadRows<AnswerVo>("Configs/AnswerCfg", {"LevelID", "TipImg", "LangTxt"}, report);
    auto achievements = ReadRows<AchievementVo>("Configs/AchievementCfg", {"ID", "Path"}, report);
    auto images = ReadRows<LevelImgVo>("Configs/LevelImgCfg", {"ID", "Order", "ItemImg"}, report);

    const auto itemIds = UniqueKeys<BagItemVo, int>(items, "ID");
    const auto recipeIds = UniqueKeys<BagItemCombineVo, int>(recipes, "ID");
    const auto levelIds = UniqueKeys<LevelVo, std::string>(levels, "ID");
    const auto tipIds = UniqueKeys<TipVo, int>(tips, "LevelID");
    UniqueKeys<AchievementVo, int>(achievements, "ID");
    UniqueKeys<LevelImgVo, std::string>(images, "ID");
    CheckTexts(tips);
    CheckTexts(answers);

    for (const auto& [row, item] : items.rows) {
        if (item.IsCanCombine && !recipeIds.contains(item.CombineItemID))
            items.Error(row, "CombineItemID", "no recipe " + std::to_string(item.CombineItemID));
        if (item.IsPile && item.NumPile < 1) items.Error(row, "NumPile", "a stacking item needs a NumPile of 1 or more");
    }
    for (const auto& [row, recipe] : recipes.rows) {
        if (!itemIds.contains(recipe.ItemID)) recipes.Error(row, "ItemID", "no item " + std::to_string(recipe.ItemID));
        for (int id : recipe.Items)
            if (!itemIds.contains(id)) recipes.Error(row, "Items", "no item " + std::to_string(id));
        if (recipe.Items.size() != recipe.ItemNums.size())
            recipes.Error(row, "ItemNums", "needs one count per entry of Items");
        for (int n : recipe.ItemNums)
            if (n < 1) recipes.Error(row, "ItemNums", "counts must be 1 or more");
    }
    std::set<int> answerIds;
    for (const auto& [row, page] : answers.rows) answerIds.insert(page.LevelID);
    std::set<int> levelAnswerIds;
    for (const auto& [row, level] : levels.rows) {
        levelAnswerIds.insert(level.AnswerID);
        if (!level.NextID.empty() && !levelIds.contains(level.NextID))
            levels.Error(row, "NextID", "no level \"" + level.NextID + "\"");
        if (!tipIds.contains(level.AnswerID)) levels.Error(row, "AnswerID", "no tip with LevelID " + std::to_string(level.AnswerID));
        if (!answerIds.contains(level.AnswerID))
            levels.Error(row, "AnswerID", "no answer page with LevelID " + std::to_string(level.AnswerID));
    }
    for (const auto& [row, tip] : tips.rows)
        if (!levelAnswerIds.contains(tip.LevelID)) tips.Error(row, "LevelID", "no level has AnswerID " + std::to_string(tip.LevelID));
    for (const auto& [row, page] : answers.rows)
        if (!levelAnswerIds.contains(page.LevelID))
            answers.Error(row, "LevelID", "no level has AnswerID " + std::to_string(page.LevelID));
    for (const auto& [row, image] : images.rows)
        if (!levelIds.contains(image.ID)) images.Error(row, "ID", "no level \"" + image.ID + "\"");
}

void RegisterGameTableChecks() { engine::ContentCheck::Register("game tables", CheckGameTables); }

}  // namespace lockwyn
