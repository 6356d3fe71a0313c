#pragma once
// The desktop SDK's own thread: every ad event reaches the game from here, as it does from a
// real SDK's threads.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace Jova {

class DesktopSdkThread {
public:
    DesktopSdkThread();
    // Finishes the job it is running and drops the rest: an SDK that is shutting down calls
    // nobody back.
    ~DesktopSdkThread();
    DesktopSdkThread(const DesktopSdkThread&) = delete;
    DesktopSdkThread& operator=(const DesktopSdkThread&) = delete;

    void Post(std::function<void()> job);
    // Blocks until every job posted so far has run.
    void Flush();
    std::thread::id Id() const { return m_Thread.get_id(); }

private:
    void Loop();

    std::mutex m_Mutex;
    std::condition_variable m_Wake, m_Idle;
    std::deque<std::function<void()>> m_Jobs;
    bool m_Busy = false;
    bool m_Stopping = false;
    std::thread m_Thread;  // last: starts once the rest is ready
};

}  // namespace Jova
