#include "framework/core/JVExecuteMgr.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/Log.h"
#include "framework/core/JVSchedule.h"

using namespace Jova;

namespace {

// A fresh manager per test; the game's one instance comes from SP().
struct TestExecuteMgr : JVExecuteMgr {};

struct Job {
    int tag = 0;
    std::vector<int>* log = nullptr;
    std::function<void()> onRun;
    void run() {
        log->push_back(tag);
        if (onRun) onRun();
    }
    JVExecuteMgr::SExecuteHandler handler() { return JVExecuteMgr::SExecuteHandler::Of<&Job::run>(this); }
};

class JVExecuteMgrTest : public ::testing::Test {
protected:
    void SetUp() override {
        JVSchedule::SetSP(&schedule);
        mgr.Init(3);
        for (int i = 0; i < 3; ++i) {
            jobs[i].tag = i;
            jobs[i].log = &log;
            mgr.RegisterHandler(i, jobs[i].handler());
        }
    }
    void TearDown() override { JVSchedule::SetSP(nullptr); }
    void frame() { schedule.Tick(1.0f / 60); }

    JVSchedule schedule;
    TestExecuteMgr mgr;
    Job jobs[3];
    std::vector<int> log;
};

}  // namespace

TEST_F(JVExecuteMgrTest, ManyRequestsInOneFrameRunOnce) {
    for (int i = 0; i < 5; ++i) mgr.ExecuteHandler(0);
    EXPECT_TRUE(log.empty());
    frame();
    EXPECT_EQ(log, std::vector<int>{0});
    frame();
    EXPECT_EQ(log, std::vector<int>{0});
}

TEST_F(JVExecuteMgrTest, RunsInTagOrderAtPriority500) {
    std::vector<int> order;
    struct Neighbour {
        std::vector<int>* order;
        int mark;
        void tick(float) { order->push_back(mark); }
    } before{&order, -1}, after{&order, 99};
    schedule.AddScheduleEntry(JVLoopHandler::Of<&Neighbour::tick>(&after), &after, 501, false);
    schedule.AddScheduleEntry(JVLoopHandler::Of<&Neighbour::tick>(&before), &before, 499, false);
    for (auto& j : jobs) j.log = &order;
    mgr.ExecuteHandler(2);
    mgr.ExecuteHandler(0);
    frame();
    EXPECT_EQ(order, (std::vector<int>{-1, 0, 2, 99}));
}

TEST_F(JVExecuteMgrTest, RequestsFromInsideAJob) {
    // Higher tag: same run. Lower tag: next frame. The running tag itself: lost.
    jobs[1].onRun = [&] {
        mgr.ExecuteHandler(2);
        mgr.ExecuteHandler(0);
        mgr.ExecuteHandler(1);
        jobs[1].onRun = nullptr;
    };
    mgr.ExecuteHandler(1);
    frame();
    EXPECT_EQ(log, (std::vector<int>{1, 2}));
    frame();
    EXPECT_EQ(log, (std::vector<int>{1, 2, 0}));
    frame();
    EXPECT_EQ(log, (std::vector<int>{1, 2, 0}));
    EXPECT_FALSE(mgr.IsRequested(1));
}

TEST_F(JVExecuteMgrTest, CancelAndImmediate) {
    mgr.ExecuteHandler(0);
    mgr.CancelHandler(0);
    mgr.CancelHandler(0);  // nothing pending: no change
    frame();
    EXPECT_TRUE(log.empty());

    mgr.ExecuteHandler(1);
    mgr.ExecuteImmediateHandler(1);
    EXPECT_EQ(log, std::vector<int>{1});
    frame();
    EXPECT_EQ(log, std::vector<int>{1});

    // The count of requests still holds the immediate one; the next request still runs.
    mgr.ExecuteHandler(1);
    frame();
    EXPECT_EQ(log, (std::vector<int>{1, 1}));
}

// A job withdrawing another tag's request used to drive the count below the raised flags; the
// flag then stayed up with no run to lower it and absorbed every later request for good.
TEST_F(JVExecuteMgrTest, WithdrawingFromInsideAJobNeverStallsAFlag) {
    const struct {
        const char* name;
        std::function<void()> inJob0;  // what job 0 does in the first run
    } cases[] = {
        {"cancel a later tag", [&] { mgr.CancelHandler(2); }},
        {"ask for the next tag, then cancel the last",
         [&] {
             mgr.ExecuteHandler(1);  // not yet reached: served in this run
             mgr.CancelHandler(2);
         }},
        {"cancel itself", [&] { mgr.CancelHandler(0); }},
        {"run a later tag at once", [&] { mgr.ExecuteImmediateHandler(2); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        jobs[0].onRun = c.inJob0;
        mgr.ExecuteHandler(0);
        mgr.ExecuteHandler(2);
        frame();
        jobs[0].onRun = nullptr;
        log.clear();
        // Afterwards each single request runs in its own frame.
        for (int round = 0; round < 2; ++round) {
            for (int tag = 0; tag < 3; ++tag) {
                mgr.ExecuteHandler(tag);
                frame();
                EXPECT_EQ(log, std::vector<int>{tag}) << "round " << round;
                log.clear();
            }
        }
        for (int tag = 0; tag < 3; ++tag) EXPECT_FALSE(mgr.IsRequested(tag)) << tag;
    }

    // A request from a later job for an earlier tag, with a pre-run request withdrawn in the
    // same job: the earlier tag still runs next frame.
    jobs[1].onRun = [&] {
        mgr.ExecuteHandler(0);
        mgr.CancelHandler(2);
    };
    mgr.ExecuteHandler(1);
    mgr.ExecuteHandler(2);
    frame();
    jobs[1].onRun = nullptr;
    EXPECT_EQ(log, std::vector<int>{1});
    frame();
    EXPECT_EQ(log, (std::vector<int>{1, 0}));
}

TEST_F(JVExecuteMgrTest, TagWithoutJob) {
    mgr.RemoveHandler(2);
    mgr.ExecuteHandler(2);  // dropped
    EXPECT_FALSE(mgr.IsRequested(2));
    mgr.ExecuteImmediateHandler(2);  // nothing to call
    EXPECT_TRUE(log.empty());

    // A job removed after its request: the run skips it and lowers the flag, so a job
    // registered later can be requested again.
    mgr.ExecuteHandler(0);
    mgr.RemoveHandler(0);
    frame();
    EXPECT_FALSE(mgr.IsRequested(0));
    mgr.RegisterHandler(0, jobs[0].handler());
    mgr.ExecuteHandler(0);
    frame();
    EXPECT_EQ(log, std::vector<int>{0});
}

TEST_F(JVExecuteMgrTest, TagsOutsideTheRangeAreReported) {
    engine::LogCapture cap;
    mgr.ExecuteHandler(3);
    mgr.RegisterHandler(-1, jobs[0].handler());
    frame();
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(cap.Contains("JVExecuteMgr.ExecuteHandler: tag 3 is outside 0..2"));
    EXPECT_EQ(cap.Count(engine::LogLevel::Error), 2);
}
