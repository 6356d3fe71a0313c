// Posting one tag to 1, 10 and 100 listeners on the event bus, beside a libsigc++ 3 signal that
// calls the same listeners with the same arguments. The bus's figure includes its tag lookup.
// A counting operator new reports allocations per post: 0 for the bus (anything else fails the
// run); libsigc++ allocates on every emission.
#include <benchmark/benchmark.h>
#include <sigc++/sigc++.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "framework/core/JVEventManager.h"

namespace {
std::atomic<long> g_allocations{0};
void* countedAlloc(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t size) { return countedAlloc(size); }
void* operator new[](std::size_t size) { return countedAlloc(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

using namespace Jova;

namespace {

struct Listener : sigc::trackable {
    long sum = 0;
    __attribute__((noinline)) void on(std::string_view, const JVEventArgs& args) { sum += args.Int(0); }
};

const JVEventArgs& postedArgs() {
    static const JVEventArgs args{3, true};
    return args;
}

double reportAllocations(benchmark::State& state, long before) {
    const double perPost = static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations());
    state.counters["allocs_per_post"] = perPost;
    return perPost;
}

void BM_JVEventManager(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));
    JVEventManager bus;
    std::vector<Listener> listeners(n);
    for (Listener& l : listeners) bus.AddEvent("LevelWin", JVEventHandler::Of<&Listener::on>(&l), &l);
    // A few other tags, as in the game, so the lookup is not in a one-entry table.
    for (const char* other : {"GameOver", "PickUpItem", "DeleteItem", "BagAddItem", "ChangeStage", "JVUIShow"})
        bus.AddEvent(other, JVEventHandler::Of<&Listener::on>(&listeners[0]), &listeners[0]);
    const JVEventArgs& args = postedArgs();
    const long before = g_allocations.load();
    for (auto _ : state) {
        bus.ExecuteEvent("LevelWin", args);
        benchmark::ClobberMemory();
    }
    if (reportAllocations(state, before) != 0) state.SkipWithError("the bus allocated during dispatch");
    benchmark::DoNotOptimize(listeners[0].sum);
}

void BM_SigcSignal(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));
    sigc::signal<void(std::string_view, const JVEventArgs&)> signal;
    std::vector<Listener> listeners(n);
    // The bus calls the newest first; connect in reverse so both call the same order.
    for (std::size_t i = n; i-- > 0;) signal.connect(sigc::mem_fun(listeners[i], &Listener::on));
    const JVEventArgs& args = postedArgs();
    const long before = g_allocations.load();
    for (auto _ : state) {
        signal.emit("LevelWin", args);
        benchmark::ClobberMemory();
    }
    reportAllocations(state, before);
    benchmark::DoNotOptimize(listeners[0].sum);
}

}  // namespace

BENCHMARK(BM_JVEventManager)->Arg(1)->Arg(10)->Arg(100);
BENCHMARK(BM_SigcSignal)->Arg(1)->Arg(10)->Arg(100);
BENCHMARK_MAIN();
