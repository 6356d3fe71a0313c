// The main-thread dispatcher: queue order across frames, delayed items by game time, and the
// RunAsync limit, driven through the engine's frame steps.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "sdk/loom/Loom.h"

namespace lockwyn_test {
namespace {

// The dispatcher is static and shared by all tests here, so each starts with one frame of its own
// and afterwards steps the engine by hand. Nothing queued runs unless a test calls Frame.
class LoomTest : public ::testing::Test {
protected:
    void SetUp() override {
        Jova::Loom::Initialize();
        Frame();  // start the dispatcher and drain what earlier tests left
    }
    // One engine frame of `dt` seconds of game time.
    void Frame(float dt = 0.1f) {
        // Raised before the updates, so a callback that reads it sees the number of the frame it
        // runs in.
        ++frame;
        // Time moves first, so a delayed item that falls due within this step runs in this same
        // frame.
        engine::Time::Advance(dt);
        engine::World::Get().RunStarts();
        engine::World::Get().RunUpdates();
    }
    int frame = 0;  // the frame being run, or the last one run
};

TEST_F(LoomTest, IsOneHiddenObjectThatSurvivesSceneLoads) {
    Jova::Loom* loom = Jova::Loom::Current();
    ASSERT_NE(loom, nullptr);
    // A second call must keep the existing dispatcher, since replacing it could lose what is
    // queued.
    Jova::Loom::Initialize();
    EXPECT_EQ(Jova::Loom::Current(), loom);
    EXPECT_EQ(loom->gameObject().name(), "Loom");
    EXPECT_TRUE(loom->gameObject().hidden());
    EXPECT_TRUE(loom->gameObject().persistent());
}

TEST_F(LoomTest, ItemsFromAnotherThreadRunNextFrameInQueueOrder) {
    std::vector<std::pair<int, int>> ran;  // (item, frame), main thread only
    std::vector<std::thread::id> threads;
    std::thread worker([&] {
        for (int i = 0; i < 3; ++i)
            Jova::Loom::QueueOnMainThread([&, i] {
                ran.emplace_back(i, frame);
                threads.push_back(std::this_thread::get_id());
            });
    });
    // After the join all three items are queued, and the lists are touched by the main thread
    // alone.
    worker.join();
    EXPECT_TRUE(ran.empty());
    // SetUp has run frame 1, so the items are queued in 1 and all three must report frame 2, in
    // the order 0, 1, 2.
    const int queuedIn = frame;
    Frame();
    EXPECT_EQ(ran, (std::vector<std::pair<int, int>>{{0, queuedIn + 1}, {1, queuedIn + 1}, {2, queuedIn + 1}}));
    for (auto id : threads) EXPECT_EQ(id, std::this_thread::get_id());
}

TEST_F(LoomTest, ItemsQueuedWhileRunningWaitForTheNextFrame) {
    std::vector<int> ran;
    Jova::Loom::QueueOnMainThread([&] {
        ran.push_back(frame);
        // Run in frame 2, the outer item queues this one, which must wait for frame 3. An item
        // that keeps queueing itself therefore can't hold a frame forever.
        Jova::Loom::QueueOnMainThread([&] { ran.push_back(frame); });
    });
    Frame();
    Frame();
    ASSERT_EQ(ran.size(), 2u);
    EXPECT_EQ(ran[1], ran[0] + 1);
}

TEST_F(LoomTest, ParameterReachesTheCallback) {
    std::string got;
    // The parameter is made a std::string on purpose: any_cast needs the exact type and would
    // throw on a plain literal.
    Jova::Loom::QueueOnMainThread([&](std::any p) { got = std::any_cast<std::string>(p); }, std::string("rv"));
    Frame();
    EXPECT_EQ(got, "rv");
}

TEST_F(LoomTest, DelayedItemRunsInTheFirstFrameTwoSecondsLater) {
    // With frames of 0.3 s the item is not due after six (1.8 s) and runs in the seventh (2.1 s).
    // The loop gives up after 5 s of game time, so a lost item fails the test rather than hanging
    // it.
    const float start = engine::Time::time();
    float ranAt = -1;
    Jova::Loom::QueueOnMainThread([&](std::any) { ranAt = engine::Time::time(); }, {}, 2.0f);
    while (ranAt < 0 && engine::Time::time() - start < 5) Frame(0.3f);
    // The small allowance is for rounding in the summed float time; the upper bound is the delay
    // plus one frame.
    EXPECT_GE(ranAt - start, 2.0f - 1e-4f);
    EXPECT_LT(ranAt - start, 2.0f + 0.3f);
}

TEST_F(LoomTest, DelayedItemsFromAnotherThreadCountFromTheLastFrame) {
    bool ran = false;
    // The other thread is joined in the same statement, so the item is queued before the next
    // frame. Its delay counts from the time of the last frame: 0.5 s is too early, 1.0 s is due.
    std::thread([&] { Jova::Loom::QueueOnMainThread([&](std::any) { ran = true; }, {}, 1.0f); }).join();
    Frame(0.5f);
    EXPECT_FALSE(ran);
    Frame(0.5f);
    EXPECT_TRUE(ran);
}

// Before, only Awake made the dispatcher current, so after a disable nothing was ever run again.
TEST_F(LoomTest, ReenabledDispatcherDeliversWhatCameMeanwhile) {
    Jova::Loom* loom = Jova::Loom::Current();
    ASSERT_NE(loom, nullptr);
    std::vector<int> ran;
    // Both ways of switching off are tried, the component alone and its whole object, as either
    // one must let go of the dispatcher and bring it back.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "component disabled" : "object deactivated");
        ran.clear();
        if (round == 0) loom->SetEnabled(false);
        else loom->gameObject().SetActive(false);
        EXPECT_EQ(Jova::Loom::Current(), nullptr);
        std::thread([&] {
            Jova::Loom::QueueOnMainThread([&] { ran.push_back(1); });
            // The two frames below add 0.2 s, so this delay of 0.05 s has long passed when the
            // dispatcher returns. Both items then run in one frame, the plain one before the
            // delayed one.
            Jova::Loom::QueueOnMainThread([&](std::any) { ran.push_back(2); }, {}, 0.05f);
        }).join();
        Frame();
        EXPECT_TRUE(ran.empty());
        if (round == 0) loom->SetEnabled(true);
        else loom->gameObject().SetActive(true);
        EXPECT_EQ(Jova::Loom::Current(), loom);
        Frame();
        EXPECT_EQ(ran, (std::vector<int>{1, 2}));
        // Shows that normal delivery works again, beyond the catching up.
        Jova::Loom::QueueOnMainThread([&] { ran.push_back(3); });
        Frame();
        EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
    }
}

TEST_F(LoomTest, NinthRunAsyncWaitsUntilOneOfEightFinishes) {
    ASSERT_EQ(Jova::Loom::maxThreads.load(), 8);
    std::mutex m;
    std::condition_variable cv;
    int released = 0;
    std::atomic<int> started{0};
    // Each job waits for one unit of `released` and uses it up, so setting 1 lets exactly one job
    // end, whichever wakes first.
    auto job = [&] {
        started.fetch_add(1);
        std::unique_lock lock(m);
        cv.wait(lock, [&] { return released > 0; });
        --released;
    };
    for (int i = 0; i < 8; ++i) Jova::Loom::RunAsync(job);
    // Read right after the loop, so RunAsync must count a job before it returns, not when its
    // thread gets going.
    EXPECT_EQ(Jova::Loom::numThreads.load(), 8);

    std::atomic<bool> ninthReturned{false};
    // The ninth call blocks its caller. On the main thread it would hang, as that is the thread
    // which releases the jobs.
    std::thread caller([&] {
        Jova::Loom::RunAsync([&] { started.fetch_add(1); });
        ninthReturned = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(350));  // several of its 100 ms checks
    EXPECT_FALSE(ninthReturned.load());
    {
        std::lock_guard lock(m);
        released = 1;
    }
    cv.notify_all();
    // Returns only once the ninth call has found a free place, which the single released job
    // provides.
    caller.join();
    EXPECT_TRUE(ninthReturned.load());
    {
        std::lock_guard lock(m);
        released = 7;
    }
    cv.notify_all();
    // Waits up to 2 s (200 times 10 ms). The jobs use this function's local variables, so they
    // have to be finished before it returns.
    for (int i = 0; i < 200 && Jova::Loom::numThreads.load() > 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(Jova::Loom::numThreads.load(), 0);
    EXPECT_EQ(started.load(), 9);
}

TEST_F(LoomTest, AFailingCallbackDoesNotStopTheOthers) {
    int ran = 0;
    // The exception is caught for each item and logged, so the next item still runs in the same
    // frame.
    Jova::Loom::QueueOnMainThread([] { throw std::runtime_error("boom"); });
    Jova::Loom::QueueOnMainThread([&] { ++ran; });
    engine::LogCapture cap;
    Frame();
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(cap.Contains("boom"));
}

}  // namespace
}  // namespace lockwyn_test
