/*
 * Goes from the level manager's current record to a scene load, so that record must be set before
 * this runs. Without one, an error is logged and no scene is asked for.
 */
#include "game/flow/LevelBaseCommand.h"

#include "engine/core/Log.h"
#include "framework/core/JVDirector.h"
#include "game/flow/LevelManager.h"

namespace lockwyn {

void LevelBaseCommand::createLevel() {
    const LevelVo* level = LevelManager::SP().CurLevelVo();
    if (!level) {
        engine::Log::Error("LevelBaseCommand: no level has been created, so there is no scene to load");
        return;
    }
    if (Jova::JVDirector* director = Jova::JVDirector::SP()) director->LoadScene(level->Path);
}

}  // namespace lockwyn
