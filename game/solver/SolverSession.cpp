#include "game/solver/SolverSession.h"

#include <cmath>
#include <filesystem>
#include <memory>
#include <system_error>
#include <unordered_set>

#include "engine/animation/Animator.h"
#include "engine/app/Application.h"
#include "engine/app/Engine.h"
#include "engine/app/EngineSystems.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/core/Time.h"
#include "engine/fsm/FsmComponent.h"
#include "engine/fsm/Random.h"
#include "engine/fsm/Variable.h"
#include "engine/input/Input.h"
#include "engine/object/World.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Backend.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "framework/core/JVDirector.h"
#include "framework/ui/JVUIMananger.h"
#include "game/GameModule.h"
#include "game/ads/AdsUtils.h"
#include "game/ads/LWADSManager.h"
#include "game/ads/LWAnalysis.h"
#include "game/flow/registries/LWUIConfig.h"
#include "game/gameplay/bag/BagPanelCtrl.h"

namespace lockwyn::solver {
namespace {

// A headless backend that draws nothing: the solver needs the game's logic, not its pictures.
// The UI layout, which the canvas pass would bring up to date, is updated in the render phase
// instead, so that taps by object land where they land in a drawn run.
class SilentBackend final : public engine::Backend {
public:
    const char* Name() const override { return "solver"; }
    bool IsHeadless() const override { return true; }
    bool Open(const engine::BackendConfig& config, std::string&) override {
        engine::Screen::SetSize(config.width, config.height);
        engine::Input::SetTouchSupported(true);
        return true;
    }
    void Close() override {}
    SDL_Renderer* renderer() override { return nullptr; }
    void Resize(int width, int height) override { engine::Screen::SetSize(width, height); }
    void PollEvents() override {}
    void Present() override {}
    float NextFrameDelta() override { return 1.0f / 60.0f; }
};

// FSM actions that are waiting for time to pass while unfinished. Others that stay unfinished
// (an animator played every frame, an event-to-state listener) wait for nothing.
bool TimedAction(const std::string& className) {
    static const std::unordered_set<std::string> timed{"Wait",        "TweenScale",    "TweenMove",
                                                       "NextFrameEvent", "DestroyObject", "LWDestroySelf"};
    return timed.count(className) > 0;
}

bool BusyObject(const engine::GameObject& go) {
    if (!go.activeInHierarchy()) return false;
    if (auto* animator = go.GetComponent<engine::Animator>(); animator && animator->enabled()) {
        engine::AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
        if (info.valid && !info.loop && info.length > 0 && info.normalizedTime < 1) return true;
    }
    if (auto* body = go.GetComponent<engine::Rigidbody2D>();
        body && body->bodyType() == engine::RigidbodyType2D::Dynamic && body->IsAwake()) {
        engine::Vector2 v = body->velocity();
        if (std::fabs(v.x) > 0.01f || std::fabs(v.y) > 0.01f) return true;
    }
    engine::Transform& t = go.transform();
    for (int i = 0; i < t.childCount(); ++i)
        if (BusyObject(t.GetChild(i)->gameObject())) return true;
    return false;
}

}  // namespace

SolverSession::SolverSession(Options options) : m_Options(std::move(options)) {}

SolverSession::~SolverSession() { Stop(); }

void SolverSession::Stop() {
    if (!m_Running) return;
    m_Running = false;
    engine::Engine::Get().Shutdown();
    // The ads and analytics hold on to the SDK, which a later start would make anew.
    LWADSManager::Reset();
    LWAnalysis::Init(nullptr);
    AdsUtils::SP().Reset();
    Jova::JVDirector::Reset();
    engine::SceneManager::Reset();
    engine::fsm::GlobalVariables::Reset();
    engine::Input::Reset();
    engine::Application::ResetQuit();
}

void SolverSession::Restart() {
    Stop();
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::remove_all(m_Options.dataDir, ec);
    fs::create_directories(m_Options.dataDir, ec);
    engine::Platform::SetPersistentDataPath(m_Options.dataDir);
    engine::InstallEngineSystems(m_Options.assetsDir);
    lockwyn::InstallGame();
    engine::Time::Reset();
    // Random FSM events go the same way in every try (a script can't promise that anyway).
    engine::fsm::SetRandomSeed(23);

    engine::Engine& engine = engine::Engine::Get();
    // The runner steps at the start of each frame, as in a scripted run of the game.
    engine.Hooks(engine::FramePhase::BeginFrame).Add([] { engine::ScriptRunner::Get().Step(); });
    engine.Hooks(engine::FramePhase::Render).Add([] { engine::Canvas::ForceUpdateCanvases(); });
    engine::ScriptRunner::Get().Reset();

    engine::EngineOptions eo;
    eo.headless = true;
    eo.screenWidth = m_Options.screenWidth;
    eo.screenHeight = m_Options.screenHeight;
    eo.firstScene = lockwyn::FirstScene();
    std::string error;
    m_Running = engine.Init(eo, std::make_unique<SilentBackend>(), error);
}

void SolverSession::Frame() {
    engine::Engine::Get().RunFrame();
    ++m_Frames;
}

bool SolverSession::RunLines(const std::vector<std::string>& lines, std::string& error) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    engine::ScriptRunner& runner = engine::ScriptRunner::Get();
    // A quit asked for by the last script would make the runner take one line per frame.
    engine::Application::ResetQuit();
    if (!runner.LoadText(text, "solver", error)) return false;
    for (int i = 0; i < m_Options.maxScriptFrames && !runner.finished() && !runner.failed(); ++i) Frame();
    engine::Application::ResetQuit();
    if (runner.failed()) {
        error = runner.failure();
        return false;
    }
    if (!runner.finished()) {
        error = "the moves did not end within " + std::to_string(m_Options.maxScriptFrames) + " frames";
        runner.Reset();
        return false;
    }
    return true;
}

bool SolverSession::Busy() const {
    if (engine::SceneManager::HasPendingLoad()) return true;
    if (engine::Tween::ActiveCount() > 0) return true;
    for (engine::fsm::FsmComponent* fsm : engine::fsm::FsmComponent::All()) {
        if (!fsm->running()) continue;
        if (fsm->delayedEventCount() > 0) return true;
        int state = fsm->activeStateIndex();
        if (state < 0) continue;
        for (const auto& action : fsm->actionsOf(state))
            if (action->entered() && !action->finished() && TimedAction(action->className())) return true;
    }
    // A picked-up item waits a frame for the item panel.
    if (auto* bag = Jova::JVUIMananger::SP().GetUICtrl<BagPanelCtrl>(LWUIConfig::BagPanel);
        bag && bag->QueueCount() > 0 && !bag->IsShowing())
        return true;
    for (engine::Scene* scene : engine::World::Get().LoadedScenes())
        for (engine::GameObject* root : scene->GetRootGameObjects())
            if (BusyObject(*root)) return true;
    return false;
}

int SolverSession::Settle() {
    // Quiet for two frames in a row: a step that starts something at the end of a frame
    // (a routine after the frame, an event a frame later) shows in the next.
    int quiet = 0, frames = 0;
    while (frames < m_Options.maxSettleFrames) {
        if (!Busy()) {
            if (++quiet >= 2) break;
        } else {
            quiet = 0;
        }
        Frame();
        ++frames;
    }
    return frames;
}

}  // namespace lockwyn::solver
