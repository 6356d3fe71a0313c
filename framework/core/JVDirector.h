#pragma once
// The framework's entry point, alive for the whole run. The engine starts it before the first
// scene loads (RegisterRunOnLoad); it loads the engine-configuration asset, creates the event
// bus, the scheduler and the audio manager, fits camera and UI to the screen, creates the UI
// canvas and hands control to the game's launch class. Afterwards it changes scenes, re-fits
// every new scene's main camera, drives the bus, the scheduler and the audio manager after all
// other per-frame work, calls the escape-key handlers, and posts the application's pause,
// resume and quit notices on the bus.
//
// Its per-frame and application hooks live in JVDirectorGo, a component on a hidden root
// object that survives scene loads; routines started here run there.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/object/Object.h"
#include "engine/reflect/JsonReadContext.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Scene.h"
#include "framework/core/JVDelegate.h"
#include "framework/core/JVDirectorParts.h"
#include "framework/core/JVEngineConfig.h"
#include "framework/core/JVMulticast.h"

namespace engine {
class Camera;
class Component;
}  // namespace engine

namespace Jova {

class JVEventManager;
class JVSchedule;
class JVLaunchApp;
class JVInputModule;  // the pointer input module (UI framework)
class JVUICanvas;     // the UI canvas (UI framework)

class JVDirector {
public:
    class JVDirectorGo;

    using SceneIsReadyHandle = JVDelegate<void()>;
    using EscapeButtonHandle = JVDelegate<void()>;
    using LoadSceneHandle = JVDelegate<void()>;  // declared; nothing uses it

    // Event tags of the application notices (posted with no arguments).
    static inline std::string Application_EnterBackground = "Application_EnterBackground";  // also on quit
    static inline std::string Application_EnterForeground = "Application_EnterForeground";
    static inline std::string Application_Exite = "Application_Exite";  // reserved; never posted

    // Called after each active-scene change has been applied, in the order added.
    static JVMulticast<void()> SceneIsReadyMethod;
    // Called when the escape (Android back) key goes down, in the order added.
    static JVMulticast<void()> EscapeButtonMethod;

    // The one director; null before Initialize.
    static JVDirector* SP() { return s_SP; }

    // Makes Initialize run once, by the engine, before the first scene loads; and registers
    // the content check of what the start needs (CheckStartUp).
    static void RegisterRunOnLoad();
    // What Initialize would stop on, as content errors: a missing or unusable engine
    // configuration asset, a launch class nobody registered.
    static std::vector<engine::ContentError> CheckStartUp();
    // Creates the director and starts it. A missing engine-configuration asset or launch class
    // is reported as an error; what was made until then stays.
    static void Initialize();
    // Installed by the parts of the framework that the director creates.
    static JVDirectorParts& Parts();
    // Tools and tests: takes the director, its root object and its singletons down again.
    static void Reset();

    // Loads the named scene in single mode when the engine applies the load.
    void LoadScene(const std::string& sceneName);

    // Routines on the root component: they survive scene changes.
    engine::RoutineHandle StartRoutine(engine::Routine routine, std::string name = {});
    void StopRoutine(engine::RoutineHandle routine);
    void StopRoutine(const std::string& mathodName);

    const engine::SceneInfo& CurScene() const { return m_curScene; }
    // Null when the asset was missing.
    const JVEngineConfig* EngineConfig() const { return m_EngineConfig.get(); }
    float MatchWidthOrHeight() const { return m_MatchWidthOrHeight; }
    float UIScale() const { return m_UIScale; }
    float CameraSize() const { return m_CameraSize; }
    engine::Camera* MainCamera() const;
    JVDirectorGo* Root() const;
    // The pointer input module on the root object (null until its part is installed). Callers
    // include the module's header.
    template <class T = ::Jova::JVInputModule>
    T* JVInputModule() const {
        return dynamic_cast<T*>(inputModule());
    }
    template <class T = ::Jova::JVUICanvas>
    T* JVUICanvas() const {
        return dynamic_cast<T*>(uiCanvas());
    }

    ~JVDirector();
    JVDirector(const JVDirector&) = delete;
    JVDirector& operator=(const JVDirector&) = delete;

private:
    JVDirector();

    void _init();
    void _calculateScreenAdaptation();
    void _createUICanvas();
    void _onActiveSceneChanged(const engine::SceneInfo& cur, const engine::SceneInfo& next);
    // JVDirectorGo's step after every other one of the frame.
    void afterFrame(float dlt);
    void checkEscapeButton();
    void onApplicationPause(bool pause);
    void onApplicationQuit();

    engine::Component* inputModule() const;
    engine::Component* uiCanvas() const;

    static JVDirector* s_SP;

    engine::WeakRef<JVDirectorGo> m_Root;
    engine::WeakRef<engine::Camera> m_MainCamera;
    std::shared_ptr<const JVEngineConfig> m_EngineConfig;
    float m_MatchWidthOrHeight = 0;
    float m_CameraSize = 0;
    float m_UIScale = 1;
    engine::SceneInfo m_curScene;
    engine::WeakRef<engine::Component> m_JVInputModule;
    engine::WeakRef<engine::Component> m_JVUICanvas;

    // The core singletons belong to the director; their SP points here.
    std::unique_ptr<JVEventManager> m_EventManager;
    std::unique_ptr<JVSchedule> m_Schedule;
    std::unique_ptr<JVLaunchApp> m_LaunchApp;
    bool m_HasAudioManager = false;
    engine::Signal<engine::SceneInfo, engine::SceneInfo>::Id m_SceneChangedHook = 0;
};

}  // namespace Jova
