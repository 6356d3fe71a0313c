/*
 * Pairs each configuration table's resource path with the manager that parses it, then hands every
 * manager its text. LoadGameTables walks the list GameTables returns, so an entry's place there
 * decides when it loads.
 */
#include "game/data/GameTables.h"

#include <optional>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/resource/Resources.h"
#include "engine/resource/TextAsset.h"
#include "game/data/tables/AchievementVoCfgMgr.h"
#include "game/data/tables/AnswerVoCfgMgr.h"
#include "game/data/tables/BagItemCombineVoCfgMgr.h"
#include "game/data/tables/BagItemVoCfgMgr.h"
#include "game/data/tables/LevelImgVoCfgMgr.h"
#include "game/data/tables/LevelVoCfgMgr.h"
#include "game/data/tables/TipVoCfgMgr.h"

namespace lockwyn {

namespace {

template <class TManager>
Jova::IConfigManager& ManagerOf() {
    // Runs only when an entry's manager pointer is called, so building the list does not touch the
    // managers.
    return TManager::SP();
}

}  // namespace

const std::vector<GameTable>& GameTables() {
    static const std::vector<GameTable> tables = {
        {"Configs/BagItemCfg", &ManagerOf<BagItemVoCfgMgr>},
        {"Configs/BagItemCombineCfg", &ManagerOf<BagItemCombineVoCfgMgr>},
        {"Configs/LevelCfg", &ManagerOf<LevelVoCfgMgr>},
        {"Configs/TipCfg", &ManagerOf<TipVoCfgMgr>},
        {"Configs/AnswerCfg", &ManagerOf<AnswerVoCfgMgr>},
        {"Configs/AchievementCfg", &ManagerOf<AchievementVoCfgMgr>},
        {"Configs/LevelImgCfg", &ManagerOf<LevelImgVoCfgMgr>},
    };
    return tables;
}

void LoadGameTables() {
    for (const GameTable& table : GameTables()) {
        auto asset = engine::Resources::Load<engine::TextAsset>(table.path);
        // Stays empty when the asset is missing, so Init still runs and can tell a missing table
        // from one with empty text.
        std::optional<std::string_view> text;
        if (asset) text = asset->text();
        // A failure only logs a warning; the tables after it are still loaded.
        if (!table.manager().Init(text)) {
            const std::string file = engine::Resources::FindFile<engine::TextAsset>(table.path);
            engine::Log::Warning(std::string("table \"") + table.path + "\"" + (file.empty() ? "" : " (" + file + ")") +
                               " did not load");
        }
    }
}

}  // namespace lockwyn
