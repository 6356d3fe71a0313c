/*
 * Reads the seven game tables into records and reports faults that only show when rows or tables
 * are compared. CheckGameTables first reads every table, then builds key maps, then runs the
 * per-table checks and follows references from one table to another. The findings all go into one
 * shared report, and no check stops the others. Rows that failed to read are already absent, so
 * the helpers can rely on well-typed records.
 */
#include "game/data/GameTablesCheck.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/resource/ObjectTemplate.h"
#include "engine/resource/SpriteAtlas.h"
#include "game/check/TableRows.h"
#include "game/data/records/AchievementVo.h"
#include "game/data/records/AnswerVo.h"
#include "game/data/records/BagItemCombineVo.h"
#include "game/data/records/BagItemVo.h"
#include "game/data/records/LevelImgVo.h"
#include "game/data/records/LevelVo.h"
#include "game/data/records/TipVo.h"
#include "game/flow/Launch.h"

namespace lockwyn {

namespace {

using check::ReadTableRows;
using check::TableRows;

// The languages every text is written in; "en" is the fallback of the others.
constexpr std::array<std::string_view, 5> kLanguages = {"en", "zh-cn", "zh-hk", "jp", "ko"};
// The atlas the bag's icons come from (the launch loads only this one).
constexpr const char* kIconAtlas = Launch::kItemAtlas;

// Reports a key used by an earlier row; the answer is every key with its first row.
template <class TItem, class TKey>
std::map<TKey, std::size_t> UniqueKeys(const TableRows<TItem>& table, const char* field) {
    // Keys come from GetKey1(), while the field argument only labels the finding.
    std::map<TKey, std::size_t> keys;
    for (const auto& [row, item] : table.rows) {
        // emplace leaves an existing entry alone, so the map keeps the first row of a key. If rows
        // 2, 5 and 7 share one, rows 5 and 7 are both reported as repeating row 2.
        auto [it, inserted] = keys.emplace(item.GetKey1(), row);
        if (!inserted) table.Error(row, field, "key already used by row " + std::to_string(it->second), "duplicate-key");
    }
    return keys;
}

std::string Quoted(const std::vector<std::string_view>& names) {
    std::string out;
    // Only the first name goes without a leading comma, so en and ko come out as "en", "ko".
    for (std::string_view n : names) out += (out.empty() ? "\"" : ", \"") + std::string(n) + "\"";
    return out;
}

// Each text names the languages it lacks (an empty text counts as lacking), and codes that are
// none of the five, which no player would ever see.
template <class TItem>
void CheckTexts(const TableRows<TItem>& table) {
    for (const auto& [row, item] : table.rows) {
        // Filled in the order of kLanguages, where "en" comes first. The test of front() below
        // depends on that order.
        std::vector<std::string_view> lacking;
        for (std::string_view lang : kLanguages) {
            auto it = item.LangTxt.find(std::string(lang));
            if (it == item.LangTxt.end() || it->second.empty()) lacking.push_back(lang);
        }
        // One finding per row, whatever the number of gaps. A row with only "jp" gets missing-text
        // listing en, zh-cn, zh-hk and ko; a row with "en" and "jp" gets missing-language listing
        // the other three.
        if (!lacking.empty() && lacking.front() == "en")
            table.Error(row, "LangTxt", "no \"en\" text (the fallback of every language); lacks " + Quoted(lacking),
                        "missing-text");
        else if (!lacking.empty())
            table.Error(row, "LangTxt", "no text in " + Quoted(lacking) + " (shown in \"en\" instead)", "missing-language");
        // Goes through the row's own codes, which the loop above never sees: a text under "fr" is
        // reported here at LangTxt/fr, even if it is empty.
        for (const auto& [lang, text] : item.LangTxt)
            if (std::find(kLanguages.begin(), kLanguages.end(), lang) == kLanguages.end())
                table.Error(row, "LangTxt/" + lang,
                            "unknown language code \"" + lang + "\" (the game's are " +
                                Quoted(std::vector<std::string_view>(kLanguages.begin(), kLanguages.end())) + ")",
                            "unknown-language");
    }
}

// Whether a sprite path names a sprite (a PNG, or a sprite of an atlas). A damaged file is
// the resource check's to report.
bool SpriteExists(const std::string& path) {
    // Only the status matters here; the loaded sprite is dropped. Any status other than Missing
    // counts as existing.
    engine::ResourceStatus status = engine::ResourceStatus::Missing;
    engine::Resources::Load<engine::Sprite>(path, &status);
    return status != engine::ResourceStatus::Missing;
}

// An empty path is itself a finding, so a caller with an optional picture has to test for that
// before calling, as CheckItems does for goSprite.
template <class TItem>
void CheckSprite(const TableRows<TItem>& table, std::size_t row, const char* field, const std::string& path,
                 const std::string& what) {
    if (path.empty())
        table.Error(row, field, "no " + what, "missing-image");
    else if (!SpriteExists(path))
        table.Error(row, field, what + ": no sprite \"" + path + "\"", "missing-image");
}

// recipeIds must be the keys of the recipe table, since CombineItemID is looked up there and not
// among the items.
void CheckItems(const TableRows<BagItemVo>& items, const std::map<int, std::size_t>& recipeIds) {
    auto atlas = engine::Resources::Load<engine::SpriteAtlas>(kIconAtlas);
    for (const auto& [row, item] : items.rows) {
        if (item.IsCanCombine && !recipeIds.contains(item.CombineItemID))
            items.Error(row, "CombineItemID", "no recipe " + std::to_string(item.CombineItemID), "unknown-recipe");
        // NumPile is judged only for stacking items; with IsPile false, a NumPile of 0 passes.
        if (item.IsPile && item.NumPile < 1)
            items.Error(row, "NumPile", "a stacking item needs a NumPile of 1 or more", "bad-value");
        // Without the atlas this test is skipped for every row, and the single finding after the
        // loop stands for all of them.
        if (!item.IconUrl.empty() && atlas && !atlas->GetSprite(item.IconUrl))
            items.Error(row, "IconUrl", "no icon \"" + item.IconUrl + "\" in " + kIconAtlas, "missing-image");
        // An item with IsZJ set must have a picture, so an empty goSprite is reported; other items
        // are checked only when they name one.
        if (item.IsZJ || !item.goSprite.empty()) CheckSprite(items, row, "goSprite", item.goSprite, "picture of the shown item");
        if (!item.CustomPrefab.empty() && engine::Resources::FindFile<engine::ObjectTemplate>(item.CustomPrefab).empty())
            items.Error(row, "CustomPrefab", "no object template \"" + item.CustomPrefab + "\"", "missing-resource");
    }
    // Writes to the report directly because the finding belongs to no single row. Unlike Error,
    // this does not test for null, so the table must have been read with a report.
    if (!atlas && !items.rows.empty())
        items.report->errors.push_back({items.file, "",
                                        "table " + items.path + ": no sprite atlas " + kIconAtlas + " for the items' icons",
                                        "missing-resource"});
}

}  // namespace

void CheckGameTables(const std::string&, engine::ContentReport& report) {
    // The names in braces must be present in each row's JSON object; a row lacking one is reported
    // and kept out of rows.
    auto items = ReadTableRows<BagItemVo>("Configs/BagItemCfg", {"ID", "IconUrl"}, &report);
    auto recipes = ReadTableRows<BagItemCombineVo>("Configs/BagItemCombineCfg", {"ID", "ItemID", "Items", "ItemNums"}, &report);
    auto levels = ReadTableRows<LevelVo>("Configs/LevelCfg", {"ID", "Path", "Order", "AnswerID"}, &report);
    auto tips = ReadTableRows<TipVo>("Configs/TipCfg", {"LevelID", "LangTxt"}, &report);
    auto answers = ReadTableRows<AnswerVo>("Configs/AnswerCfg", {"LevelID", "TipImg", "LangTxt"}, &report);
    auto achievements = ReadTableRows<AchievementVo>("Configs/AchievementCfg", {"ID", "Path"}, &report);
    auto images = ReadTableRows<LevelImgVo>("Configs/LevelImgCfg", {"ID", "Order", "ItemImg"}, &report);

    // The maps need every table read beforehand, because references run both ways, as between
    // levels and images. A row left out for a fault has no key here, so references to it are
    // reported as unknown too.
    const auto itemIds = UniqueKeys<BagItemVo, int>(items, "ID");
    const auto recipeIds = UniqueKeys<BagItemCombineVo, int>(recipes, "ID");
    const auto levelIds = UniqueKeys<LevelVo, std::string>(levels, "ID");
    const auto tipIds = UniqueKeys<TipVo, int>(tips, "LevelID");
    // Called only for its duplicate findings; no check below looks up an achievement by ID.
    UniqueKeys<AchievementVo, int>(achievements, "ID");
    const auto imageIds = UniqueKeys<LevelImgVo, std::string>(images, "ID");
    CheckTexts(tips);
    CheckTexts(answers);
    CheckItems(items, recipeIds);

    for (const auto& [row, recipe] : recipes.rows) {
        if (!itemIds.contains(recipe.ItemID))
            recipes.Error(row, "ItemID", "no item " + std::to_string(recipe.ItemID), "unknown-item");
        for (std::size_t k = 0; k < recipe.Items.size(); ++k)
            if (!itemIds.contains(recipe.Items[k]))
                recipes.Error(row, "Items/" + std::to_string(k), "no item " + std::to_string(recipe.Items[k]), "unknown-item");
        // Items and ItemNums are parallel lists: Items {3, 7} with ItemNums {1} is a mismatch. The
        // counts present are still checked one by one below.
        if (recipe.Items.size() != recipe.ItemNums.size())
            recipes.Error(row, "ItemNums", "needs one count per entry of Items", "bad-value");
        for (int n : recipe.ItemNums)
            if (n < 1) recipes.Error(row, "ItemNums", "counts must be 1 or more", "bad-value");
    }
    // A plain set, with no duplicate finding, so several answer pages may share one LevelID.
    std::set<int> answerIds;
    for (const auto& [row, page] : answers.rows) {
        answerIds.insert(page.LevelID);
        CheckSprite(answers, row, "TipImg", page.TipImg, "picture of the answer page");
    }
    // Collected while the levels are checked and read by the tip and answer loops further down,
    // which therefore have to come after this one.
    std::set<int> levelAnswerIds;
    for (const auto& [row, level] : levels.rows) {
        levelAnswerIds.insert(level.AnswerID);
        // An empty NextID names no following level and is accepted.
        if (!level.NextID.empty() && !levelIds.contains(level.NextID))
            levels.Error(row, "NextID", "no level \"" + level.NextID + "\"", "unknown-level");
        // The LevelID of tips and answers is matched with a level's AnswerID, not with its ID,
        // which is a string. A level with AnswerID 4 needs a tip and at least one answer page
        // whose LevelID is 4.
        if (!tipIds.contains(level.AnswerID))
            levels.Error(row, "AnswerID", "no tip with LevelID " + std::to_string(level.AnswerID), "missing-tip");
        if (!answerIds.contains(level.AnswerID))
            levels.Error(row, "AnswerID", "no answer page with LevelID " + std::to_string(level.AnswerID), "missing-answer");
        // When the image table is missing, ReadTableRows has already reported it, so the levels
        // don't each repeat that.
        if (!images.file.empty() && !imageIds.contains(level.ID))
            levels.Error(row, "ID", "no level image for \"" + level.ID + "\" in Configs/LevelImgCfg", "missing-level-image");
        CheckSprite(levels, row, "Img", level.Img, "picture for the level list");
    }
    // The reverse direction: finds tips that no level leads to. If the levels use AnswerIDs 1 and
    // 2, a tip with LevelID 3 is reported.
    for (const auto& [row, tip] : tips.rows)
        if (!levelAnswerIds.contains(tip.LevelID))
            tips.Error(row, "LevelID", "no level has AnswerID " + std::to_string(tip.LevelID), "unknown-level");
    for (const auto& [row, page] : answers.rows)
        if (!levelAnswerIds.contains(page.LevelID))
            answers.Error(row, "LevelID", "no level has AnswerID " + std::to_string(page.LevelID), "unknown-level");
    for (const auto& [row, image] : images.rows) {
        if (!levelIds.contains(image.ID)) images.Error(row, "ID", "no level \"" + image.ID + "\"", "unknown-level");
        CheckSprite(images, row, "ItemImg", image.ItemImg, "level image");
    }
    for (const auto& [row, achievement] : achievements.rows)
        CheckSprite(achievements, row, "Path", achievement.Path, "picture of the achievement");
}

// Only stores the function under its name; the tables are read when the content check calls it.
void RegisterGameTableChecks() { engine::ContentCheck::Register("game tables", CheckGameTables); }

}  // namespace lockwyn
