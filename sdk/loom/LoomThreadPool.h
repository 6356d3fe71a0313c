#pragma once
// The worker threads behind Loom::RunAsync. A worker is started whenever a job arrives and no
// worker is idle; all of them are joined at exit after the queue has drained.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Jova {

class LoomThreadPool {
public:
    static LoomThreadPool& Instance();
    ~LoomThreadPool();

    void Submit(std::function<void()> job);
    std::size_t WorkerCount();

private:
    LoomThreadPool() = default;
    void WorkerLoop();

    std::mutex m_Mutex;
    std::condition_variable m_Wake;
    std::deque<std::function<void()>> m_Jobs;
    std::vector<std::thread> m_Workers;
    std::size_t m_Idle = 0;
    bool m_Stopping = false;
};

}  // namespace Jova
