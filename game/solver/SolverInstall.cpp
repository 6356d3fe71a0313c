/*
 * Registers a script command that checks a level ID and its scene, then starts the level through
 * LevelManager.
 */
#include "game/solver/SolverInstall.h"

#include "engine/automation/ScriptRunner.h"
#include "engine/scene/SceneManager.h"
#include "game/data/tables/LevelVoCfgMgr.h"
#include "game/flow/LevelManager.h"

namespace lockwyn {

void InstallSolver() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    engine::ScriptRunner::AddCommand("play-level", [](engine::ScriptRunner& r, const engine::ScriptLine& l) -> std::string {
        // args[0] is the command's own name, so one ID makes two.
        if (l.args.size() != 2) return "usage: play-level ID";
        const LevelVo* vo = LevelVoCfgMgr::SP().GetConfig(l.args[1]);
        if (!vo) return "no level \"" + l.args[1] + "\" in Configs/LevelCfg";
        // Tested before CreateLevel, so a bad scene name comes back as the command's error text.
        if (!engine::SceneManager::SceneExists(vo->Path))
            return "level \"" + l.args[1] + "\" names the scene \"" + vo->Path + "\", which does not exist";
        LevelManager::SP().CreateLevel(l.args[1]);
        r.WaitFrames(1);
        return {};
    });
}

}  // namespace lockwyn
