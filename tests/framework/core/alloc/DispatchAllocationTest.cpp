// Posting to registered listeners and running the scheduler's frame must not allocate.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "framework/core/JVEventManager.h"
#include "framework/core/JVSchedule.h"

namespace {
// Off by default, so allocations made by the test framework and by set-up are not counted.
std::atomic<bool> g_counting{false};
std::atomic<long> g_allocations{0};

void* countedAlloc(std::size_t size) {
    if (g_counting.load(std::memory_order_relaxed)) g_allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null without having failed, so one byte is requested instead and null
    // always means out of memory.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}

// Counts for the length of a scope. The counter is cleared before counting is switched on.
struct Counting {
    Counting() {
        g_allocations = 0;
        g_counting = true;
    }
    ~Counting() { g_counting = false; }
    long count() const { return g_allocations.load(); }
};
}  // namespace

// These replace the operators for the whole test program. Since new takes its memory from malloc,
// each delete form, sized or not, has to give it back with free.
void* operator new(std::size_t size) { return countedAlloc(size); }
void* operator new[](std::size_t size) { return countedAlloc(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

using namespace Jova;

namespace {
struct Listener {
    int calls = 0;
    int sum = 0;
    void on(std::string_view, const JVEventArgs& args) {
        ++calls;
        // A post without arguments still counts as a call but leaves the sum alone.
        if (!args.Empty()) sum += args.Int(0);
    }
    void nested(std::string_view, const JVEventArgs&);
    JVEventManager* bus = nullptr;
};
// Posts a second event while the first is still being delivered, so the nested path is measured
// too.
void Listener::nested(std::string_view, const JVEventArgs&) { bus->ExecuteEvent("inner", {1}); }

struct Ticker {
    int calls = 0;
    void tick(float) { ++calls; }
};
}  // namespace

// Guards the two checks below: the replaced operator new is the one in use.
TEST(DispatchAllocation, CounterSeesAllocations) {
    Counting counting;
    auto p = std::make_unique<std::vector<int>>(10);
    // One allocation for the vector object and one for its ten ints.
    EXPECT_EQ(counting.count(), 2);
}

TEST(DispatchAllocation, PostingAllocatesNothing) {
    JVEventManager bus;
    // Sized once and not grown afterwards, because the handlers keep the elements' addresses.
    std::vector<Listener> listeners(100);
    for (Listener& l : listeners) {
        l.bus = &bus;
        bus.AddEvent("outer", JVEventHandler::Of<&Listener::on>(&l), &l);
        bus.AddEvent("inner", JVEventHandler::Of<&Listener::on>(&l), &l);
    }
    bus.AddEvent("nesting", JVEventHandler::Of<&Listener::nested>(&listeners[0]), &listeners[0]);
    const JVEventArgs args{5, true, 0.5f};
    // One-time work of a first post stays outside the measured block.
    bus.ExecuteEvent("outer", args);  // warm-up
    {
        Counting counting;
        for (int i = 0; i < 100; ++i) {
            bus.ExecuteEvent("outer", args);
            bus.ExecuteEvent("outer");
            bus.ExecuteEvent("nesting");
            bus.ExecuteEvent("nobody listens");
        }
        EXPECT_EQ(counting.count(), 0);
    }
    // Per round: both "outer" posts and the nested "inner" one; plus the warm-up.
    EXPECT_EQ(listeners[0].calls, 1 + 100 * 3);
    // 101 posts of "outer" with 5, warm-up included, and 100 nested posts with 1 make 605. The
    // posts without arguments add nothing.
    EXPECT_EQ(listeners[99].sum, 101 * 5 + 100 * 1);
}

TEST(DispatchAllocation, SchedulerFrameAllocatesNothing) {
    JVSchedule schedule;
    std::vector<Ticker> tickers(1000);
    for (Ticker& t : tickers) schedule.AddScheduleEntry(JVLoopHandler::Of<&Ticker::tick>(&t), &t, false);
    // Registered under another target, so tickers[0] has a timer beside its entry. The final check
    // reads tickers[1], which has only the entry: 1 + 10 calls.
    schedule.AddScheduleTimer(JVLoopHandler::Of<&Ticker::tick>(&tickers[0]), &schedule, 0.05f, false);
    schedule.Tick(0.1f);  // sorts once
    {
        Counting counting;
        for (int i = 0; i < 10; ++i) schedule.Tick(0.1f);
        EXPECT_EQ(counting.count(), 0);
    }
    EXPECT_EQ(tickers[1].calls, 11);
}
