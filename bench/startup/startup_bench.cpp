// Wall time from process start to exit after the first presented frame, and peak memory, of
// `lockwyn --headless --frames 1` (the demo scene: camera, sprites, Latin and CJK text) beside a
// bare SDL2 program that presents one frame the same way. Each run is a fresh process.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Outcome {
    bool ok = false;
    double seconds = 0;
    long maxRssKb = 0;
};

Outcome RunOnce(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    for (auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    Outcome out;
    if (posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ) == 0) {
        int status = 0;
        rusage usage{};
        if (wait4(pid, &status, 0, &usage) == pid) {
            out.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            out.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
            out.maxRssKb = usage.ru_maxrss;
        }
    }
    posix_spawn_file_actions_destroy(&actions);
    return out;
}

void Measure(benchmark::State& state, const std::vector<std::string>& argv) {
    long peak = 0;
    for (auto _ : state) {
        Outcome o = RunOnce(argv);
        if (!o.ok) {
            state.SkipWithError(("failed: " + argv[0]).c_str());
            break;
        }
        state.SetIterationTime(o.seconds);
        if (o.maxRssKb > peak) peak = o.maxRssKb;
    }
    state.counters["peak_rss_kB"] = double(peak);
}

void BM_LockwynHeadlessFirstFrame(benchmark::State& state) {
    Measure(state, {LOCKWYN_EXE, "--headless", "--frames", "1", "--assets", LOCKWYN_ASSETS_DIR});
}

void BM_BareSdlFirstFrame(benchmark::State& state) { Measure(state, {BARE_EXE}); }

// Not the peer: the bare program with the engine's shared libraries loaded, to show how much of
// the difference is their loading.
void BM_BareSdlWithEngineLibrariesFirstFrame(benchmark::State& state) { Measure(state, {BARE_LINKED_EXE}); }

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median") {
                if (r.benchmark_name().find("EngineLibraries") != std::string::npos) {
                    linkedTime = r.GetAdjustedRealTime();
                    continue;
                }
                bool ours = r.benchmark_name().find("Lockwyn") != std::string::npos;
                (ours ? time : bareTime) = r.GetAdjustedRealTime();
                auto rss = r.counters.find("peak_rss_kB");
                if (rss != r.counters.end()) (ours ? memory : bareMemory) = rss->second.value;
            }
        ConsoleReporter::ReportRuns(runs);
    }
    double time = 0, bareTime = 0, linkedTime = 0, memory = 0, bareMemory = 0;
};

}  // namespace

BENCHMARK(BM_LockwynHeadlessFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(3)->ReportAggregatesOnly();
BENCHMARK(BM_BareSdlFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(3)->ReportAggregatesOnly();
BENCHMARK(BM_BareSdlWithEngineLibrariesFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(3)->ReportAggregatesOnly();

int main(int argc, char** argv) {
    std::vector<char*> args(argv, argv + argc);
    static char interleave[] = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave);
    int n = static_cast<int>(args.size());
    benchmark::Initialize(&n, args.data());
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (reporter.time > 0 && reporter.bareTime > 0)
        std::printf("start to first frame, lockwyn / bare SDL (medians): %.2fx (goal <= 1.5x); peak memory %.0f kB vs %.0f kB\n",
                    reporter.time / reporter.bareTime, reporter.memory, reporter.bareMemory);
    if (reporter.linkedTime > 0 && reporter.bareTime > 0)
        std::printf("the bare program with the engine's shared libraries loaded: %.2fx of the bare one\n",
                    reporter.linkedTime / reporter.bareTime);
    benchmark::Shutdown();
    return 0;
}
