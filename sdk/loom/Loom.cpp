#include "sdk/loom/Loom.h"

#include <chrono>
#include <exception>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/object/GameObject.h"
#include "sdk/loom/LoomThreadPool.h"

namespace Jova {
namespace {

// The two queues live beside the component rather than in it, so that an item queued by another
// thread can never reach a dispatcher that is being destroyed.
struct LoomQueues {
    std::mutex actionsLock;
    std::vector<Loom::NoDelayedQueueItem> _actions;
    std::mutex delayedLock;
    std::vector<Loom::DelayedQueueItem> _delayed;
    // Main thread only.
    std::vector<Loom::NoDelayedQueueItem> _currentActions;
    std::vector<Loom::DelayedQueueItem> _currentDelayed;
    // Game time as the main thread last saw it, for items queued from other threads.
    std::atomic<float> lastTime{0};
    std::atomic<std::thread::id> mainThread{};
};

// Never freed: SDK threads may still queue while the process exits.
LoomQueues& Queues() {
    static LoomQueues* const q = new LoomQueues();
    return *q;
}

void RunItem(const Loom::Action& action, const std::any& param) {
    if (!action) return;
    try {
        action(param);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Loom: a queued callback failed: ") + e.what());
    } catch (...) {
        engine::Log::Error("Loom: a queued callback failed");
    }
}

}  // namespace

std::atomic<int> Loom::maxThreads{8};
std::atomic<int> Loom::numThreads{0};
std::atomic<Loom*> Loom::s_Current{nullptr};
std::atomic<bool> Loom::s_Initialized{false};

Loom* Loom::Current() {
    Initialize();
    return s_Current.load(std::memory_order_acquire);
}

void Loom::Initialize() {
    if (s_Initialized.load(std::memory_order_acquire)) return;
    s_Initialized.store(true, std::memory_order_release);
    auto& q = Queues();
    q.mainThread.store(std::this_thread::get_id());
    q.lastTime.store(engine::Time::time());
    engine::GameObject& go = engine::GameObject::Create("Loom");
    go.SetHidden(true);
    go.AddComponent<Loom>();
    engine::DontDestroyOnLoad(go);
}

bool Loom::OnMainThread() { return Queues().mainThread.load() == std::this_thread::get_id(); }

void Loom::Awake() {
    s_Current.store(this, std::memory_order_release);
    s_Initialized.store(true, std::memory_order_release);
    auto& q = Queues();
    if (q.mainThread.load() == std::thread::id{}) q.mainThread.store(std::this_thread::get_id());
}

// Switched off and on again it must deliver again: the queues kept what came meanwhile.
void Loom::OnEnable() {
    Loom* none = nullptr;
    s_Current.compare_exchange_strong(none, this, std::memory_order_acq_rel);
}

void Loom::OnDisable() {
    Loom* self = this;
    s_Current.compare_exchange_strong(self, nullptr, std::memory_order_acq_rel);
}

void Loom::Update() {
    if (s_Current.load(std::memory_order_acquire) == this) RunFrame(engine::Time::time());
}

void Loom::QueueOnMainThread(std::function<void()> taction) {
    QueueOnMainThread([a = std::move(taction)](std::any) { if (a) a(); }, std::any{}, 0.0f);
}

void Loom::QueueOnMainThread(Action taction, std::any tparam) {
    QueueOnMainThread(std::move(taction), std::move(tparam), 0.0f);
}

void Loom::QueueOnMainThread(Action taction, std::any tparam, float time) {
    auto& q = Queues();
    if (time != 0) {
        // On the main thread the engine's clock is exact; elsewhere the last frame's time is
        // the best that can be read without racing the main thread.
        float now = OnMainThread() ? engine::Time::time() : q.lastTime.load(std::memory_order_relaxed);
        std::lock_guard lock(q.delayedLock);
        q._delayed.push_back({now + time, std::move(taction), std::move(tparam)});
    } else {
        std::lock_guard lock(q.actionsLock);
        q._actions.push_back({std::move(taction), std::move(tparam)});
    }
}

void Loom::RunFrame(float now) {
    auto& q = Queues();
    q.lastTime.store(now, std::memory_order_relaxed);
    {
        std::lock_guard lock(q.actionsLock);
        q._currentActions.clear();
        q._currentActions.swap(q._actions);
    }
    for (const auto& item : q._currentActions) RunItem(item.action, item.param);
    q._currentActions.clear();

    {
        std::lock_guard lock(q.delayedLock);
        q._currentDelayed.clear();
        auto keep = q._delayed.begin();
        for (auto it = q._delayed.begin(); it != q._delayed.end(); ++it) {
            if (it->time <= now) q._currentDelayed.push_back(std::move(*it));
            else *keep++ = std::move(*it);
        }
        q._delayed.erase(keep, q._delayed.end());
    }
    for (const auto& item : q._currentDelayed) RunItem(item.action, item.param);
    q._currentDelayed.clear();
}

std::size_t Loom::PendingCount() {
    auto& q = Queues();
    std::size_t n;
    {
        std::lock_guard lock(q.actionsLock);
        n = q._actions.size();
    }
    std::lock_guard lock(q.delayedLock);
    return n + q._delayed.size();
}

void Loom::RunAsync(std::function<void()> a) {
    Initialize();
    // Claim a slot atomically: a plain check-then-increment would let two callers pass at once.
    int n = numThreads.load(std::memory_order_acquire);
    for (;;) {
        if (n >= maxThreads.load(std::memory_order_acquire)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            n = numThreads.load(std::memory_order_acquire);
            continue;
        }
        if (numThreads.compare_exchange_weak(n, n + 1, std::memory_order_acq_rel)) break;
    }
    LoomThreadPool::Instance().Submit([job = std::move(a)] {
        struct Release {
            ~Release() { Loom::numThreads.fetch_sub(1, std::memory_order_acq_rel); }
        } release;
        if (job) job();
    });
}

}  // namespace Jova
