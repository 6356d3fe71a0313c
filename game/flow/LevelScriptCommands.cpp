#include "game/flow/LevelScriptCommands.h"

#include "engine/automation/ScriptRunner.h"
#include "game/data/tables/LevelVoCfgMgr.h"
#include "game/flow/LevelManager.h"

namespace lockwyn {

void RegisterLevelScriptCommands() {
    engine::ScriptRunner::AddCommand("play-level", [](engine::ScriptRunner&, const engine::ScriptLine& line) -> std::string {
        if (line.args.size() != 2) return "usage: play-level LEVEL_ID";
        const std::string& id = line.args[1];
        // Said here, with the script's line, rather than as a log line the run goes on past.
        if (!LevelVoCfgMgr::SP().GetConfig(id)) return "the level table (Configs/LevelCfg) has no level \"" + id + "\"";
        LevelManager::SP().CreateLevel(id);
        return {};
    });
}

}  // namespace lockwyn
