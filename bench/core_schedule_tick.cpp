// One scheduler frame over 10,000 per-frame entries, beside a plain loop that calls the same
// 10,000 callbacks (the same delegates) in the same order, and the same over std::function.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "framework/core/JVSchedule.h"

using namespace Jova;

namespace {

constexpr int kEntries = 10000;

struct Ticker {
    float accum = 0;
    __attribute__((noinline)) void tick(float dlt) { accum += dlt; }
};

// Several priorities, as the scheduler's users register them.
int priorityOf(int i) { return (i % 8) * 100; }

// The order the scheduler calls the entries in: smaller priority first.
std::vector<int> callOrder() {
    std::vector<int> order(kEntries);
    for (int i = 0; i < kEntries; ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [](int a, int b) { return priorityOf(a) < priorityOf(b); });
    return order;
}

void BM_JVScheduleTick(benchmark::State& state) {
    JVSchedule schedule;
    std::vector<Ticker> tickers(kEntries);
    for (int i = 0; i < kEntries; ++i)
        schedule.AddScheduleEntry(JVLoopHandler::Of<&Ticker::tick>(&tickers[i]), &tickers[i], priorityOf(i), false);
    schedule.Tick(1.0f / 60);  // the one sort after the additions
    for (auto _ : state) {
        schedule.Tick(1.0f / 60);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kEntries);
    benchmark::DoNotOptimize(tickers[0].accum);
}

void BM_PlainLoopSameCallbacks(benchmark::State& state) {
    std::vector<Ticker> tickers(kEntries);
    std::vector<JVLoopHandler> handlers;
    handlers.reserve(kEntries);
    for (int i : callOrder()) handlers.push_back(JVLoopHandler::Of<&Ticker::tick>(&tickers[i]));
    for (auto _ : state) {
        for (const JVLoopHandler& h : handlers) h(1.0f / 60);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kEntries);
    benchmark::DoNotOptimize(tickers[0].accum);
}

void BM_PlainLoopStdFunction(benchmark::State& state) {
    std::vector<Ticker> tickers(kEntries);
    std::vector<std::function<void(float)>> handlers;
    handlers.reserve(kEntries);
    for (int i : callOrder()) handlers.emplace_back([t = &tickers[i]](float dlt) { t->tick(dlt); });
    for (auto _ : state) {
        for (const auto& h : handlers) h(1.0f / 60);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kEntries);
    benchmark::DoNotOptimize(tickers[0].accum);
}

}  // namespace

BENCHMARK(BM_JVScheduleTick);
BENCHMARK(BM_PlainLoopSameCallbacks);
BENCHMARK(BM_PlainLoopStdFunction);
BENCHMARK_MAIN();
