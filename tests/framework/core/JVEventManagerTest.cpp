/*
 * Checks the event bus: entries are stored per tag and target, and a post walks a tag's list from
 * newest to oldest. Removal only marks an entry; later posts skip it, and Tick, run once a frame,
 * takes it out of the list. Much of the testing concerns changing the bus from inside a running
 * callback, where the walk must stay intact. Listeners append their names to a shared log, so each
 * expected list reads in call order.
 */
#include "framework/core/JVEventManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"

using namespace Jova;

namespace {

// A listener with two distinct callbacks, recording "<name>" or "<name>2" per call.
struct Listener {
    std::string name;
    std::vector<std::string>* log = nullptr;
    // Optional hook run after the name is logged. Tests use it to add, remove, post or tick from
    // within a post.
    std::function<void(std::string_view, const JVEventArgs&)> onCall;
    int calls = 0;

    void first(std::string_view tag, const JVEventArgs& args) {
        ++calls;
        log->push_back(name);
        if (onCall) onCall(tag, args);
    }
    void second(std::string_view, const JVEventArgs&) { log->push_back(name + "2"); }
    // The handlers hold this listener's address, so a Listener must not move once it is
    // registered.
    JVEventHandler h1() { return JVEventHandler::Of<&Listener::first>(this); }
    JVEventHandler h2() { return JVEventHandler::Of<&Listener::second>(this); }
};

class JVEventManagerTest : public ::testing::Test {
protected:
    Listener& listener(const std::string& name) {
        // Held by pointer so that the vector can grow without moving listeners whose addresses the
        // bus and the tests already hold.
        listeners.push_back(std::make_unique<Listener>());
        listeners.back()->name = name;
        listeners.back()->log = &log;
        return *listeners.back();
    }
    void add(Listener& l, const char* tag = "X") { bus.AddEvent(tag, l.h1(), &l); }
    // Clears the log first, so the result covers this post alone, including any posts nested in
    // it.
    std::vector<std::string> post(const char* tag = "X") {
        log.clear();
        bus.ExecuteEvent(tag);
        return log;
    }

    JVEventManager bus;
    std::vector<std::unique_ptr<Listener>> listeners;
    std::vector<std::string> log;
};

using Names = std::vector<std::string>;

}  // namespace

TEST_F(JVEventManagerTest, NewestListenerFirst) {
    Listener& a = listener("A");
    Listener& b = listener("B");
    add(a);
    add(b);
    EXPECT_EQ(post(), (Names{"B", "A"}));
    EXPECT_EQ(post("nobody"), Names{});
}

// Tag and target together identify an entry. Registering the pair again is ignored even with a
// different callback: "A" is logged, not "A2".
TEST_F(JVEventManagerTest, FirstCallbackOfAPairWins) {
    Listener& a = listener("A");
    bus.AddEvent("X", a.h1(), &a);
    bus.AddEvent("X", a.h2(), &a);
    EXPECT_EQ(post(), Names{"A"});
    EXPECT_EQ(bus.ListenerCount("X"), 1u);
}

TEST_F(JVEventManagerTest, RemovedBeforeReachedIsSkippedAndGoneAfterTick) {
    Listener& b = listener("B");
    Listener& a = listener("A");
    add(b);
    add(a);  // called first
    // The walk goes from newest to oldest, so A runs first and B is marked as removed before its
    // turn comes.
    a.onCall = [&](std::string_view, const JVEventArgs&) { bus.RemoveEvent("X", &b); };
    EXPECT_EQ(post(), Names{"A"});
    a.onCall = nullptr;
    EXPECT_EQ(bus.ListenerCount("X"), 2u);  // still there until the frame's end
    bus.Tick();
    EXPECT_EQ(bus.ListenerCount("X"), 1u);
    EXPECT_FALSE(bus.HasTarget(&b));
    EXPECT_EQ(post(), Names{"A"});
}

TEST_F(JVEventManagerTest, RemoveAndAddAgainInOneFrameKeepsTheFirstCallback) {
    Listener& a = listener("A");
    bus.AddEvent("X", a.h1(), &a);
    bus.RemoveEvent("X", &a);
    EXPECT_EQ(post(), Names{});
    // Adding the pair again revives the marked entry instead of creating a new one. That is why
    // the pending removal disappears and the original h1 still answers, although h2 was passed.
    bus.AddEvent("X", a.h2(), &a);
    EXPECT_EQ(bus.PendingRemovals(), 0u);
    bus.Tick();
    EXPECT_EQ(post(), Names{"A"});
}

struct SwapCase {
    const char* removed;
    Names after;
};

class JVEventManagerSwap : public JVEventManagerTest, public ::testing::WithParamInterface<SwapCase> {};

// Order among the remaining listeners is not kept. With the list A, B, C, removing A moves C into
// its slot, giving C, B, which is called from the back as B, C. Removing C, the last entry, moves
// nothing.
TEST_P(JVEventManagerSwap, RemovalMovesTheLastEntryIntoTheGap) {
    Listener& a = listener("A");
    Listener& b = listener("B");
    Listener& c = listener("C");
    add(a);
    add(b);
    add(c);
    for (Listener* l : {&a, &b, &c}) {
        if (l->name == GetParam().removed) bus.RemoveEvent("X", l);
    }
    bus.Tick();
    EXPECT_EQ(post(), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(Removals, JVEventManagerSwap,
                         ::testing::Values(SwapCase{"B", {"C", "A"}},   // list A, C
                                           SwapCase{"A", {"B", "C"}},   // list C, B
                                           SwapCase{"C", {"B", "A"}}));  // list A, B

TEST_F(JVEventManagerTest, NestedPostRunsCompletelyInsideTheOuterOne) {
    Listener& a = listener("A");
    Listener& b = listener("B");
    Listener& y1 = listener("Y1");
    Listener& y2 = listener("Y2");
    add(a);
    add(b);
    add(y1, "Y");
    add(y2, "Y");
    // The inner post runs to its end within B's callback, so both Y listeners come before A, the
    // older X listener.
    b.onCall = [&](std::string_view, const JVEventArgs&) { bus.ExecuteEvent("Y"); };
    EXPECT_EQ(post(), (Names{"B", "Y2", "Y1", "A"}));
}

// The new entry lands at the end of the very list being walked and must not be called by this
// post. The next post reaches it first, as the newest.
TEST_F(JVEventManagerTest, EntryAddedDuringAPostWaitsForTheNextPost) {
    Listener& a = listener("A");
    Listener& late = listener("late");
    add(a);
    a.onCall = [&](std::string_view, const JVEventArgs&) {
        add(late);
        bus.AddEvent("fresh-tag", late.h2(), &late);  // a new tag list while walking
    };
    EXPECT_EQ(post(), Names{"A"});
    a.onCall = nullptr;
    EXPECT_EQ(post(), (Names{"late", "A"}));
}

TEST_F(JVEventManagerTest, RemoveAllEventTakesEveryTagOfTheTarget) {
    Listener& a = listener("A");
    Listener& b = listener("B");
    add(a, "X");
    add(a, "Y");
    add(b, "Y");
    bus.RemoveAllEvent(&a);
    // The address of the log serves as a target that was never registered.
    bus.RemoveAllEvent(&log);  // no entries: nothing happens
    // One mark for each of A's tags, X and Y; B's entry under Y is untouched.
    EXPECT_EQ(bus.PendingRemovals(), 2u);
    bus.Tick();
    EXPECT_FALSE(bus.HasTarget(&a));
    EXPECT_EQ(post("X"), Names{});
    EXPECT_EQ(post("Y"), Names{"B"});
    bus.RemoveEvent("Z", &b);  // unknown tag: nothing happens
    EXPECT_EQ(bus.PendingRemovals(), 0u);
}

TEST_F(JVEventManagerTest, CallbackReceivesTagAndArguments) {
    Listener& a = listener("A");
    add(a, "DeleteItem");
    int id = 0;
    bool all = false;
    std::string tag;
    std::size_t count = 0;
    a.onCall = [&](std::string_view t, const JVEventArgs& args) {
        tag = std::string(t);
        count = args.Count();
        id = args.Int(0);
        all = args.Bool(1);
    };
    bus.ExecuteEvent("DeleteItem", {12, true});
    EXPECT_EQ(tag, "DeleteItem");
    EXPECT_EQ(count, 2u);
    EXPECT_EQ(id, 12);
    EXPECT_TRUE(all);
}

namespace {
// Derives from engine::Object, unlike the plain Listener, so the bus can tell when it has been
// freed.
struct SceneListener : engine::Object {
    int calls = 0;
    void on(std::string_view, const JVEventArgs&) { ++calls; }
};
}  // namespace

TEST_F(JVEventManagerTest, EntryOfAFreedSceneObjectIsSkippedAndDropped) {
    auto thing = std::make_unique<SceneListener>();
    // Taken while the object is alive, so the entry can still be looked up by identity after the
    // object is gone.
    const JVTarget target(thing.get());
    bus.AddEvent("X", JVEventHandler::Of<&SceneListener::on>(thing.get()), thing.get());
    bus.ExecuteEvent("X");
    EXPECT_EQ(thing->calls, 1);
    // Freed without RemoveEvent. The next post must not call into it, and Tick must drop the entry
    // without being asked.
    thing.reset();
    bus.ExecuteEvent("X");
    bus.Tick();
    EXPECT_FALSE(bus.HasTarget(target));
    EXPECT_EQ(bus.ListenerCount("X"), 0u);
}

// Taking C out in the middle of the walk would change the list under the post. The nested Tick
// therefore only reports the misuse and keeps the mark; B and A are still called, and the Tick
// after the post brings the count from 3 to 2.
TEST_F(JVEventManagerTest, TickDuringAPostKeepsRemovalsForLater) {
    engine::LogCapture cap;
    Listener& a = listener("A");
    Listener& b = listener("B");
    Listener& c = listener("C");
    add(a);
    add(b);
    add(c);
    c.onCall = [&](std::string_view, const JVEventArgs&) {
        bus.RemoveEvent("X", &c);
        bus.Tick();
    };
    EXPECT_EQ(post(), (Names{"C", "B", "A"}));
    EXPECT_TRUE(cap.Contains("JVEventManager.Tick called during a post"));
    bus.Tick();
    EXPECT_EQ(bus.ListenerCount("X"), 2u);
}

// Without a target there would be nothing to remove the entry by, so it is refused with an error
// and nothing is stored.
TEST_F(JVEventManagerTest, RegistrationWithoutTargetIsRefused) {
    engine::LogCapture cap;
    Listener& a = listener("A");
    bus.AddEvent("X", a.h1(), nullptr);
    EXPECT_EQ(bus.ListenerCount("X"), 0u);
    EXPECT_TRUE(cap.Contains("needs a callback and a target"));
}
