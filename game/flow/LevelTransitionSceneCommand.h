#pragma once
// A level command that shows a transition scene before each level: CreateLevel loads the
// transition scene, which calls LevelManager::LoadLevel when it is done to bring the level up.
// ResetLevel stays the base's: a replay goes straight to the level.
#include <string>

#include "game/flow/LevelBaseCommand.h"

namespace lockwyn {

class LevelTransitionSceneCommand : public LevelBaseCommand {
public:
    explicit LevelTransitionSceneCommand(std::string sceneName) : m_SceneName(std::move(sceneName)) {}

    void CreateLevel() override;
    void LoadLevel() override { createLevel(); }

    const std::string& SceneName() const { return m_SceneName; }

private:
    std::string m_SceneName;
};

}  // namespace lockwyn
