// Process start to the first presented frame, and peak memory, of `lockwyn --headless --frames 1`
// (the demo scene: camera, sprites, Latin and CJK text) beside a bare SDL2 program that presents
// one frame the same way. Each run is a fresh process; both report the moment their first frame
// is presented on a pipe (LOCKWYN_FIRST_FRAME_FD), and the time to the end of the process is
// shown beside it.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kSignalFd = 3;

struct Outcome {
    bool ok = false;
    double toFirstFrame = 0;  // seconds from spawning to the first-frame line
    double toExit = 0;        // seconds from spawning to the end of the process
    long maxRssKb = 0;
};

Outcome RunOnce(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    for (auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    Outcome out;
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) return out;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], kSignalFd);  // dup2 clears close-on-exec
    auto start = Clock::now();
    pid_t pid = 0;
    bool spawned = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ) == 0;
    ::close(pipeFds[1]);
    if (spawned) {
        char buffer[64];
        bool signalled = ::read(pipeFds[0], buffer, sizeof buffer) > 0;
        auto firstFrame = Clock::now();
        int status = 0;
        rusage usage{};
        if (wait4(pid, &status, 0, &usage) == pid) {
            auto end = Clock::now();
            out.toFirstFrame = std::chrono::duration<double>(firstFrame - start).count();
            out.toExit = std::chrono::duration<double>(end - start).count();
            out.ok = signalled && WIFEXITED(status) && WEXITSTATUS(status) == 0;
            out.maxRssKb = usage.ru_maxrss;
        }
    }
    ::close(pipeFds[0]);
    posix_spawn_file_actions_destroy(&actions);
    return out;
}

void Measure(benchmark::State& state, const std::vector<std::string>& argv) {
    long peak = 0;
    double exitTotal = 0;
    long runs = 0;
    for (auto _ : state) {
        Outcome o = RunOnce(argv);
        if (!o.ok) {
            state.SkipWithError(("failed or never presented a frame: " + argv[0]).c_str());
            break;
        }
        state.SetIterationTime(o.toFirstFrame);
        exitTotal += o.toExit;
        ++runs;
        if (o.maxRssKb > peak) peak = o.maxRssKb;
    }
    state.counters["peak_rss_kB"] = double(peak);
    state.counters["to_exit_ms"] = runs ? exitTotal / double(runs) * 1e3 : 0.0;
}

void BM_LockwynHeadlessFirstFrame(benchmark::State& state) {
    // The demo room, as the hand-drawn peer draws it (the game itself starts in its title screen).
    Measure(state, {LOCKWYN_EXE, "--headless", "--frames", "1", "--assets", LOCKWYN_ASSETS_DIR, "--scene", "Demo"});
}

void BM_BareSdlFirstFrame(benchmark::State& state) { Measure(state, {BARE_EXE}); }

// Not the peer: the bare program with the engine's shared libraries loaded, to show how much of
// the difference is their loading.
void BM_BareSdlWithEngineLibrariesFirstFrame(benchmark::State& state) { Measure(state, {BARE_LINKED_EXE}); }

// Not the peer either: the demo's frame drawn by hand with the same libraries, the floor under ours.
void BM_DemoFrameByHandFirstFrame(benchmark::State& state) { Measure(state, {BARE_DEMO_EXE, LOCKWYN_ASSETS_DIR}); }

class RatioReporter : public benchmark::ConsoleReporter {
public:
    struct Figures {
        double time = 0, toExit = 0, memory = 0;
    };
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median") {
                const std::string name = r.benchmark_name();
                Figures& f = name.find("EngineLibraries") != std::string::npos ? linked
                             : name.find("ByHand") != std::string::npos        ? byHand
                             : name.find("Lockwyn") != std::string::npos       ? ours
                                                                               : bare;
                f.time = r.GetAdjustedRealTime();
                if (auto it = r.counters.find("to_exit_ms"); it != r.counters.end()) f.toExit = it->second.value;
                if (auto it = r.counters.find("peak_rss_kB"); it != r.counters.end()) f.memory = it->second.value;
            }
        ConsoleReporter::ReportRuns(runs);
    }
    Figures ours, bare, linked, byHand;
};

}  // namespace

BENCHMARK(BM_LockwynHeadlessFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(3)->ReportAggregatesOnly();
BENCHMARK(BM_BareSdlFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(3)->ReportAggregatesOnly();
BENCHMARK(BM_BareSdlWithEngineLibrariesFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(3)->ReportAggregatesOnly();
BENCHMARK(BM_DemoFrameByHandFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(3)->ReportAggregatesOnly();

int main(int argc, char** argv) {
    std::vector<char*> args(argv, argv + argc);
    static char interleave[] = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave);
    int n = static_cast<int>(args.size());
    benchmark::Initialize(&n, args.data());
    ::setenv("LOCKWYN_FIRST_FRAME_FD", std::to_string(kSignalFd).c_str(), 1);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto& ours = reporter.ours;
    const auto& bare = reporter.bare;
    if (ours.time > 0 && bare.time > 0) {
        std::printf("start to first presented frame, lockwyn %.2f ms / bare SDL %.2f ms (medians): %.2fx (goal <= 1.5x)\n",
                    ours.time, bare.time, ours.time / bare.time);
        std::printf("start to end of process: %.2f ms vs %.2f ms (%.2fx); peak memory %.0f kB vs %.0f kB\n",
                    ours.toExit, bare.toExit, ours.toExit / bare.toExit, ours.memory, bare.memory);
    }
    if (reporter.linked.time > 0 && bare.time > 0)
        std::printf("the bare program with the engine's shared libraries loaded: %.2fx of the bare one\n",
                    reporter.linked.time / bare.time);
    if (reporter.byHand.time > 0 && bare.time > 0 && ours.time > 0)
        std::printf("the demo frame drawn by hand with SDL2, SDL2_image and SDL2_ttf: %.2f ms, %.2fx of the bare one; "
                    "lockwyn is %.2fx of it; peak memory %.0f kB\n",
                    reporter.byHand.time, reporter.byHand.time / bare.time, ours.time / reporter.byHand.time,
                    reporter.byHand.memory);
    benchmark::Shutdown();
    return 0;
}
