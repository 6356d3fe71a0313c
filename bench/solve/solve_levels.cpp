// `lockwyn solve` over each sample level: the whole search (every try a fresh game in a
// process of its own, two at a time), reported with the states and tries it took. The goal is
// a level in under a minute on two cores.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/app/EngineSystems.h"
#include "game/GameModule.h"
#include "game/solver/LevelSolver.h"

namespace {

void SolveOne(benchmark::State& state, const std::string& level) {
    lockwyn::solver::SolveOptions options;
    options.level = level;
    options.assetsDir = LOCKWYN_ASSETS_DIR;
    options.dataDir = (std::filesystem::temp_directory_path() / ("lockwyn-bench-solve-" + std::to_string(::getpid()))).string();
    lockwyn::solver::SolveResult result;
    for (auto _ : state) result = lockwyn::solver::SolveLevel(options);
    state.counters["states"] = result.states;
    state.counters["tries"] = result.tries;
    state.counters["solved"] = result.ok() ? 1 : 0;
    std::error_code ec;
    std::filesystem::remove_all(options.dataDir, ec);
}

}  // namespace

int main(int argc, char** argv) {
    engine::InstallEngineSystems(LOCKWYN_ASSETS_DIR);
    lockwyn::InstallGame();
    for (int i = 1; i <= 10; ++i) {
        const std::string level = "s" + std::to_string(i);
        benchmark::RegisterBenchmark(("solve/" + level).c_str(), [level](benchmark::State& s) { SolveOne(s, level); })
            ->Iterations(1)
            ->Unit(benchmark::kSecond)
            ->UseRealTime();
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
