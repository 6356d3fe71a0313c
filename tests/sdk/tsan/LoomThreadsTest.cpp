// Loom from many threads at once: queued and delayed items, and RunAsync jobs that hand their
// results back to the main thread.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "engine/core/Time.h"
#include "sdk/loom/Loom.h"

namespace lockwyn_test {
namespace {

TEST(LoomUnderThreads, EveryItemFromEveryThreadRunsOnceOnTheMainThread) {
    Jova::Loom::Initialize();
    // Each item gets its own slot among 30000: thread 2 with item 3 has id 2 * 5000 + 3 = 10003.
    constexpr int kThreads = 6, kItems = 5000;
    std::vector<int> seen(kThreads * kItems, 0);  // main thread only
    std::atomic<int> done{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < kItems; ++i) {
                const int id = t * kItems + i;
                // Every seventh item takes the delayed path, 715 per thread, so both queues are
                // filled at the same time.
                if (i % 7 == 0)
                    Jova::Loom::QueueOnMainThread([&seen](std::any p) { ++seen[std::any_cast<int>(p)]; }, id, 0.2f);
                else
                    Jova::Loom::QueueOnMainThread([&seen, id] { ++seen[id]; });
            }
            // Counted only after the thread's last item is queued, which the loop below relies on.
            done.fetch_add(1);
        });
    // The order of the two checks matters. Once all six threads are done nothing more can be
    // queued, so a pending count of zero read after that is final.
    while (done.load() < kThreads || Jova::Loom::PendingCount() > 0) {
        engine::Time::Advance(0.05f);
        Jova::Loom::RunFrame(engine::Time::time());
    }
    for (auto& t : threads) t.join();
    // Exactly 1 catches both a lost item (0) and one that ran twice (2).
    for (int id = 0; id < kThreads * kItems; ++id) ASSERT_EQ(seen[id], 1) << id;
}

TEST(LoomUnderThreads, RunAsyncJobsNeverExceedTheLimitAndReportBack) {
    Jova::Loom::Initialize();
    constexpr int kJobs = 40;
    std::atomic<int> busy{0}, most{0};
    int reported = 0;  // main thread only
    // RunAsync blocks at the limit, so it is called from a thread of its own while the main thread
    // keeps running frames.
    std::thread caller([&] {
        for (int i = 0; i < kJobs; ++i)
            Jova::Loom::RunAsync([&] {
                int now = busy.fetch_add(1) + 1;
                int prev = most.load();
                // Raises the maximum without a lock. A failed exchange reloads `prev`: with now 5
                // and a 6 just stored by another job, the loop ends and the 6 stays.
                while (now > prev && !most.compare_exchange_weak(prev, now)) {}
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                // Lowered before the job ends, so `busy` never counts a job whose place is already
                // free.
                busy.fetch_sub(1);
                Jova::Loom::QueueOnMainThread([&] { ++reported; });
            });
    });
    while (reported < kJobs) {
        engine::Time::Advance(0.016f);
        Jova::Loom::RunFrame(engine::Time::time());
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    caller.join();
    EXPECT_LE(most.load(), Jova::Loom::maxThreads.load());
    // At least two jobs must have overlapped, or the limit would hold merely because they ran one
    // by one.
    EXPECT_GE(most.load(), 2);
    EXPECT_EQ(reported, kJobs);
}

}  // namespace
}  // namespace lockwyn_test
