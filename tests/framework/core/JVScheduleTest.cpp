/*
 * Drives a frame scheduler with recording callbacks and checks who is called, in which frame and
 * in what order. A test registers a probe's handler under a target pointer, the fixture's run()
 * advances a shared frame counter and ticks the schedule, and each call appends to the probe's own
 * lists and to one common order list. Most tests also change the schedule between frames or from
 * inside a callback, because removals wait for a later clean-up and additions wait for the next
 * frame. A handler together with its target identifies a record.
 */
#include "framework/core/JVSchedule.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"

using namespace Jova;

namespace {

// A callback that records its calls: frame number and the value it received.
struct Probe {
    std::string name;
    std::vector<std::string>* order = nullptr;
    std::vector<int> frames;
    std::vector<float> values;
    // Points at the fixture's counter, so a call is stamped with the frame it happened in.
    int* frame = nullptr;
    // Runs after the call has been recorded, so a callback that looks at frames.size() already
    // counts itself.
    std::function<void()> onCall;

    void tick(float dlt) {
        if (order) order->push_back(name);
        if (frame) frames.push_back(*frame);
        values.push_back(dlt);
        if (onCall) onCall();
    }
    // Builds a new handler on each call. Tests look records up with a fresh one, so matching must
    // go by the bound object and method.
    JVLoopHandler handler() { return JVLoopHandler::Of<&Probe::tick>(this); }
};

class JVScheduleTest : public ::testing::Test {
protected:
    // The schedule is handed over for the length of one test and withdrawn in TearDown, before the
    // member is destroyed.
    void SetUp() override { JVSchedule::SetSP(&schedule); }
    void TearDown() override { JVSchedule::SetSP(nullptr); }

    // The counter goes up before Tick, so the first frame is 1. It carries on over several run()
    // calls within a test.
    void run(int frames, float dlt) {
        for (int i = 0; i < frames; ++i) {
            ++frame;
            schedule.Tick(dlt);
        }
    }
    Probe& probe(const std::string& name) {
        // Each probe has its own allocation, because handlers and targets hold its address and the
        // vector may move its elements as it grows.
        probes.push_back(std::make_unique<Probe>());
        Probe& p = *probes.back();
        p.name = name;
        p.order = &order;
        p.frame = &frame;
        return p;
    }

    JVSchedule schedule;
    std::vector<std::unique_ptr<Probe>> probes;
    std::vector<std::string> order;
    int frame = 0;
};

}  // namespace

TEST_F(JVScheduleTest, SmallerPriorityFirstAndRenderLast) {
    Probe& render = probe("render");
    Probe& late = probe("500");
    Probe& early = probe("0");
    Probe& timer = probe("timer");
    // Records are added in nearly the reverse of the expected order, so the result can only come
    // from sorting by priority. The interval of 0 makes the timer fire in both frames.
    schedule.AddScheduleRender(render.handler(), &render, false);
    schedule.AddScheduleEntry(late.handler(), &late, false);
    schedule.AddScheduleEntry(early.handler(), &early, 0, false);
    schedule.AddScheduleTimer(timer.handler(), &timer, 0.0f, 1000, false);
    run(2, 0.1f);
    EXPECT_EQ(order, (std::vector<std::string>{"0", "500", "timer", "render", "0", "500", "timer", "render"}));
    EXPECT_EQ(schedule.Find(render.handler(), &render)->priority(), 5000);
    // Entries get the frame's time, timers always 0.
    EXPECT_FLOAT_EQ(early.values[0], 0.1f);
    EXPECT_FLOAT_EQ(timer.values[0], 0.0f);
}

TEST_F(JVScheduleTest, RenderPriorityIgnoresCaller) {
    Probe& r = probe("r");
    Probe& e = probe("e");
    schedule.AddScheduleRender(r.handler(), &r, false);
    // 5000 is an ordinary place in the order: an entry at 6000 still runs after the render record.
    schedule.AddScheduleEntry(e.handler(), &e, 6000, false);
    run(1, 0.1f);
    EXPECT_EQ(order, (std::vector<std::string>{"r", "e"}));
}

struct TimerCase {
    const char* what;
    float interval, delay;
    int repeat;
    float dlt;
    int frames;
    // Frame numbers counted from 1. With frames of 0.25 s and an interval of 1 s the first call
    // falls in frame 4, since 4 * 0.25 = 1.0.
    std::vector<int> callFrames;
    // Whether the record must be gone once the frames have run.
    bool removed;
};

// The fixture already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class JVScheduleTimerCases : public JVScheduleTest, public ::testing::WithParamInterface<TimerCase> {};

TEST_P(JVScheduleTimerCases, CallsOnTheExpectedFrames) {
    const TimerCase& c = GetParam();
    Probe& p = probe("t");
    schedule.AddScheduleTimer(p.handler(), &p, c.interval, c.delay, c.repeat, 1000, false);
    run(c.frames, c.dlt);
    EXPECT_EQ(p.frames, c.callFrames) << c.what;
    for (float v : p.values) EXPECT_EQ(v, 0.0f) << c.what;
    // Find and HasTarget must agree: when the timer's only record goes, its target goes too.
    EXPECT_EQ(schedule.Find(p.handler(), &p) == nullptr, c.removed) << c.what;
    EXPECT_EQ(schedule.HasTarget(&p), !c.removed) << c.what;
}

// Cases that end run well past their last call, so a surplus call would show. The delayed call
// counts toward repeat: with delay 2 and interval 0.5 the calls come in frame 8 (8 * 0.25 = 2.0),
// frame 9, and frame 11 two frames later, which makes three in total.
INSTANTIATE_TEST_SUITE_P(
    Timers, JVScheduleTimerCases,
    ::testing::Values(
        // 10 frames a second: calls at 1.0, 2.0 and 3.0 s.
        TimerCase{"interval 1, repeat 3, 10 fps", 1.0f, 0, 3, 0.1f, 40, {10, 20, 30}, true},
        TimerCase{"interval 1, repeat 3, exact frames", 1.0f, 0, 3, 0.25f, 20, {4, 8, 12}, true},
        // The delayed call sets the time back by one frame only: the second call follows at once.
        TimerCase{"delay 2, interval 0.5, repeat 3", 0.5f, 2.0f, 3, 0.25f, 20, {8, 9, 11}, true},
        TimerCase{"repeat 1 with delay: one call", 0.5f, 1.0f, 1, 0.25f, 20, {4}, true},
        TimerCase{"repeat 0 never ends", 0.5f, 0, 0, 0.25f, 8, {2, 4, 6, 8}, false},
        TimerCase{"repeat -1 never ends", 0.5f, 0, -1, 0.25f, 8, {2, 4, 6, 8}, false},
        TimerCase{"forever with delay", 0.5f, 1.0f, -1, 0.25f, 8, {4, 5, 7}, false}));

TEST_F(JVScheduleTest, PausedTimerGathersNoTime) {
    Probe& p = probe("t");
    schedule.AddScheduleTimer(p.handler(), &p, 1.0f, false);
    run(3, 0.25f);  // 0.75 gathered
    schedule.PauseShcedule(p.handler(), &p);
    run(10, 0.25f);
    EXPECT_TRUE(p.frames.empty());
    schedule.ResumeShcedule(p.handler(), &p);
    run(1, 0.25f);
    // 3 + 10 + 1 frames. One more 0.25 completes the 1.0, so pausing did not throw away the 0.75
    // gathered before it.
    EXPECT_EQ(p.frames, (std::vector<int>{14}));
}

TEST_F(JVScheduleTest, RemoveThenAddInTheSameFrameKeepsTheRecord) {
    Probe& p = probe("p");
    schedule.AddScheduleEntry(p.handler(), &p, false);
    const int id = schedule.Find(p.handler(), &p)->ID();
    // Removal only marks the record. Adding the same pair before the clean-up cancels the mark
    // instead of making a new record, which the unchanged ID proves.
    schedule.RemoveSchedule(p.handler(), &p);
    EXPECT_EQ(schedule.PendingRemovals(), 1);
    schedule.AddScheduleEntry(p.handler(), &p, false);
    EXPECT_EQ(schedule.PendingRemovals(), 0);
    run(2, 0.1f);
    ASSERT_NE(schedule.Find(p.handler(), &p), nullptr);
    EXPECT_EQ(schedule.Find(p.handler(), &p)->ID(), id);
    EXPECT_EQ(p.frames.size(), 2u);
}

TEST_F(JVScheduleTest, RemovedInsideTheRunAndRevivedIsKept) {
    Probe& a = probe("a");
    schedule.AddScheduleEntry(a.handler(), &a, false);
    // Removes and revives the very record being run. The schedule must look at the mark after the
    // callback returns, or it would drop a record that is wanted again.
    a.onCall = [&] {
        schedule.RemoveSchedule(a.handler(), &a);
        schedule.AddScheduleEntry(a.handler(), &a, false);
        a.onCall = nullptr;
    };
    run(2, 0.1f);
    EXPECT_EQ(a.frames, (std::vector<int>{1, 2}));
}

TEST_F(JVScheduleTest, AddingAnExistingEntryKeepsItsPriorityAndSetsPaused) {
    Probe& a = probe("a");
    Probe& b = probe("b");
    schedule.AddScheduleEntry(a.handler(), &a, 10, false);
    schedule.AddScheduleEntry(b.handler(), &b, 20, false);
    // The new priority is ignored: 30 would have moved "a" behind "b" at 20.
    schedule.AddScheduleEntry(a.handler(), &a, 30, false);
    EXPECT_EQ(schedule.Find(a.handler(), &a)->priority(), 10);
    run(1, 0.1f);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b"}));

    // The paused flag, unlike the priority, is taken over, so the second frame adds just "b".
    schedule.AddScheduleEntry(a.handler(), &a, 10, true);
    run(1, 0.1f);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "b"}));
    EXPECT_EQ(schedule.RecordCount(), 2u);
}

TEST_F(JVScheduleTest, AddingAnExistingTimerResetsItAndResortsOnNewPriority) {
    Probe& t = probe("t");
    Probe& e = probe("e");
    schedule.AddScheduleEntry(e.handler(), &e, 500, false);
    schedule.AddScheduleTimer(t.handler(), &t, 0.5f, 0, 2, 1000, false);
    run(1, 0.25f);
    // Frame 1 left 0.25 gathered. The reset means frame 2 reaches only 0.25 and frame 3 reaches
    // 0.5, where the timer, now at 100, runs before the entry at 500. Without the reset it would
    // fire in frame 2.
    schedule.AddScheduleTimer(t.handler(), &t, 0.5f, 0, 2, 100, false);  // elapsed back to 0
    order.clear();
    run(2, 0.25f);
    EXPECT_EQ(order, (std::vector<std::string>{"e", "t", "e"}));
    EXPECT_EQ(t.frames, (std::vector<int>{3}));
}

TEST_F(JVScheduleTest, TimerRequestForAnEntryKeepsTheEntry) {
    Probe& a = probe("a");
    schedule.AddScheduleEntry(a.handler(), &a, false);
    // The first request fixes the kind of a record. A timer request for the same pair changes only
    // its paused state here.
    schedule.AddScheduleTimer(a.handler(), &a, 5.0f, true);
    const JVBasicSchedule* r = schedule.Find(a.handler(), &a);
    EXPECT_EQ(r->type(), JVScheduleType::SCHEDULE);
    EXPECT_TRUE(r->pasued());
}

TEST_F(JVScheduleTest, RemovingALaterRecordFromACallbackStopsItThisFrame) {
    Probe& first = probe("first");
    Probe& second = probe("second");
    schedule.AddScheduleEntry(first.handler(), &first, 0, false);
    schedule.AddScheduleEntry(second.handler(), &second, 1, false);
    // The removed record is later in the same pass, so the loop has to check the mark before each
    // call. By the end of Tick the record and its target are gone.
    first.onCall = [&] { schedule.RemoveSchedule(second.handler(), &second); };
    run(1, 0.1f);
    EXPECT_EQ(order, (std::vector<std::string>{"first"}));
    EXPECT_EQ(schedule.Find(second.handler(), &second), nullptr);
    EXPECT_FALSE(schedule.HasTarget(&second));
}

TEST_F(JVScheduleTest, RecordAddedDuringTheRunStartsNextFrame) {
    Probe& first = probe("first");
    Probe& added = probe("added");
    schedule.AddScheduleEntry(first.handler(), &first, 100, false);
    first.onCall = [&] {
        schedule.AddScheduleEntry(added.handler(), &added, 0, false);  // would run earlier once sorted
        first.onCall = nullptr;
    };
    run(2, 0.1f);
    // Frame 1 runs "first" alone. In frame 2 the new record has been sorted in and its priority 0
    // puts it ahead of 100.
    EXPECT_EQ(order, (std::vector<std::string>{"first", "added", "first"}));
}

TEST_F(JVScheduleTest, RemoveAllScheduleTakesEveryRecordOfTheTarget) {
    Probe& p = probe("p");
    Probe& other = probe("other");
    // The target is just an address used as a key and need not be the object the handler calls.
    struct Owner {
    } owner;
    schedule.AddScheduleEntry(p.handler(), &owner, false);
    schedule.AddScheduleTimer(other.handler(), &owner, 0.1f, false);
    // Same handler as the timer above but a different target, so it is a separate record and
    // survives the removal.
    schedule.AddScheduleEntry(other.handler(), &other, false);
    schedule.RemoveAllSchedule(&owner);
    schedule.RemoveAllSchedule(&order);  // no records: nothing happens
    run(1, 0.1f);
    EXPECT_EQ(order, (std::vector<std::string>{"other"}));
    EXPECT_FALSE(schedule.HasTarget(&owner));
    EXPECT_EQ(schedule.RecordCount(), 1u);
}

TEST_F(JVScheduleTest, IdsGrowAndAreNotReused) {
    Probe& a = probe("a");
    Probe& b = probe("b");
    schedule.AddScheduleEntry(a.handler(), &a, false);
    const int first = schedule.Find(a.handler(), &a)->ID();
    schedule.RemoveSchedule(a.handler(), &a);
    // Lets the removal finish. Without this frame the next add would revive the old record and
    // keep its ID.
    run(1, 0.1f);
    schedule.AddScheduleEntry(a.handler(), &a, false);
    schedule.AddScheduleEntry(b.handler(), &b, false);
    EXPECT_EQ(schedule.Find(a.handler(), &a)->ID(), first + 1);
    EXPECT_EQ(schedule.Find(b.handler(), &b)->ID(), first + 2);
}

TEST_F(JVScheduleTest, OperationsOnUnknownPairsDoNothing) {
    Probe& a = probe("a");
    schedule.PauseShcedule(a.handler(), &a);
    schedule.ResumeShcedule(a.handler(), &a);
    schedule.RemoveSchedule(a.handler(), &a);
    EXPECT_EQ(schedule.PendingRemovals(), 0);
    EXPECT_EQ(schedule.RecordCount(), 0u);
}

TEST_F(JVScheduleTest, PauseAndResumeLeaveARecordWaitingForRemovalAlone) {
    Probe& a = probe("a");
    schedule.AddScheduleEntry(a.handler(), &a, true);
    schedule.RemoveSchedule(a.handler(), &a);
    // The record can still be found because no Tick has cleaned up yet, but resuming it has no
    // effect.
    schedule.ResumeShcedule(a.handler(), &a);
    EXPECT_TRUE(schedule.Find(a.handler(), &a)->pasued());
}

TEST_F(JVScheduleTest, TimerWithAnEndTakesItselfOffFromInsideItsCall) {
    Probe& t = probe("t");
    schedule.AddScheduleTimer(t.handler(), &t, 0.1f, 0, 1, 1000, false);
    // Re-adding from the callback resets the count, so the timer stays.
    t.onCall = [&] {
        // Frame 1 makes the single allowed call and re-adds the timer. In frame 2 the size is
        // already 2, so nothing is re-added and the timer ends.
        if (t.frames.size() == 1) schedule.AddScheduleTimer(t.handler(), &t, 0.1f, 0, 1, 1000, false);
    };
    run(4, 0.1f);
    EXPECT_EQ(t.frames.size(), 2u);
    EXPECT_EQ(schedule.Find(t.handler(), &t), nullptr);
}

namespace {
// Derives from the engine's object type, which lets the schedule notice that the target has been
// freed; a plain Probe has no such base.
struct SceneProbe : engine::Object {
    int calls = 0;
    void tick(float) { ++calls; }
};
}  // namespace

TEST_F(JVScheduleTest, RecordOfAFreedSceneObjectIsDropped) {
    auto thing = std::make_unique<SceneProbe>();
    // Taken while the object is alive, so the target can still be asked about after the pointer is
    // gone.
    const JVTarget target(thing.get());
    schedule.AddScheduleEntry(JVLoopHandler::Of<&SceneProbe::tick>(thing.get()), thing.get(), false);
    run(1, 0.1f);
    EXPECT_EQ(thing->calls, 1);
    thing.reset();
    run(1, 0.1f);
    EXPECT_FALSE(schedule.HasTarget(target));
    EXPECT_EQ(schedule.RecordCount(), 0u);
}

TEST_F(JVScheduleTest, NestedTickIsRefused) {
    engine::LogCapture cap;
    Probe& p = probe("p");
    schedule.AddScheduleEntry(p.handler(), &p, false);
    // The inner Tick must return without running records; otherwise this callback would call
    // itself again and frames would hold more than one entry.
    p.onCall = [&] { schedule.Tick(0.1f); };
    run(1, 0.1f);
    EXPECT_EQ(p.frames.size(), 1u);
    EXPECT_TRUE(cap.Contains("JVSchedule.Tick called from inside"));
}
