/*
 * Registers the framework's and the game's types, actions and components through one installer per
 * area, in a fixed sequence that starts with the framework. The demo launch class goes into the
 * launch registry after them, and the director's run-on-load registration closes the sequence. A
 * separate function names the opening scene.
 */
#include "game/GameModule.h"

#include "framework/audio/AudioFramework.h"
#include "framework/core/JVDirector.h"
#include "framework/core/JVEngineConfig.h"
#include "framework/core/JVLaunchRegistry.h"
#include "framework/ui/UiExtras.h"
#include "framework/ui/UiFramework.h"
#include "game/achievements/Achievements.h"
#include "game/audio/GameAudio.h"
#include "game/ads/AdsInstall.h"
#include "game/channels/ChannelsInstall.h"
#include "game/check/CheckInstall.h"
#include "game/data/InstallData.h"
#include "game/flow/DemoLaunch.h"
#include "game/flow/FlowInstall.h"
#include "game/flow/InstallLaunch.h"
#include "game/gameplay/actions/ItemAndStateActions.h"
#include "game/gameplay/actions/general/GeneralActions.h"
#include "game/gameplay/bag/BagInstall.h"
#include "game/gameplay/hud/HudInstall.h"
#include "game/gameplay/levels/LevelBehaviours.h"
#include "game/gameplay/panels/PanelsInstall.h"
#include "game/solver/SolverInstall.h"

namespace lockwyn {

void InstallGame() {
    static bool installed = false;
    if (installed) return;
    // Set before the installers run, so a repeated call returns at once, even one made from inside
    // an installer. It also means that an installer that throws is not tried again.
    installed = true;
    Jova::JVEngineConfig::RegisterType();
    Jova::InstallUiFramework();
    Jova::InstallUiExtras();
    Jova::InstallAudioFramework();
    InstallData();
    InstallFlow();
    InstallHudPanels();
    InstallGeneralActions();
    InstallLevelBehaviours();
    InstallGameAudio();
    InstallAchievements();
    InstallLaunch();
    InstallBag();
    InstallPanels();
    InstallItemAndStateActions();
    JVChannel::InstallChannels();
    InstallAds();
    check::InstallCheck();
    InstallSolver();
    // The engine and framework demos still start through the demo launch class.
    Jova::JVLaunchRegistry::Register<DemoLaunch>(DemoLaunch::kAssembly, DemoLaunch::kClass);
    // Kept last, so that whatever it starts finds the registrations above in place.
    Jova::JVDirector::RegisterRunOnLoad();
}

std::string FirstScene() { return "Welcome"; }


}  // namespace lockwyn
