/*
 * Runs submitted jobs on worker threads that share one queue, one idle count and one stop flag,
 * all under a single mutex. Submit queues a job and may start a worker; WorkerLoop takes jobs in
 * arrival order and runs them with the mutex released.
 */
#include "sdk/loom/LoomThreadPool.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"

namespace Jova {

LoomThreadPool& LoomThreadPool::Instance() {
    static auto& pool = *new LoomThreadPool();  // never freed (static teardown)
    return pool;
}

LoomThreadPool::~LoomThreadPool() {
    {
        std::lock_guard lock(m_Mutex);
        m_Stopping = true;
    }
    m_Wake.notify_all();
    for (auto& t : m_Workers)
        if (t.joinable()) t.join();
}

void LoomThreadPool::Submit(std::function<void()> job) {
    {
        std::lock_guard lock(m_Mutex);
        m_Jobs.push_back(std::move(job));
        // Jobs not yet picked up count against the idle workers: with one idle worker, two quick
        // submits give 1 < 1 (no new thread), then 1 < 2 (one more).
        if (m_Idle < m_Jobs.size()) {
            ++m_Idle;  // counted from its start, so a burst of jobs doesn't over-spawn
            m_Workers.emplace_back([this] { WorkerLoop(); });
        }
    }
    m_Wake.notify_one();
}

std::size_t LoomThreadPool::WorkerCount() {
    std::lock_guard lock(m_Mutex);
    return m_Workers.size();
}

void LoomThreadPool::WorkerLoop() {
    std::unique_lock lock(m_Mutex);
    for (;;) {
        m_Wake.wait(lock, [this] { return m_Stopping || !m_Jobs.empty(); });
        --m_Idle;
        if (m_Jobs.empty()) return;  // stopping, and nothing left to run
        auto job = std::move(m_Jobs.front());
        m_Jobs.pop_front();
        // Released so that other workers can run meanwhile and a job can itself call Submit
        // without deadlock.
        lock.unlock();
        // An exception leaving a thread's function would end the process.
        try {
            job();
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("Loom: a background job failed: ") + e.what());
        } catch (...) {
            engine::Log::Error("Loom: a background job failed");
        }
        lock.lock();
        ++m_Idle;
    }
}

}  // namespace Jova
