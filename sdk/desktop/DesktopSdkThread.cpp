/*
 * Runs posted jobs one at a time, in posting order, on a single worker thread. Post and Loop share
 * the queue and flags under m_Mutex; m_Wake tells the worker of work or shutdown, and m_Idle tells
 * Flush that the work is done.
 */
#include "sdk/desktop/DesktopSdkThread.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"

namespace Jova {

DesktopSdkThread::DesktopSdkThread() : m_Thread([this] { Loop(); }) {}

DesktopSdkThread::~DesktopSdkThread() {
    {
        std::lock_guard lock(m_Mutex);
        m_Stopping = true;
    }
    m_Wake.notify_all();
    m_Thread.join();
}

void DesktopSdkThread::Post(std::function<void()> job) {
    {
        std::lock_guard lock(m_Mutex);
        m_Jobs.push_back(std::move(job));
    }
    m_Wake.notify_one();
}

// Must not be called from inside a job: m_Busy stays true until that job returns, so the wait
// could not end.
void DesktopSdkThread::Flush() {
    std::unique_lock lock(m_Mutex);
    m_Idle.wait(lock, [this] { return m_Jobs.empty() && !m_Busy; });
}

void DesktopSdkThread::Loop() {
    std::unique_lock lock(m_Mutex);
    for (;;) {
        m_Wake.wait(lock, [this] { return m_Stopping || !m_Jobs.empty(); });
        if (m_Stopping) {
            m_Jobs.clear();
            m_Idle.notify_all();
            return;
        }
        auto job = std::move(m_Jobs.front());
        m_Jobs.pop_front();
        m_Busy = true;
        // The mutex is released while the job runs, so the job may itself call Post.
        lock.unlock();
        try {
            job();
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("desktop SDK: an ad event handler failed: ") + e.what());
        }
        lock.lock();
        m_Busy = false;
        if (m_Jobs.empty()) m_Idle.notify_all();
    }
}

}  // namespace Jova
