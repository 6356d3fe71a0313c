/*
 * Builds the framework in a fixed order, keeps it running each frame and takes it down again.
 * Initialize creates the single director, whose constructor makes the root object, and then _init
 * loads the configuration, publishes the bus and scheduler, and starts the launch class. From then
 * on control arrives through callbacks: the root component calls afterFrame and the application
 * notices, and the scene manager's signal leads to _onActiveSceneChanged. Optional pieces such as
 * audio, canvas and input are reached through the function slots in Parts(), which are tested
 * before use.
 */
#include "framework/core/JVDirector.h"

#include "engine/app/Application.h"
#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/resource/DataAsset.h"
#include "engine/scene/SceneManager.h"
#include "framework/core/JVDirectorGo.h"
#include "framework/core/JVErrors.h"
#include "framework/core/JVEventManager.h"
#include "framework/core/JVLaunchApp.h"
#include "framework/core/JVLaunchRegistry.h"
#include "framework/core/JVSchedule.h"
#include "framework/core/JVScreenAdaptation.h"

namespace Jova {

namespace {
const char* const kNoEngineConfig = "Resources文件夹下没有引擎配置文件!";
const char* const kNoLaunchClass = "你没有设置游戏启动类!";
const char* const kUICanvasTemplate = "JVUICanvas";
const char* const kMainCameraTag = "MainCamera";

std::unique_ptr<JVDirector>& instance() {
    static auto& director = *new std::unique_ptr<JVDirector>();  // never freed (static teardown)
    return director;
}
}  // namespace

JVDirector* JVDirector::s_SP = nullptr;
JVMulticast<void()> JVDirector::SceneIsReadyMethod;
JVMulticast<void()> JVDirector::EscapeButtonMethod;

JVDirectorParts& JVDirector::Parts() {
    static auto& parts = *new JVDirectorParts();  // never freed (static teardown)
    return parts;
}

void JVDirector::RegisterRunOnLoad() { engine::Engine::AddRunOnLoad(&JVDirector::Initialize); }

void JVDirector::Initialize() {
    // A start that failed in _init also leaves s_SP set, so trying again needs Reset first.
    if (s_SP) {
        engine::Log::Warning("JVDirector.Initialize: the director has already started");
        return;
    }
    instance().reset(new JVDirector());
    // Published before _init so that the parts and the launch class it calls can already use SP().
    s_SP = instance().get();
    try {
        s_SP->_init();
    } catch (const JVNullReferenceError& e) {
        // Reported like any start-up failure; the application carries on with what exists.
        engine::Log::Error(e.what());
    }
}

void JVDirector::Reset() { instance().reset(); }

JVDirector::JVDirector() {
    engine::GameObject& go = engine::GameObject::Create("JVDirectorGo");
    JVDirectorGo& root = go.AddComponent<JVDirectorGo>(*this);
    m_Root = engine::WeakRef<JVDirectorGo>(&root);
    // The slot is read here, during construction, so an input module installed in Parts() after
    // Initialize is not picked up.
    if (Parts().addInputModule) m_JVInputModule = engine::WeakRef<engine::Component>(Parts().addInputModule(go));
    go.SetHidden(true);
    engine::DontDestroyOnLoad(go);
}

JVDirector::~JVDirector() {
    // The hook's lambda captures this, so it must be gone before the director is.
    if (m_SceneChangedHook) engine::SceneManager::activeSceneChanged().Remove(m_SceneChangedHook);
    if (JVDirectorGo* root = m_Root.Get()) {
        // Detached first, so that callbacks raised while the root is being destroyed no longer
        // reach this director.
        root->m_Director = nullptr;
        engine::DestroyImmediate(&root->gameObject());
    }
    if (engine::Component* canvas = m_JVUICanvas.Get()) engine::DestroyImmediate(&canvas->gameObject());
    // Released while the scheduler and bus are still published, so the launch class can use both
    // in its destructor. The two objects themselves are freed after this body, when their SP
    // pointers no longer refer to them.
    m_LaunchApp.reset();
    if (JVSchedule::SP() == m_Schedule.get()) JVSchedule::SetSP(nullptr);
    if (JVEventManager::SP() == m_EventManager.get()) JVEventManager::SetSP(nullptr);
    if (s_SP == this) s_SP = nullptr;
}

void JVDirector::_init() {
    JVEngineConfig::RegisterType();
    m_EngineConfig = engine::Resources::LoadDataAsset<JVEngineConfig>(JVEngineConfig::JVEngineConfigFileName);
    // Leaving here means no bus, scheduler or scene hook exists although the root object already
    // runs, which is why afterFrame and onApplicationPause test for null.
    if (!m_EngineConfig) throw JVNullReferenceError(kNoEngineConfig);

    // Both singletons are published before the audio manager, canvas and launch class are created,
    // since any of those may register with them.
    m_EventManager = std::make_unique<JVEventManager>();
    JVEventManager::SetSP(m_EventManager.get());
    m_Schedule = std::make_unique<JVSchedule>();
    JVSchedule::SetSP(m_Schedule.get());
    if (Parts().createAudioManager) {
        if (JVDirectorGo* root = m_Root.Get()) {
            Parts().createAudioManager(root->gameObject());
            m_HasAudioManager = true;
        }
    }

    m_SceneChangedHook = engine::SceneManager::activeSceneChanged().Add(
        [this](engine::SceneInfo cur, engine::SceneInfo next) { _onActiveSceneChanged(cur, next); });

    // Must precede the canvas, whose set-up may read the scale, and any scene change, which
    // applies m_CameraSize.
    _calculateScreenAdaptation();
    _createUICanvas();

    m_LaunchApp = JVLaunchRegistry::Create(m_EngineConfig->AssemblyName(), m_EngineConfig->LaunchClassName());
    // Thrown after the rest is in place, so the bus, scheduler and scene hook keep working without
    // a launch class.
    if (!m_LaunchApp) throw JVNullReferenceError(kNoLaunchClass);
    m_LaunchApp->StartUp();
}

// Relies on _init having checked m_EngineConfig. It runs only from there, so the values stay as
// computed at start.
void JVDirector::_calculateScreenAdaptation() {
    const JVScreenAdaptation a =
        JVCalculateScreenAdaptation(engine::Screen::width(), engine::Screen::height(),
                                    m_EngineConfig->ReferenceResolution(), m_EngineConfig->ScreenAdaptationEnum());
    m_MatchWidthOrHeight = a.matchWidthOrHeight;
    m_UIScale = a.uiScale;
    m_CameraSize = a.cameraSize;
}

void JVDirector::_createUICanvas() {
    if (!Parts().createUICanvas) return;
    engine::Component* canvas = Parts().createUICanvas(kUICanvasTemplate);
    if (!canvas) return;
    m_JVUICanvas = engine::WeakRef<engine::Component>(canvas);
    // The canvas may sit below the top of its hierarchy, so the topmost object is the one kept
    // across scene loads.
    engine::GameObject& root = canvas->transform().root().gameObject();
    engine::DontDestroyOnLoad(root);
    if (Parts().initUICanvas) Parts().initUICanvas(*canvas);
}

void JVDirector::_onActiveSceneChanged(const engine::SceneInfo&, const engine::SceneInfo& next) {
    m_curScene = next;
    engine::GameObject* cameraObject = engine::GameObject::FindWithTag(kMainCameraTag);
    engine::Camera* camera = cameraObject ? cameraObject->GetComponent<engine::Camera>() : nullptr;
    if (!camera) {
        // The scene still starts; it is only drawn with its camera as it was authored.
        engine::Log::Error("scene \"" + next.name + "\" has no object tagged \"MainCamera\" with a camera");
        // Makes MainCamera() return null instead of a camera from the previous scene.
        m_MainCamera.Reset();
    } else {
        if (m_EngineConfig && m_EngineConfig->EngineEventSystem() && Parts().addRaycaster)
            Parts().addRaycaster(*cameraObject);
        m_MainCamera = engine::WeakRef<engine::Camera>(camera);
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(m_CameraSize);
        if (engine::Component* canvas = m_JVUICanvas.Get(); canvas && Parts().setUICanvasCamera)
            Parts().setUICanvasCamera(*canvas, *camera);
        const float cameraFar = m_EngineConfig ? m_EngineConfig->CameraFar() : 1000.0f;
        const float cameraZ = m_EngineConfig ? m_EngineConfig->CameraPosZ : -10.0f;
        // The far plane is a distance from the camera, so its z is subtracted: with the fallbacks,
        // 1000 - (-10) = 1010, which ends at world z 1000 for a camera facing along positive z.
        camera->SetFarClipPlane(cameraFar - cameraZ);
        const engine::Vector3 p = camera->transform().position();
        camera->transform().SetPosition({p.x, p.y, cameraZ});
    }
    // Called last so that handlers see the new CurScene() and a fitted camera; MainCamera() can
    // still be null here.
    if (SceneIsReadyMethod.HasHandlers()) SceneIsReadyMethod();
}

void JVDirector::afterFrame(float dlt) {
    if (m_EventManager) m_EventManager->Tick();
    if (m_Schedule) m_Schedule->Tick(dlt);
    // Runs after the bus and scheduler, so it sees what their callbacks did to sounds this frame.
    if (m_HasAudioManager && Parts().audioCleanUp) Parts().audioCleanUp();
    checkEscapeButton();
}

void JVDirector::checkEscapeButton() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape) && EscapeButtonMethod.HasHandlers()) EscapeButtonMethod();
}

void JVDirector::onApplicationPause(bool pause) {
    JVEventManager* bus = JVEventManager::SP();
    if (!bus) return;
    const bool focused = engine::Application::isFocused();
    // Focus and pause must agree before anything is posted: focused with pause false gives
    // foreground, unfocused with pause true gives background, and the two mixed cases post
    // nothing.
    if (focused && !pause) {
        bus->ExecuteEvent(Application_EnterForeground, JVEventArgs::None());
    } else if (!focused && pause) {
        bus->ExecuteEvent(Application_EnterBackground, JVEventArgs::None());
    }
}

void JVDirector::onApplicationQuit() {
    // Posted whatever the focus, so quitting from the background can deliver this notice twice in
    // a row; handlers must tolerate that.
    if (JVEventManager* bus = JVEventManager::SP()) bus->ExecuteEvent(Application_EnterBackground, JVEventArgs::None());
}

void JVDirector::LoadScene(const std::string& sceneName) { engine::SceneManager::LoadScene(sceneName); }

engine::RoutineHandle JVDirector::StartRoutine(engine::Routine routine, std::string name) {
    JVDirectorGo* root = m_Root.Get();
    // Once the root is gone the routine is dropped unstarted and the caller gets a default handle.
    return root ? root->StartRoutine(std::move(routine), std::move(name)) : engine::RoutineHandle{};
}

void JVDirector::StopRoutine(engine::RoutineHandle routine) {
    if (JVDirectorGo* root = m_Root.Get()) root->StopRoutine(routine);
}

void JVDirector::StopRoutine(const std::string& mathodName) {
    if (JVDirectorGo* root = m_Root.Get()) root->StopRoutine(mathodName);
}

engine::Camera* JVDirector::MainCamera() const { return m_MainCamera.Get(); }
JVDirector::JVDirectorGo* JVDirector::Root() const { return m_Root.Get(); }
engine::Component* JVDirector::inputModule() const { return m_JVInputModule.Get(); }
engine::Component* JVDirector::uiCanvas() const { return m_JVUICanvas.Get(); }

}  // namespace Jova
