/*
 * Holds a copy of the level being played and leaves the loading of its scene to the command.
 * CreateLevel stores the copy and then calls the command, which can read it back through
 * CurLevelVo; LoadLevel, NextLevel and ResetLevel log an error until that has happened. A win
 * heard on the event bus goes into the player's progress under the id of whichever level is
 * current at that moment.
 */
#include "game/flow/LevelManager.h"

#include "engine/core/Log.h"
#include "framework/core/JVDirector.h"
#include "framework/core/JVEventManager.h"
#include "game/data/tables/LevelVoCfgMgr.h"
#include "game/data/progress/LWUserDataManager.h"
#include "game/flow/registries/LWEvent.h"

namespace lockwyn {

void LevelManager::Init(std::unique_ptr<LevelBaseCommand> command) {
    m_ImmediateCreate = false;
    m_Command = command ? std::move(command) : std::make_unique<LevelBaseCommand>();
    m_CurLevelVo.reset();
    if (Jova::JVEventManager* bus = Jova::JVEventManager::SP())
        bus->AddEvent(LWEvent::LevelWin, Jova::JVEventHandler::Of<&LevelManager::onLevelWin>(this), this);
}

void LevelManager::CreateLevel(const std::string& levelID) {
    const LevelVo* record = LevelVoCfgMgr::SP().GetConfig(levelID);
    if (!record) {
        engine::Log::Error("LevelManager: the level table has no level \"" + levelID + "\"");
        return;
    }
    // A copy: the current level's data stays as it was whatever happens to the table.
    m_CurLevelVo = record->Clone();
    // The record has to be in place by now: the base command reads its Path to pick the scene.
    if (m_Command) m_Command->CreateLevel();
}

bool LevelManager::hasLevel(const char* operation) const {
    if (m_CurLevelVo && m_Command) return true;
    engine::Log::Error(std::string("LevelManager: ") + operation + " before any level was created");
    return false;
}

void LevelManager::LoadLevel() {
    if (hasLevel("LoadLevel")) m_Command->LoadLevel();
}

void LevelManager::NextLevel() {
    if (!hasLevel("NextLevel")) return;
    if (!m_CurLevelVo->NextID.empty()) {
        // Copied first: CreateLevel replaces the record it belongs to.
        const std::string next = m_CurLevelVo->NextID;
        // If the table lacks this id, CreateLevel logs it and the finished level stays current;
        // LevelOverAction is not called in that case.
        CreateLevel(next);
        return;
    }
    LevelOverAction();
}

void LevelManager::ResetLevel() {
    if (hasLevel("ResetLevel")) m_Command->ResetLevel();
}

void LevelManager::BackLevelScene() {
    // The current level is kept, so CurLevelVo still returns it on the level select.
    if (Jova::JVDirector* director = Jova::JVDirector::SP()) director->LoadScene("StageScene");
}

void LevelManager::onLevelWin(std::string_view, const Jova::JVEventArgs&) {
    if (m_ImmediateCreate || !m_CurLevelVo) return;
    LWUserDataManager::SP().ChangeLevelDataType(m_CurLevelVo->ID);
}

}  // namespace lockwyn
