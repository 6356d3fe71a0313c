/*
 * Starts, steps and stops the engine. Init opens a backend, runs the registered start-up hooks and
 * asks for the first scene; RunFrame then carries one frame through input, world updates, the
 * phase hooks and presentation. Run repeats that until a quit is requested.
 */
#include "engine/app/Engine.h"

#include <vector>

#include "engine/app/Application.h"
#include "engine/app/FirstFrameSignal.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/object/World.h"
#include "engine/platform/Screen.h"
#include "engine/scene/SceneManager.h"

namespace engine {
namespace {

// Made on first use, so static initializers in other source files can register hooks whatever
// their order.
std::vector<std::function<void()>>& RunOnLoadHooks() {
    static std::vector<std::function<void()>> hooks;
    return hooks;
}

}  // namespace

Engine& Engine::Get() {
    static auto& engine = *new Engine();  // never freed (static teardown)
    return engine;
}

void Engine::AddRunOnLoad(std::function<void()> fn) { RunOnLoadHooks().push_back(std::move(fn)); }
void Engine::ClearRunOnLoad() { RunOnLoadHooks().clear(); }

bool Engine::Init(const EngineOptions& options, std::string& error) {
    auto backend = options.headless ? CreateHeadlessBackend() : CreateSdlBackend();
    return Init(options, std::move(backend), error);
}

bool Engine::Init(const EngineOptions& options, std::unique_ptr<Backend> backend, std::string& error) {
    m_Options = options;
    BackendConfig config{options.screenWidth, options.screenHeight, options.title};
    // A backend that fails to open isn't stored. The fallback text is used only if `error` is
    // still empty.
    if (!backend || !backend->Open(config, error)) {
        if (error.empty()) error = "no backend";
        return false;
    }
    m_Backend = std::move(backend);
    Screen::SetSize(options.screenWidth, options.screenHeight);
    // Comes before the hooks, so a Quit requested by a hook isn't wiped out.
    Application::ResetQuit();
    for (auto& hook : RunOnLoadHooks()) hook();
    if (!options.firstScene.empty()) SceneManager::LoadScene(options.firstScene);
    return true;
}

void Engine::Shutdown() {
    World::Get().Clear();
    if (m_Backend) m_Backend->Close();
    m_Backend.reset();
    // Systems must install their hooks again before the engine is next run.
    for (auto& h : m_Hooks) h.Clear();
}

void Engine::RunFrame() {
    World& world = World::Get();
    // Without a backend, time moves in fixed steps of 1/60 s.
    float dt = m_Backend ? m_Backend->NextFrameDelta() : 1.0f / 60.0f;
    Time::Advance(dt);

    SceneManager::ApplyPendingLoad();
    Hooks(FramePhase::BeginFrame)();

    if (m_Backend) m_Backend->PollEvents();
    Input::BeginFrame(Time::unscaledDeltaTime());
    Hooks(FramePhase::PointerEvents)();

    world.RunStarts();
    world.RunUpdates();
    world.ResumeRoutines(WaitKind::NextFrame);

    Hooks(FramePhase::Physics)();

    Hooks(FramePhase::Animation)();
    world.RunLateUpdates();
    world.RunLastLateUpdates();

    Hooks(FramePhase::Render)();
    Hooks(FramePhase::PostRender)();

    world.ResumeRoutines(WaitKind::EndOfFrame);
    world.FlushDestroyed();
    Hooks(FramePhase::EndOfFrame)();
    if (m_Backend) {
        m_Backend->Present();
        SignalFirstFramePresented();
    }
}

// The request is tested between frames, so a frame in which Quit is called still runs to its end.
int Engine::Run() {
    while (!Application::quitRequested()) RunFrame();
    Application::NotifyQuit();
    return Application::exitCode();
}

}  // namespace engine
