/*
 * Loads the transition scene in place of the level, whose Path is read only when LoadLevel runs.
 */
#include "game/flow/LevelTransitionSceneCommand.h"

#include "framework/core/JVDirector.h"

namespace lockwyn {

void LevelTransitionSceneCommand::CreateLevel() {
    if (Jova::JVDirector* director = Jova::JVDirector::SP()) director->LoadScene(m_SceneName);
}

}  // namespace lockwyn
