#include "game/flow/Launch.h"

#include "engine/input/Input.h"
#include "framework/audio/JVAudioManager.h"
#include "framework/core/JVExecuteMgr.h"
#include "framework/ui/drag/DragManager.h"
#include "game/achievements/AchievementMgr.h"
#include "game/ads/LWPluginSDKUtil.h"
#include "game/channels/ChannelManager.h"
#include "game/data/GameTables.h"
#include "game/data/LWAtlasManager.h"
#include "game/data/progress/LWUserDataManager.h"
#include "game/flow/LaunchControllers.h"
#include "game/flow/LaunchSettings.h"
#include "game/flow/LevelManager.h"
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
    LWPluginSDKUtil::Init(Key());
    LevelManager::SP().Init();
    Jova::DragManager::SP().Init();
    Jova::JVExecuteMgr::SP().Init(LWExecuteTag::TagMaxNum);
    AchievementMgr::SP().Init();
    _initRes();
    _initCfg();
    LWUserDataManager::SP().Init();
}

void Launch::_initRes() { LWAtlasManager::SP().LoadAtlas(kItemAtlas); }

void Launch::_initCfg() {
    LoadGameTables();
    JVChannel::ChannelManager::SP().Init(kChannelPlatformCfg);
}

void Launch::NextBtn() {
    // After the last level of the chain the player goes back to the level select.
    const auto back = LevelManager::LevelOverHandle::Of<&LevelManager::BackLevelScene>(&LevelManager::SP());
    LevelManager::SP().LevelOverAction -= back;  // once, however often the launch runs
    LevelManager::SP().LevelOverAction += back;
}

}  // namespace lockwyn
