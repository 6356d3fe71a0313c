/*
 * Turns the parsed options into a running game and an exit status. RunGame checks the screen size,
 * applies the common options, loads the script, starts the engine and adds the hooks that need it,
 * then blocks in Run until the game quits. The status is 2 for a bad screen size, 1 for a failed
 * start or script, and otherwise the engine's own code.
 */
#include "app/RunGame.h"

#include <cstdio>
#include <string>

#include "app/AssetsOverlay.h"
#include "engine/app/Application.h"
#include "engine/app/Engine.h"
#include "engine/app/EngineSystems.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/content/ContentEditCommands.h"
#include "engine/core/Log.h"
#include "engine/fsm/Trace.h"
#include "engine/platform/Platform.h"
#include "game/GameModule.h"
#include "game/ads/LWPluginSDKUtil.h"
#include "game/flow/LWLiveReload.h"

namespace {

// Both numbers must be read and lie in 1 to 8192: "640x1136" passes, while "640" fills only w and
// "0x100" fails the range.
bool ParseScreen(const std::string& text, int& w, int& h) {
    return std::sscanf(text.c_str(), "%dx%d", &w, &h) == 2 && w > 0 && h > 0 && w <= 8192 && h <= 8192;
}

}  // namespace

// Runs once per program run: from the parse callback when there is a subcommand, from RunGame when
// there is none. Options left empty keep the platform's own setting.
void ApplyCommonOptions(const RunOptions& options) {
    engine::Log::SetVerbose(options.verbose);
    if (!options.dataDir.empty()) engine::Platform::SetPersistentDataPath(options.dataDir);
    if (!options.lang.empty()) engine::Platform::SetSystemLanguage(options.lang);
    engine::InstallEngineSystems(options.assets);
    lockwyn::InstallGame();
    if (!options.channel.empty()) lockwyn::LWPluginSDKUtil::SetDesktopChannel(options.channel);
}

int RunGame(const RunOptions& options) {
    int w = 0, h = 0;
    if (!ParseScreen(options.screen, w, h)) {
        std::fprintf(stderr, "--screen %s: expected WIDTHxHEIGHT, e.g. 640x1136\n", options.screen.c_str());
        return 2;
    }
    ApplyCommonOptions(options);
    engine::fsm::SetTrace(options.traceFsm);

    engine::ScriptRunner& runner = engine::ScriptRunner::Get();
    // Known to every script; they refuse to run without --watch.
    engine::RegisterContentEditCommands();
    if (options.watch) lockwyn::StartLiveReload();
    if (!options.script.empty()) {
        std::string error;
        if (!runner.Load(options.script, error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
        runner.Install();
    }

    engine::EngineOptions eo;
    eo.headless = options.headless;
    eo.screenWidth = w;
    eo.screenHeight = h;
    eo.firstScene = options.scene.empty() ? lockwyn::FirstScene() : options.scene;
    std::string error;
    engine::Engine& engine = engine::Engine::Get();
    if (!engine.Init(eo, error)) {
        std::fprintf(stderr, "cannot start: %s\n", error.c_str());
        return 1;
    }
    if (options.watch)
        if (AssetsOverlay* overlay = AssetsOverlay::Current()) overlay->FollowEdits();
    if (options.frames > 0) {
        // Counts down at the end of each frame: with 3 it goes 2, 1, 0 and quits after the third.
        // Quit is passed the exit code already set, so an earlier failure code is kept.
        auto left = std::make_shared<long>(options.frames);
        engine.Hooks(engine::FramePhase::EndOfFrame).Add([left] {
            if (--*left <= 0) engine::Application::Quit(engine::Application::exitCode());
        });
    }
    int code = engine.Run();
    engine.Shutdown();
    // A script failure outranks the engine's code, so a run that quit normally still answers 1.
    if (runner.failed()) return 1;
    if (!options.script.empty() && !runner.finished()) {
        std::fprintf(stderr, "%s: the script did not finish within %ld frames\n", options.script.c_str(), options.frames);
        return 1;
    }
    return code;
}
