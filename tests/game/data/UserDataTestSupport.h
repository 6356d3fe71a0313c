#pragma once
// A launch of the player progress without the engine: a data folder of its own, a scheduler and
// event bus for the frame, the deferred-execution manager, a level table and a configuration.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/Platform.h"
#include "framework/core/JVEventManager.h"
#include "framework/core/JVExecuteMgr.h"
#include "framework/core/JVSchedule.h"
#include "framework/data/JVSaveData.h"
#include "game/data/LWConfig.h"
#include "game/data/progress/LWUserDataManager.h"
#include "game/data/tables/LevelVoCfgMgr.h"
#include "game/flow/registries/LWExecuteTag.h"
#include "framework/data/TempFolder.h"
#include "game/data/TableReset.h"

namespace lockwyn_test {

// Four normal levels chained s1 -> s2 -> s3 -> s4 plus a forced-unlock level "x1" whose Order
// puts it third; the rows are not in Order.
inline constexpr const char* kLevels = R"([
    {"ID": "s3", "Path": "s3", "Order": 3, "AnswerID": 3, "NextID": "s4"},
    {"ID": "s1", "Path": "s1", "Order": 0, "AnswerID": 1, "NextID": "s2"},
    {"ID": "x1", "Path": "x1", "Order": 2, "AnswerID": 9, "LockType": 1},
    {"ID": "s2", "Path": "s2", "Order": 1, "AnswerID": 2, "NextID": "s3"},
    {"ID": "s4", "Path": "s4", "Order": 4, "AnswerID": 4}])";

class ProgressFixture {
public:
    explicit ProgressFixture(lockwyn::LWLevelAddType mode, int openLevelNum = 3, const char* levels = kLevels)
        : m_Folder("progress") {
        m_OldDataPath = engine::Platform::PersistentDataPath();
        engine::Platform::SetPersistentDataPath(m_Folder.path().string());
        Jova::JVSchedule::SetSP(&m_Schedule);
        Jova::JVEventManager::SetSP(&m_Bus);
        Jova::JVExecuteMgr::SP().Init(lockwyn::LWExecuteTag::TagMaxNum);
        auto config = std::make_shared<lockwyn::LWConfig>();
        config->SetType(mode);
        config->SetOpenLevelNum(openLevelNum);
        lockwyn::LWConfig::SetSP(config);
        ReloadTable(lockwyn::LevelVoCfgMgr::SP(), levels);
    }
    ~ProgressFixture() {
        lockwyn::LWConfig::SetSP(nullptr);
        Jova::JVEventManager::SetSP(nullptr);
        Jova::JVSchedule::SetSP(nullptr);
        engine::Platform::SetPersistentDataPath(m_OldDataPath);
    }

    static lockwyn::LWUserDataManager& Progress() { return lockwyn::LWUserDataManager::SP(); }
    // One frame of the scheduler (the deferred save runs in it).
    void Frame() { m_Schedule.Tick(1.0f / 60); }
    std::filesystem::path SavePath() const { return m_Folder / "UserData.jova"; }
    // The save file's text as the game reads it.
    static std::optional<std::string> SaveText() { return Jova::JVSaveData::SP().ReadData("UserData.jova"); }
    const std::filesystem::path& Folder() const { return m_Folder.path(); }
    Jova::JVEventManager& Bus() { return m_Bus; }

private:
    TempFolder m_Folder;
    std::string m_OldDataPath;
    Jova::JVSchedule m_Schedule;
    Jova::JVEventManager m_Bus;
};

}  // namespace lockwyn_test
