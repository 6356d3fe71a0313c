#pragma once
// The real engine started headless with the game installed, as the game's fixtures use it:
// the resource cache, the global FSM variables and the game configuration start afresh on the
// way in and are dropped on the way out, so one test's content never reaches the next.
#include <gtest/gtest.h>

#include <string>

#include "engine/app/Engine.h"
#include "engine/app/EngineSystems.h"
#include "engine/fsm/Variable.h"
#include "engine/platform/Platform.h"
#include "engine/resource/Resources.h"
#include "engine/scene/SceneManager.h"
#include "framework/core/JVDirector.h"
#include "game/GameModule.h"
#include "game/data/LWConfig.h"

namespace lockwyn_test {

inline void ResetGameContent() {
    engine::Resources::UnloadAll();
    engine::fsm::GlobalVariables::Reset();
    lockwyn::LWConfig::SetSP(nullptr);
}

// Before the start: the save folder, the engine's systems over `assetsDir` and the game's types.
inline void InstallHeadlessGame(const std::string& assetsDir, const std::string& saveDir) {
    engine::Platform::SetPersistentDataPath(saveDir);
    engine::InstallEngineSystems(assetsDir);
    lockwyn::InstallGame();
}

// Starts the engine, which runs the director and the launch class. Call it through
// ASSERT_NO_FATAL_FAILURE.
inline void StartHeadlessGame() {
    ResetGameContent();
    engine::EngineOptions eo;
    eo.headless = true;
    std::string error;
    ASSERT_TRUE(engine::Engine::Get().Init(eo, engine::CreateHeadlessBackend(), error)) << error;
    ASSERT_NE(Jova::JVDirector::SP(), nullptr);
}

inline void StopHeadlessGame() {
    engine::Engine::Get().Shutdown();
    Jova::JVDirector::Reset();
    engine::SceneManager::Reset();
    ResetGameContent();
}

}  // namespace lockwyn_test
