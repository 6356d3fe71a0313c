// exit() while the game runs, without Engine::Shutdown: static teardown must be safe in whatever
// order it comes (Android may end the process at any time). Before, the world's destructor freed
// the input module after the event system's registry was gone: a heap-use-after-free under ASan.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/app/Engine.h"
#include "engine/app/EngineSystems.h"
#include "engine/events/EventSystem.h"
#include "framework/audio/AudioFramework.h"
#include "framework/core/JVDirector.h"
#include "framework/core/JVEngineConfig.h"
#include "framework/core/JVLaunchApp.h"
#include "framework/core/JVLaunchRegistry.h"
#include "framework/core/JVSchedule.h"
#include "framework/ui/UiExtras.h"
#include "framework/ui/UiFramework.h"

namespace {

struct ExitLaunch : Jova::JVLaunchApp {
    void StartUp() override {}
};

[[noreturn]] void RunThenExit() {
    engine::InstallEngineSystems(LOCKWYN_ASSETS_DIR);
    Jova::JVEngineConfig::RegisterType();
    Jova::InstallUiFramework();
    Jova::InstallUiExtras();
    Jova::InstallAudioFramework();
    // The asset's launch class, as the game names it.
    Jova::JVLaunchRegistry::Register<ExitLaunch>("Lockwyn", "Lockwyn.DemoLaunch");
    Jova::JVDirector::RegisterRunOnLoad();

    engine::EngineOptions options;
    options.headless = true;
    options.firstScene = "UIShowcase";
    std::string error;
    if (!engine::Engine::Get().Init(options, error)) std::_Exit(3);
    for (int i = 0; i < 5; ++i) engine::Engine::Get().RunFrame();
    // The director's root object with its input module is up, and so is its event system.
    if (!engine::EventSystem::current() || !Jova::JVSchedule::SP()) std::_Exit(4);
    std::exit(0);
}

}  // namespace

TEST(ExitWithoutShutdown, StaticTeardownAfterTheDirectorStartedIsSafe) {
    // A fresh process runs only this, so the statics are those a real run makes.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(RunThenExit(), ::testing::ExitedWithCode(0), "");
}
