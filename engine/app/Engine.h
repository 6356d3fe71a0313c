#pragma once
// The frame loop. Every frame, in this order:
//  1. a pending scene load is applied (old objects destroyed, new built, notice raised);
//  2. input is read from the backend;
//  3. pointer events (the event system's input module);
//  4. components started, updates run, routines waiting a frame or seconds resumed;
//  5. physics stepped, trigger notices delivered;
//  6. animators and tweens advanced, late updates, the last-late steps;
//  7. rendering: scene renderers by camera, UI canvases, post effects;
//  8. routines waiting for the end of the frame, deferred destruction, then present.
// Systems of the engine hook into their step through Hooks().
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Signal.h"
#include "engine/platform/Backend.h"

namespace engine {

enum class FramePhase { BeginFrame, PointerEvents, Physics, Animation, Render, PostRender, EndOfFrame, Count };

struct EngineOptions {
    bool headless = false;
    int screenWidth = 640;
    int screenHeight = 1136;
    std::string firstScene;  // loaded after the run-on-load hooks
    std::string title = "Lockwyn";
};

class Engine {
public:
    static Engine& Get();

    // Opens the backend and runs the run-on-load hooks, then asks for the first scene.
    bool Init(const EngineOptions& options, std::string& error);
    // Inits with an already made backend (tests).
    bool Init(const EngineOptions& options, std::unique_ptr<Backend> backend, std::string& error);
    void Shutdown();
    bool initialized() const { return m_Backend != nullptr; }

    void RunFrame();
    // Runs frames until Application::Quit; answers the exit code.
    int Run();

    Backend* backend() { return m_Backend.get(); }
    const EngineOptions& options() const { return m_Options; }

    Signal<>& Hooks(FramePhase phase) { return m_Hooks[static_cast<int>(phase)]; }

    // Start-up code run once, before the first scene loads (after the backend is open).
    static void AddRunOnLoad(std::function<void()> fn);
    static void ClearRunOnLoad();

private:
    Engine() = default;
    std::unique_ptr<Backend> m_Backend;
    EngineOptions m_Options;
    Signal<> m_Hooks[static_cast<int>(FramePhase::Count)];
};

}  // namespace engine
