#include "game/flow/LWLiveReload.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string_view>

#include "engine/content/LiveReload.h"
#include "engine/core/Log.h"
#include "engine/resource/Resources.h"
#include "engine/resource/TextAsset.h"
#include "engine/scene/SceneManager.h"
#include "framework/core/JVDirector.h"
#include "game/data/GameTables.h"
#include "game/data/LWAtlasManager.h"
#include "game/data/tables/LevelVoCfgMgr.h"
#include "game/flow/LevelManager.h"
#include "game/flow/Launch.h"

namespace lockwyn {
namespace {

constexpr std::string_view kTableFailure = "[ERROR] Failed to init TabManager:";

}  // namespace

void ReloadChangedTables(const std::vector<std::string>& files, std::vector<engine::ContentError>& problems) {
    for (const std::string& file : files) {
        const std::string path = engine::Resources::PathOfFile(file);
        for (const GameTable& table : GameTables()) {
            if (path != table.path) continue;
            auto asset = engine::Resources::Load<engine::TextAsset>(table.path);
            std::optional<std::string_view> text;
            if (asset) text = asset->text();
            bool loaded = false;
            std::string lines;
            {
                // The table says why in its log lines; they are passed on below.
                engine::LogCapture capture;
                loaded = table.manager().Reload(text);
                lines = capture.Text();
            }
            std::istringstream in(lines);
            std::vector<std::string> reasons;
            for (std::string line; std::getline(in, line);) {
                engine::Log::Info(line);
                if (line.rfind(kTableFailure, 0) == 0) reasons.push_back(line.substr(kTableFailure.size()));
            }
            // A table that loaded but dropped rows (a repeated key) is reported too.
            if (!loaded && reasons.empty()) reasons.push_back(asset ? "the table did not load" : "the table file is gone");
            for (const std::string& reason : reasons)
                problems.push_back({file, "", (loaded ? "row dropped: " : "not reloaded, the old rows stay: ") + reason});
        }
    }
}

void ReloadItemAtlas(const std::vector<std::string>& files, std::vector<engine::ContentError>&) {
    // A changed PNG may be its sheet: the caches drop every atlas then.
    const bool touched = std::any_of(files.begin(), files.end(), [](const std::string& f) {
        return engine::Resources::PathOfFile(f) == Launch::kItemAtlas || std::filesystem::path(f).extension() == ".png";
    });
    if (!touched) return;
    // A damaged atlas is reported by its loader (and gathered); the registered one stays.
    if (!engine::Resources::Load<engine::SpriteAtlas>(Launch::kItemAtlas)) return;
    LWAtlasManager::SP().Clear();
    LWAtlasManager::SP().LoadAtlas(Launch::kItemAtlas);
}

void ReloadScene(const std::string& scene) {
    LevelManager& levels = LevelManager::SP();
    if (const LevelVo* level = levels.CurLevelVo(); level && level->Path == scene) {
        const std::string id = level->ID;
        // Through the level manager, so the level is current again with its (new) record.
        if (LevelVoCfgMgr::SP().Has(id)) {
            levels.CreateLevel(id);
            return;
        }
        engine::Log::Warning("live reload: the level table has no level \"" + id + "\" any more; \"" + scene +
                             "\" is loaded as a plain scene");
    }
    if (Jova::JVDirector* director = Jova::JVDirector::SP()) director->LoadScene(scene);
    else engine::SceneManager::LoadScene(scene);
}

void StartLiveReload() {
    engine::LiveReload& reload = engine::LiveReload::Get();
    reload.AddReloader("game tables", ReloadChangedTables);
    reload.AddReloader("item atlas", ReloadItemAtlas);
    reload.SetSceneReloader(ReloadScene);
    reload.Start();
}

}  // namespace lockwyn
