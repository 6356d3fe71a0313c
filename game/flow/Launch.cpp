#include "game/flow/Launch.h"

#include "engine/input/Input.h"
#include "framework/audio/JVAudioManager.h"
#include "framework/core/JVExecuteMgr.h"
#include "framework/ui/drag/DragManager.h"
#include "game/data/GameTables.h"
#include "game/data/LWAtlasManager.h"
#include "game/data/progress/LWUserDataManager.h"
#include "game/flow/LaunchControllers.h"
#include "game/flow/LaunchSettings.h"
#include "game/flow/registries/LWExecuteTag.h"
#include "game/flow/registries/UIConfig.h"

namespace lockwyn {

std::string Launch::Key() { return LaunchSettings::Key(); }

void Launch::StartUp() {
    engine::Input::SetMultiTouchEnabled(false);
    UIConfig::Init();
    _initUI();
    _initLockwyn();
    NextBtn();
    if (Jova::JVAudioManager* audio = Jova::JVAudioManager::SP()) audio->PlayMusic(kMusic);
}

void Launch::_initUI() { RegisterLaunchControllers(LaunchControllers()); }

// The order carries dependencies: the deferred-execution manager before the progress registers
// its save job, the level table before the first-run save is made from it.
void Launch::_initLockwyn() {
    // LWPluginSDKUtil::Init(Key()) goes first here once it exists (branch ads).
    // LevelManager::Init() follows once it exists (branch flow).
    Jova::DragManager::SP().Init();
    Jova::JVExecuteMgr::SP().Init(LWExecuteTag::TagMaxNum);
    // AchievementMgr::Init() follows once it exists (branch lvl21).
    _initRes();
    _initCfg();
    LWUserDataManager::SP().Init();
}

void Launch::_initRes() { LWAtlasManager::SP().LoadAtlas(kItemAtlas); }

void Launch::_initCfg() {
    LoadGameTables();
    // The channel manager loads "Configs/ChannelPlatformCfg" here once it exists (branch ads).
}

void Launch::NextBtn() {
    // Registers the return to "StageScene" with LevelManager's LevelOverAction once the level
    // manager exists (branch flow).
}

}  // namespace lockwyn
