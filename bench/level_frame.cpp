// The sample levels s1 … s10 through the real game, headless:
//  - loading a level's scene to its first presented frame (the request from the level before,
//    the old scene torn down, the new one built, started and drawn once), measured in turns
//    (s1 … s10, then again) so that no level gets the warm caches of its own repeats;
//  - one logic frame with every object of the level live as the level keeps them: input, pointer
//    events, starts, updates, routines, physics, animators, tweens, late steps, the director's
//    step, end-of-frame work; no drawing and no present. Twice: idle, and with a mouse hovering
//    over the room (the pointer module's raycasts every frame, as in a desktop window);
//  - the peak memory (RSS high-water mark) of a process that plays through all ten levels,
//    beside the same program that loads only an empty engine scene with no game installed: the
//    bare engine is the peer. The child processes also give the cold loads (first load of each
//    level in a fresh process, coming from the level list), which is what a player meets.
//
//   bench_level_frame [--rounds=N] [--frames=N] [--children=N]
// Goals: a logic frame under 0.17 ms (1 % of a 60 Hz frame), a level load under 50 ms.
#include <fcntl.h>
#include <time.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/app/EngineSystems.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/platform/Platform.h"
#include "engine/scene/SceneManager.h"
#include "game/GameModule.h"
#include "game/data/progress/LWUserDataManager.h"
#include "game/flow/LevelManager.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

const std::vector<std::string> kLevels = {"s1", "s2", "s3", "s4", "s5", "s6", "s7", "s8", "s9", "s10"};
constexpr int kWarmFrames = 30;  // after a load: the level's starts, scale-ins and first tweens settle

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Engine::RunFrame without the render and post-render steps and without the present.
void LogicFrame() {
    engine::Engine& e = engine::Engine::Get();
    engine::World& world = engine::World::Get();
    float dt = e.backend() ? e.backend()->NextFrameDelta() : 1.0f / 60.0f;
    engine::Time::Advance(dt);
    engine::SceneManager::ApplyPendingLoad();
    e.Hooks(engine::FramePhase::BeginFrame)();
    if (e.backend()) e.backend()->PollEvents();
    engine::Input::BeginFrame(engine::Time::unscaledDeltaTime());
    e.Hooks(engine::FramePhase::PointerEvents)();
    world.RunStarts();
    world.RunUpdates();
    world.ResumeRoutines(engine::WaitKind::NextFrame);
    e.Hooks(engine::FramePhase::Physics)();
    e.Hooks(engine::FramePhase::Animation)();
    world.RunLateUpdates();
    world.RunLastLateUpdates();
    world.ResumeRoutines(engine::WaitKind::EndOfFrame);
    world.FlushDestroyed();
    e.Hooks(engine::FramePhase::EndOfFrame)();
}

struct Counts {
    int objects = 0, active = 0;
};
void CountTree(engine::GameObject& go, Counts& c) {
    ++c.objects;
    if (go.activeInHierarchy()) ++c.active;
    for (int i = 0; i < go.transform().childCount(); ++i) CountTree(go.transform().GetChild(i)->gameObject(), c);
}
Counts CountLive() {
    Counts c;
    for (engine::Scene* s : engine::World::Get().LoadedScenes())
        for (engine::GameObject* go : s->GetRootGameObjects()) CountTree(*go, c);
    return c;
}

struct Stats {
    double median = 0, min = 0, max = 0;
};
Stats Summary(std::vector<double> v) {
    Stats s;
    if (v.empty()) return s;
    std::sort(v.begin(), v.end());
    s.min = v.front();
    s.max = v.back();
    std::size_t n = v.size();
    s.median = n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    return s;
}

// A fresh save folder; the guide page is marked seen, so that every level runs as it does from
// its second start (the page is an overlay of the first level start only).
std::string TempFolder(const char* what) {
    fs::path p = fs::temp_directory_path() / ("lockwyn-level-frame-" + std::string(what) + "-" + std::to_string(getpid()));
    fs::remove_all(p);
    fs::create_directories(p);
    return p.string();
}

bool StartGame(const std::string& saveDir) {
    engine::Platform::SetPersistentDataPath(saveDir);
    engine::Platform::SetSystemLanguage("en");
    engine::InstallEngineSystems(LOCKWYN_ASSETS_DIR);
    lockwyn::InstallGame();
    engine::EngineOptions eo;
    eo.headless = true;
    std::string error;
    if (!engine::Engine::Get().Init(eo, error)) {
        std::fprintf(stderr, "level_frame: cannot start the game: %s\n", error.c_str());
        return false;
    }
    engine::Engine::Get().RunFrame();  // the launch's first frame, with no scene
    lockwyn::LWUserDataManager::SP().SetIsGuide(true);
    return true;
}

// This thread's processor time: on a loaded machine the wall clock also counts the time other
// programs held the processor, so loads are shown in both.
double CpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

struct LoadTime {
    double wall = 0, cpu = 0;
};

// Asks for the level as the level list does and runs the frame that brings it up.
LoadTime LoadLevel(const std::string& id) {
    auto start = Clock::now();
    double cpu = CpuMs();
    lockwyn::LevelManager::SP().CreateLevel(id);
    engine::Engine::Get().RunFrame();
    LoadTime ms{Ms(Clock::now() - start), CpuMs() - cpu};
    if (engine::SceneManager::GetActiveScene().name != id) {
        std::fprintf(stderr, "level_frame: %s did not come up\n", id.c_str());
        std::exit(1);
    }
    return ms;
}

// Mean time of one logic frame over `frames` of them (one frame is too short to time alone).
// With `mouse`, a mouse hovers over the room, moving every frame along a circle through the
// room's middle, as in a desktop window: the pointer module raycasts the canvases and the scene
// each frame. No button is pressed, so nothing in the level is tapped.
double LogicFrameMs(int frames, bool mouse) {
    auto start = Clock::now();
    for (int i = 0; i < frames; ++i) {
        if (mouse) {
            float a = 0.05f * float(i);
            engine::Input::Push({engine::InputEvent::Kind::MouseMove, 0, {320 + 220 * std::cos(a), 568 + 300 * std::sin(a)}, {}});
        }
        LogicFrame();
    }
    return Ms(Clock::now() - start) / frames;
}

// The process's own peak resident memory (VmHWM): ru_maxrss of a spawned child may carry the
// parent's peak, as the kernel keeps the high-water mark of the memory a process leaves at exec.
long PeakRssKb() {
    std::ifstream status("/proc/self/status");
    std::string key;
    long kb = 0;
    while (status >> key) {
        if (key == "VmHWM:") {
            status >> kb;
            return kb;
        }
        status.ignore(1 << 12, '\n');
    }
    return 0;
}

// --- Child processes: peak memory and cold loads ----------------------------------------------

// The game through all ten levels, each loaded once and run for a second of full frames, coming
// from the level list as a player does (so the list has loaded the fonts and the image library).
// Prints the cold load of each level and the peak memory.
int ChildLevels() {
    std::string dir = TempFolder("levels");
    if (!StartGame(dir)) return 1;
    engine::SceneManager::LoadScene("StageScene");
    for (int i = 0; i < 30; ++i) engine::Engine::Get().RunFrame();
    for (const std::string& id : kLevels) {
        LoadTime ms = LoadLevel(id);
        for (int i = 0; i < 60; ++i) engine::Engine::Get().RunFrame();
        std::printf("load %s %.4f\ncpu %s %.4f\n", id.c_str(), ms.wall, id.c_str(), ms.cpu);
    }
    std::printf("rss peak %ld\n", PeakRssKb());
    engine::Engine::Get().Shutdown();
    fs::remove_all(dir);
    return 0;
}

// The same program with only the engine installed (no game) loading an empty scene (a main
// camera) and running as many full frames. Prints its load and logic frame.
int ChildBare(int frames) {
    std::string root = TempFolder("bare");
    fs::create_directories(fs::path(root) / "Scenes");
    fs::create_directories(fs::path(root) / "Resources");
    fs::copy_file(fs::path(LOCKWYN_ASSETS_DIR) / "ProjectSettings.json", fs::path(root) / "ProjectSettings.json");
    std::ofstream(fs::path(root) / "Scenes" / "Empty.json")
        << R"({"objects": [{"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},)"
           R"( "components": [{"type": "Camera", "m_OrthographicSize": 5.68}]}]})";
    engine::Platform::SetPersistentDataPath(root);
    engine::InstallEngineSystems(root);
    engine::EngineOptions eo;
    eo.headless = true;
    std::string error;
    if (!engine::Engine::Get().Init(eo, error)) {
        std::fprintf(stderr, "level_frame: cannot start the engine: %s\n", error.c_str());
        return 1;
    }
    engine::Engine::Get().RunFrame();
    auto start = Clock::now();
    engine::SceneManager::LoadScene("Empty");
    engine::Engine::Get().RunFrame();
    double load = Ms(Clock::now() - start);
    if (engine::SceneManager::GetActiveScene().name != "Empty") {
        std::fprintf(stderr, "level_frame: the empty scene did not come up\n");
        return 1;
    }
    for (int i = 0; i < 10 * 60; ++i) engine::Engine::Get().RunFrame();
    std::printf("load Empty %.4f\n", load);
    for (int i = 0; i < kWarmFrames; ++i) LogicFrame();
    std::printf("logic Empty %.6f\n", LogicFrameMs(frames, false));
    std::printf("mouse Empty %.6f\n", LogicFrameMs(frames, true));
    std::printf("rss peak %ld\n", PeakRssKb());
    engine::Engine::Get().Shutdown();
    fs::remove_all(root);
    return 0;
}

struct ChildRun {
    bool ok = false;
    long maxRssKb = 0;
    std::map<std::string, double> loads, cpu, logic, mouse;
};

ChildRun RunChild(const std::string& mode, int frames) {
    ChildRun out;
    std::string self = fs::read_symlink("/proc/self/exe").string();
    std::string framesArg = "--frames=" + std::to_string(frames);
    std::vector<char*> args = {self.data(), const_cast<char*>(mode.c_str()), framesArg.data(), nullptr};
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return out;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    bool spawned = posix_spawn(&pid, self.c_str(), &actions, nullptr, args.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t n; spawned && (n = ::read(fds[0], buffer, sizeof buffer)) > 0;) text.append(buffer, std::size_t(n));
    ::close(fds[0]);
    if (!spawned) return out;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return out;
    out.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    std::istringstream lines(text);
    std::string kind, name;
    double value = 0;
    while (lines >> kind >> name >> value) {
        if (kind == "rss") out.maxRssKb = long(value);
        else if (kind == "load") out.loads[name] = value;
        else if (kind == "cpu") out.cpu[name] = value;
        else (kind == "mouse" ? out.mouse : out.logic)[name] = value;
    }
    out.ok = out.ok && out.maxRssKb > 0;
    return out;
}

int ArgInt(int argc, char** argv, const std::string& name, int fallback) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a.rfind(name + "=", 0) == 0) return std::max(1, std::atoi(a.c_str() + name.size() + 1));
    }
    return fallback;
}
bool HasArg(int argc, char** argv, const std::string& name) {
    for (int i = 1; i < argc; ++i)
        if (argv[i] == name) return true;
    return false;
}

void PrintRow(const char* what, const Stats& s, const char* unit) {
    std::printf("  %-22s median %9.4f  min %9.4f  max %9.4f %s\n", what, s.median, s.min, s.max, unit);
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = ArgInt(argc, argv, "--rounds", 7);
    const int frames = ArgInt(argc, argv, "--frames", 600);
    const int children = ArgInt(argc, argv, "--children", 3);
    if (HasArg(argc, argv, "--child-levels")) return ChildLevels();
    if (HasArg(argc, argv, "--child-bare")) return ChildBare(frames);

    // In this process: every level loaded and run in turns, `rounds` times.
    std::string dir = TempFolder("main");
    if (!StartGame(dir)) return 1;
    std::map<std::string, std::vector<double>> loads, loadsCpu, logic, mouse;
    std::map<std::string, Counts> counts;
    for (int r = 0; r < rounds; ++r) {
        for (const std::string& id : kLevels) {
            LoadTime t = LoadLevel(id);
            loads[id].push_back(t.wall);
            loadsCpu[id].push_back(t.cpu);
            for (int i = 0; i < kWarmFrames; ++i) LogicFrame();
            if (r == 0) counts[id] = CountLive();
            logic[id].push_back(LogicFrameMs(frames, false));
            mouse[id].push_back(LogicFrameMs(frames, true));
        }
    }
    engine::Engine::Get().Shutdown();
    fs::remove_all(dir);

    // Fresh processes, in turns: the game through all levels, the bare engine.
    std::vector<double> rssLevels, rssBare, bareLoad, bareLogic, bareMouse;
    std::map<std::string, std::vector<double>> coldLoads, coldCpu;
    for (int c = 0; c < children; ++c) {
        ChildRun g = RunChild("--child-levels", frames);
        ChildRun b = RunChild("--child-bare", frames);
        if (!g.ok || !b.ok) {
            std::fprintf(stderr, "level_frame: a child run failed (%s)\n", g.ok ? "bare engine" : "levels");
            return 1;
        }
        rssLevels.push_back(double(g.maxRssKb) / 1024);
        rssBare.push_back(double(b.maxRssKb) / 1024);
        for (auto& [id, ms] : g.loads) coldLoads[id].push_back(ms);
        for (auto& [id, ms] : g.cpu) coldCpu[id].push_back(ms);
        bareLoad.push_back(b.loads["Empty"]);
        bareLogic.push_back(b.logic["Empty"]);
        bareMouse.push_back(b.mouse["Empty"]);
    }

    std::printf("level_frame: %d rounds in turns, logic frames timed over %d frames each; %d child runs\n", rounds,
                frames, children);
    std::printf("goals: logic frame < 0.17 ms, level load < 50 ms\n");
    bool met = true, metCpu = true;
    for (const std::string& id : kLevels) {
        Stats lf = Summary(logic[id]), lm = Summary(mouse[id]), ld = Summary(loads[id]), cold = Summary(coldLoads[id]);
        std::printf("%s (%d objects, %d active)\n", id.c_str(), counts[id].objects, counts[id].active);
        PrintRow("logic frame", lf, "ms");
        PrintRow("logic frame, mouse", lm, "ms");
        PrintRow("load, in turns", ld, "ms");
        PrintRow("  processor time", Summary(loadsCpu[id]), "ms");
        PrintRow("load, fresh process", cold, "ms");
        PrintRow("  processor time", Summary(coldCpu[id]), "ms");
        met = met && lf.median < 0.17 && lm.median < 0.17 && ld.median < 50 && cold.median < 50;
        metCpu = metCpu && Summary(loadsCpu[id]).median < 50 && Summary(coldCpu[id]).median < 50;
    }
    std::printf("peer: the bare engine with an empty scene (a camera)\n");
    PrintRow("logic frame", Summary(bareLogic), "ms");
    PrintRow("logic frame, mouse", Summary(bareMouse), "ms");
    PrintRow("load", Summary(bareLoad), "ms");
    std::printf("peak memory (RSS high-water mark)\n");
    PrintRow("all ten levels", Summary(rssLevels), "MiB");
    PrintRow("bare engine", Summary(rssBare), "MiB");
    std::printf("goals %s (wall-clock medians); loads by processor time %s\n", met ? "met" : "MISSED",
                metCpu ? "under 50 ms" : "OVER 50 ms");
    return 0;
}
