/*
 * Drives the director through the real engine singletons, with fakes for the input module, audio,
 * canvas and raycaster. A typical test writes an engine configuration into a private temporary
 * folder, starts the director, then pumps whole frames by hand and checks one shared text log.
 * Because fakes, launch class and probes all write to that log, a comparison with a list checks
 * order as well as occurrence. The director, its events, the launch registry and the world are
 * process-wide, so the fixture sets them up and takes them down around every test.
 */
#include "framework/core/JVDirector.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/content/ContentErrors.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/object/World.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/resource/Resources.h"
#include "engine/scene/SceneManager.h"
#include "framework/core/JVDirectorGo.h"
#include "framework/core/JVEventManager.h"
#include "framework/core/JVLaunchApp.h"
#include "framework/core/JVLaunchRegistry.h"
#include "framework/core/JVSchedule.h"

using namespace Jova;
namespace fs = std::filesystem;

namespace {

// A plain global, because the launch class and the capture-less lambdas in installParts have no
// pointer to the fixture. SetUp points it at the running test's log and TearDown nulls it; in
// between tests note() drops its text.
std::vector<std::string>* g_Log = nullptr;
void note(const std::string& what) {
    if (g_Log) g_Log->push_back(what);
}

// Registered under the same assembly and class names that writeConfig puts in the asset, which is
// how the director finds it. Its log line records whether the event bus and the scheduler existed
// at the moment StartUp ran.
struct TestLaunch : JVLaunchApp {
    void StartUp() override {
        // Everything else exists by now.
        note(std::string("StartUp bus=") + (JVEventManager::SP() ? "yes" : "no") +
             " schedule=" + (JVSchedule::SP() ? "yes" : "no"));
    }
};

// The fakes are separate component types so that typed lookups such as
// GetComponent<FakeInputModule>() can tell them apart.
struct FakeInputModule : engine::Component {};
struct FakeRaycaster : engine::Component {
    int maxIntersections = 0;
};
struct FakeCanvas : engine::Component {
    int inits = 0;
    // Weak, since the camera belongs to a scene and goes away with it while the persistent canvas
    // stays.
    engine::WeakRef<engine::Camera> camera;
};

// Records what a post reaches.
struct BusProbe {
    std::vector<std::string>* log;
    void on(std::string_view tag, const JVEventArgs&) { log->push_back(std::string(tag)); }
};

// Marks the ordinary late-update phase in the log, so a test can show that the director's own
// per-frame work comes after it.
class LateProbe : public engine::Behaviour {
protected:
    void LateUpdate() override { note("late update"); }
};

class JVDirectorTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_Log = &log;
        static int counter = 0;
        // The process id keeps parallel test processes apart, and the counter keeps the tests
        // within one process apart, so no test reads another's configuration file.
        assets = fs::temp_directory_path() / ("jvdirector-" + std::to_string(getpid()) + "-" + std::to_string(++counter));
        fs::create_directories(assets / "Resources");
        engine::Resources::SetRoot(assets.string());
        engine::Resources::UnloadAll();
        // Equal to the default reference resolution, so tests that don't care about screen fitting
        // start from a one-to-one screen.
        engine::Screen::SetSize(640, 1136);
        engine::Time::Reset();
        engine::Input::Reset();
        JVLaunchRegistry::Register<TestLaunch>("TestAssembly", "Test.Launch");
        installParts();
        // Stands in for scene files. "NoCamera" succeeds with an empty scene, and any other name
        // yields one tagged camera at (3, 4, 0). The non-zero x and y let a test see that fitting
        // keeps them, while z = 0 differs from the configured -10.
        engine::SceneManager::SetBuilder([](const std::string& name, engine::Scene&) {
            if (name == "NoCamera") return true;
            engine::GameObject& go = engine::GameObject::Create("Main Camera");
            go.SetTag("MainCamera");
            go.transform().SetPosition({3, 4, 0});
            go.AddComponent<engine::Camera>();
            return true;
        });
    }

    // Undoes everything that would outlive the fixture. The two static events must be cleared
    // because they hold handlers bound to a finished test's locals. The log pointer is nulled
    // last, so a fake that calls note() during the earlier steps still writes to a live vector.
    void TearDown() override {
        JVDirector::Reset();
        JVDirector::Parts() = {};
        JVDirector::SceneIsReadyMethod.Clear();
        JVDirector::EscapeButtonMethod.Clear();
        JVLaunchRegistry::Unregister("TestAssembly", "Test.Launch");
        engine::SceneManager::SetBuilder(nullptr);
        engine::SceneManager::Reset();
        engine::World::Get().Clear();
        // The application-notice test ends with focus set to false; this puts the process-wide
        // state back for the next test.
        engine::Application::NotifyFocus(true);
        engine::Resources::UnloadAll();
        // With an error code, remove_all reports a failed deletion there instead of throwing out
        // of TearDown.
        std::error_code ec;
        fs::remove_all(assets, ec);
        g_Log = nullptr;
    }

    // Takes extra JSON members as raw text without a leading comma, for example
    // "m_EngineEventSystem": false; the comma is added here only when there is something to
    // append. The temporary stream closes at the end of the statement, so the file is complete
    // before the director reads it.
    void writeConfig(const std::string& fields = "") {
        std::ofstream(assets / "Resources" / "JVEngineConfig.json")
            << R"({"type": "JVEngineConfig", "m_AssemblyName": "TestAssembly", "m_LaunchClassName": "Test.Launch")"
            << (fields.empty() ? "" : ", " + fields) << "}";
    }

    // Fills the director's replaceable parts. Creating parts log their call, so the start order
    // can be compared as a list; the two that only adjust the canvas record their effect on
    // FakeCanvas instead.
    void installParts() {
        JVDirectorParts& parts = JVDirector::Parts();
        parts.addInputModule = [](engine::GameObject& root) -> engine::Component* {
            note("input module on " + root.name());
            return &root.AddComponent<FakeInputModule>();
        };
        parts.createAudioManager = [](engine::GameObject& root) { note("audio manager on " + root.name()); };
        parts.audioCleanUp = [] { note("audio clean-up"); };
        parts.createUICanvas = [](const std::string& path) -> engine::Component* {
            note("canvas from " + path);
            engine::GameObject& go = engine::GameObject::Create("JVUICanvas");
            return &go.AddComponent<FakeCanvas>();
        };
        // The unchecked cast is valid only because createUICanvas above returns a FakeCanvas;
        // change both together. The same holds for setUICanvasCamera.
        parts.initUICanvas = [](engine::Component& canvas) { ++static_cast<FakeCanvas&>(canvas).inits; };
        parts.setUICanvasCamera = [](engine::Component& canvas, engine::Camera& camera) {
            static_cast<FakeCanvas&>(canvas).camera = engine::WeakRef<engine::Camera>(&camera);
        };
        parts.addRaycaster = [](engine::GameObject& camera) {
            note("raycaster");
            // The check avoids a second raycaster on a camera that already has one. The value 32
            // is what the scene-change test later looks for on the camera.
            if (!camera.GetComponent<FakeRaycaster>()) camera.AddComponent<FakeRaycaster>().maxIntersections = 32;
        };
    }

    // Runs one engine frame by hand, in an order the tests depend on. Input is queued before
    // BeginFrame so that it counts for this frame, and the pending load is applied before starts
    // and updates, so a scene asked for with LoadScene is in place after a single frame(). The
    // last late updates follow the ordinary ones, and destroyed objects are flushed at the very
    // end.
    void frame(std::vector<engine::InputEvent> input = {}) {
        for (const auto& e : input) engine::Input::Push(e);
        engine::Time::Advance(1.0f / 60);
        engine::SceneManager::ApplyPendingLoad();
        engine::Input::BeginFrame(1.0f / 60);
        engine::World& world = engine::World::Get();
        world.RunStarts();
        world.RunUpdates();
        world.ResumeRoutines(engine::WaitKind::NextFrame);
        world.RunLateUpdates();
        world.RunLastLateUpdates();
        world.ResumeRoutines(engine::WaitKind::EndOfFrame);
        world.FlushDestroyed();
    }

    static engine::InputEvent escape(engine::InputEvent::Kind kind = engine::InputEvent::Kind::KeyDown) {
        engine::InputEvent e;
        e.kind = kind;
        e.id = static_cast<int>(engine::KeyCode::Escape);
        return e;
    }

    // Dereferences SP() without a check, so it relies on Initialize leaving a director behind even
    // when the configuration or the launch class is missing. The two tests for those failures use
    // the returned reference.
    JVDirector& start() {
        JVDirector::Initialize();
        return *JVDirector::SP();
    }

    fs::path assets;
    std::vector<std::string> log;
};

}  // namespace

// The list pins the whole start order: input module, audio manager, canvas, and last the launch
// class, which must already find the bus and the scheduler.
TEST_F(JVDirectorTest, StartsTheCoreThenTheLaunchClass) {
    writeConfig();
    JVDirector& director = start();
    EXPECT_EQ(log, (std::vector<std::string>{"input module on JVDirectorGo", "audio manager on JVDirectorGo",
                                             "canvas from JVUICanvas", "StartUp bus=yes schedule=yes"}));
    engine::GameObject& root = director.Root()->gameObject();
    EXPECT_EQ(root.name(), "JVDirectorGo");
    EXPECT_TRUE(root.hidden());
    EXPECT_TRUE(root.persistent());
    EXPECT_EQ(director.JVInputModule<FakeInputModule>(), root.GetComponent<FakeInputModule>());
    FakeCanvas* canvas = director.JVUICanvas<FakeCanvas>();
    ASSERT_NE(canvas, nullptr);
    // The canvas has to outlive scene changes just like the root, as later scenes attach their own
    // camera to it.
    EXPECT_TRUE(canvas->gameObject().persistent());
    EXPECT_EQ(canvas->inits, 1);
    // Defaults of a new asset.
    const JVEngineConfig* config = director.EngineConfig();
    EXPECT_EQ(config->ReferenceResolution(), (engine::Vector2{640, 1136}));
    EXPECT_EQ(config->ScreenAdaptationEnum(), ScreenAdaptationEnum::FixHeight);
    EXPECT_TRUE(config->EngineEventSystem());
    EXPECT_EQ(config->CameraFar(), 1000);
    EXPECT_EQ(config->CameraPosZ, -10);

    // A second start is refused.
    engine::LogCapture cap;
    JVDirector::Initialize();
    // The first director must still be the current one, at the same address.
    EXPECT_EQ(JVDirector::SP(), &director);
    EXPECT_TRUE(cap.Contains("already started"));
}

// The log holds only the input module, which shows that it is added before the configuration is
// needed and that the start stops there: no audio, canvas, bus or scheduler.
TEST_F(JVDirectorTest, MissingEngineConfigIsReportedAndNothingIsCreated) {
    engine::LogCapture cap;
    JVDirector& director = start();
    EXPECT_TRUE(cap.Contains("Resources文件夹下没有引擎配置文件!"));
    EXPECT_EQ(cap.Count(engine::LogLevel::Error), 1);
    EXPECT_EQ(director.EngineConfig(), nullptr);
    EXPECT_EQ(JVEventManager::SP(), nullptr);
    EXPECT_EQ(JVSchedule::SP(), nullptr);
    EXPECT_EQ(log, std::vector<std::string>{"input module on JVDirectorGo"});
    // The program goes on: frames and scene loads work, without the director following them.
    director.LoadScene("Room");
    frame({escape()});
    frame();
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "Room");
    // "Room" does contain a tagged camera, so null here means that the director did not react to
    // the scene change.
    EXPECT_EQ(director.MainCamera(), nullptr);
}

TEST_F(JVDirectorTest, MissingLaunchClassIsReportedAfterTheCoreExists) {
    // Written by hand because writeConfig always names the registered class and can only append
    // members.
    std::ofstream(assets / "Resources" / "JVEngineConfig.json")
        << R"({"type": "JVEngineConfig", "m_AssemblyName": "TestAssembly", "m_LaunchClassName": "Nope"})";
    engine::LogCapture cap;
    JVDirector& director = start();
    EXPECT_TRUE(cap.Contains("你没有设置游戏启动类!"));
    EXPECT_NE(JVEventManager::SP(), nullptr);
    EXPECT_NE(JVSchedule::SP(), nullptr);
    EXPECT_NE(director.JVUICanvas<FakeCanvas>(), nullptr);
    // The canvas being the last entry proves that StartUp never ran.
    EXPECT_EQ(log.back(), "canvas from JVUICanvas");
}

TEST_F(JVDirectorTest, TheCheckReportsWhatTheStartWouldStopOn) {
    const std::string file = (assets / "Resources" / "JVEngineConfig.json").string();
    auto check = [] {
        // Drops cached assets so that each call reads the file as it is now; the test rewrites it
        // between calls.
        engine::Resources::UnloadAll();
        engine::LogCapture quiet;
        std::vector<std::string> out;
        // Joins file, JSON path and message with single spaces. An error without a path therefore
        // shows two spaces in a row, as in the first expectation below.
        for (const engine::ContentError& e : JVDirector::CheckStartUp()) out.push_back(e.file + " " + e.path + " " + e.message);
        return out;
    };
    EXPECT_EQ(check(), (std::vector<std::string>{file + "  no engine configuration asset \"JVEngineConfig\": the start "
                                                        "stops with \"Resources文件夹下没有引擎配置文件!\""}));
    std::ofstream(file) << R"({"type": "JVEngineConfig", "m_AssemblyName": "TestAssembly", "m_LaunchClassName": "Nope"})";
    EXPECT_EQ(check(), (std::vector<std::string>{file + " /m_LaunchClassName no launch class \"Nope\" in \"TestAssembly\" "
                                                        "is registered: the start stops with \"你没有设置游戏启动类!\""}));
    // The JSON breaks off after the last colon, so the file exists but cannot be parsed.
    std::ofstream(file) << R"({"type": "JVEngineConfig", "m_AssemblyName": "TestAssembly", "m_LaunchClassName": )";
    EXPECT_EQ(check().size(), 1u);  // the damaged file's own error was logged; this says what follows
    writeConfig();
    EXPECT_TRUE(check().empty());
}

TEST_F(JVDirectorTest, ScreenAdaptationFromTheAsset) {
    writeConfig(R"("m_ReferenceResolution": [640, 1136], "m_ScreenAdaptationEnum": "FixWidth")");
    engine::Screen::SetSize(1536, 2048);
    JVDirector& director = start();
    EXPECT_EQ(director.MatchWidthOrHeight(), 0);
    // The width decides: 640 / 1536 = 0.41667. The camera size below agrees with half the screen
    // height at that scale, 1024 * 0.41667 = 426.67, divided by 100.
    EXPECT_NEAR(director.UIScale(), 0.41667f, 1e-5);
    EXPECT_NEAR(director.CameraSize(), 4.26667f, 1e-5);
}

TEST_F(JVDirectorTest, EachSceneChangeFitsTheMainCameraThenCallsSceneReady) {
    writeConfig();
    engine::Screen::SetSize(1080, 1920);
    JVDirector& director = start();
    // Reads the camera inside the handler, not afterwards, so the test can tell whether fitting
    // was finished by then. The size -1 marks a call made without a main camera.
    struct Ready {
        JVDirector* director;
        int calls = 0;
        float sizeSeen = 0;
        void on() {
            ++calls;
            sizeSeen = director->MainCamera() ? director->MainCamera()->orthographicSize() : -1;
        }
    } ready{&director};
    JVDirector::SceneIsReadyMethod += JVDirector::SceneIsReadyHandle::Of<&Ready::on>(&ready);

    director.LoadScene("Room");
    frame();
    engine::Camera* camera = director.MainCamera();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(director.CurScene().name, "Room");
    EXPECT_TRUE(camera->orthographic());
    EXPECT_NEAR(camera->orthographicSize(), 5.68889f, 1e-5);
    // The default far distance of 1000 plus the 10 units by which the camera is moved back to z =
    // -10.
    EXPECT_EQ(camera->farClipPlane(), 1010);
    // Only z is replaced; x and y stay as the scene builder set them.
    EXPECT_EQ(camera->transform().position(), (engine::Vector3{3, 4, -10}));
    EXPECT_EQ(camera->gameObject().GetComponent<FakeRaycaster>()->maxIntersections, 32);
    EXPECT_EQ(director.JVUICanvas<FakeCanvas>()->camera.Get(), camera);
    EXPECT_EQ(ready.calls, 1);
    EXPECT_NEAR(ready.sizeSeen, 5.68889f, 1e-5);  // handlers run after the fitting

    // The next scene's camera is fitted again; the old one is gone.
    director.LoadScene("Hall");
    frame();
    EXPECT_NE(director.MainCamera(), camera);
    // The persistent canvas must be pointed at the new scene's camera, or it would be left with a
    // reference to the old one.
    EXPECT_EQ(director.JVUICanvas<FakeCanvas>()->camera.Get(), director.MainCamera());
    EXPECT_EQ(ready.calls, 2);
}

// A missing camera is reported but must not hold back the scene-ready event, since game code may
// wait for it.
TEST_F(JVDirectorTest, SceneWithoutMainCameraIsReportedAndStillReady) {
    writeConfig(R"("m_EngineEventSystem": false)");
    JVDirector& director = start();
    int ready = 0;
    auto onReady = [&ready] { ++ready; };
    // The functor is given the address of the lambda, so the lambda has to be a named local that
    // lives as long as the loads below.
    JVDirector::SceneIsReadyMethod += JVDirector::SceneIsReadyHandle::Functor(&onReady);
    engine::LogCapture cap;
    director.LoadScene("NoCamera");
    frame();
    EXPECT_TRUE(cap.Contains("scene \"NoCamera\" has no object tagged \"MainCamera\""));
    EXPECT_EQ(director.MainCamera(), nullptr);
    EXPECT_EQ(ready, 1);

    director.LoadScene("Room");
    frame();
    EXPECT_EQ(std::count(log.begin(), log.end(), "raycaster"), 0);  // switched off in the asset
    EXPECT_NE(director.MainCamera(), nullptr);
}

// Shows the order of the director's end-of-frame work through side effects. The bus logs nothing
// itself, so a listener is removed just before the frame: if the scheduled step counts 0
// listeners, the bus has already carried out its pending removals. Had the scheduler gone first,
// the step would have seen 1.
TEST_F(JVDirectorTest, AfterEveryOtherStepBusThenSchedulerThenAudioThenEscape) {
    writeConfig();
    JVDirector& director = start();
    engine::GameObject::Create("probe").AddComponent<LateProbe>();
    JVEventManager& bus = *JVEventManager::SP();
    BusProbe removed{&log};
    bus.AddEvent("X", JVEventHandler::Of<&BusProbe::on>(&removed), &removed);
    struct Step {
        JVEventManager* bus;
        float dlt = 0;
        void tick(float d) {
            dlt = d;
            note("schedule sees " + std::to_string(bus->ListenerCount("X")) + " listeners");
        }
    } step{&bus};
    JVSchedule::SP()->AddScheduleEntry(JVLoopHandler::Of<&Step::tick>(&step), &step, false);
    auto onEscape1 = [] { note("escape 1"); };
    auto onEscape2 = [] { note("escape 2"); };
    JVDirector::EscapeButtonMethod += JVDirector::EscapeButtonHandle::Functor(&onEscape1);
    JVDirector::EscapeButtonMethod += JVDirector::EscapeButtonHandle::Functor(&onEscape2);

    frame();  // starts the probe
    log.clear();
    bus.RemoveEvent("X", &removed);
    frame({escape()});
    EXPECT_EQ(log, (std::vector<std::string>{"late update", "schedule sees 0 listeners", "audio clean-up", "escape 1",
                                             "escape 2"}));
    // The scheduler passes on the frame's time step, the 1/60 that frame() advances the clock by.
    EXPECT_FLOAT_EQ(step.dlt, 1.0f / 60);

    // Held, not newly pressed: no escape handlers.
    log.clear();
    // No key-up was pushed, so Escape is still down here.
    frame();
    EXPECT_EQ(log, (std::vector<std::string>{"late update", "schedule sees 0 listeners", "audio clean-up"}));
    (void)director;
}

// The frame has to get through an Escape press with an empty handler list; the check afterwards
// confirms that the list really was empty.
TEST_F(JVDirectorTest, EscapeWithoutHandlersDoesNothing) {
    writeConfig();
    start();
    frame({escape()});
    EXPECT_FALSE(JVDirector::EscapeButtonMethod.HasHandlers());
}

TEST_F(JVDirectorTest, ApplicationNoticesBecomeEvents) {
    writeConfig();
    start();
    BusProbe probe{&log};
    JVEventManager& bus = *JVEventManager::SP();
    for (const std::string* tag : {&JVDirector::Application_EnterBackground, &JVDirector::Application_EnterForeground})
        bus.AddEvent(*tag, JVEventHandler::Of<&BusProbe::on>(&probe), &probe);
    struct Case {
        bool focused, pause;
        std::vector<std::string> posted;
    } cases[] = {
        {true, false, {"Application_EnterForeground"}},
        {false, true, {"Application_EnterBackground"}},
        {true, true, {}},  // a system dialog over a focused app
        {false, false, {}},
    };
    log.clear();
    // State carries over between cases. The last case starts with pause still true from the one
    // before, so after NotifyFocus(false) the pair is briefly the background pair, yet nothing may
    // be posted. That holds only if the pair is judged when the pause notice arrives, so focus has
    // to be sent first.
    for (const Case& c : cases) {
        log.clear();
        engine::Application::NotifyFocus(c.focused);
        engine::Application::NotifyPause(c.pause);
        EXPECT_EQ(log, c.posted) << c.focused << c.pause;
    }
    log.clear();
    engine::Application::NotifyQuit();
    // Quitting posts the same event as going to the background, so a listener that saves there
    // also covers a quit.
    EXPECT_EQ(log, std::vector<std::string>{"Application_EnterBackground"});
}

namespace {
// Sets the flag only after two waits, so it stays false if the routine is stopped or lost in
// between. The flag must outlive the routine, which keeps just the pointer.
engine::Routine waitTwoFrames(bool* done) {
    co_await engine::NextFrame();
    co_await engine::NextFrame();
    *done = true;
}
}  // namespace

TEST_F(JVDirectorTest, RoutinesOnTheRootSurviveSceneChanges) {
    writeConfig();
    JVDirector& director = start();
    bool done = false, stopped = false;
    director.StartRoutine(waitTwoFrames(&done), "wait");
    director.StartRoutine(waitTwoFrames(&stopped), "stopped");
    director.LoadScene("Room");
    frame();
    // After one frame the routine has not got through both waits yet, so stopping it by name must
    // leave its flag false. The unstopped one has to live through the second scene load to finish.
    director.StopRoutine("stopped");
    director.LoadScene("Hall");
    frame();
    frame();
    EXPECT_TRUE(done);
    EXPECT_FALSE(stopped);
}
