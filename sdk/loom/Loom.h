#pragma once
// The main-thread dispatcher: any thread queues callbacks that the main thread runs in its next
// frame (or once a game time has passed), and short jobs run on a small pool of threads.
#include <any>
#include <atomic>
#include <functional>
#include <thread>

#include "engine/object/Behaviour.h"

namespace Jova {

class Loom final : public engine::Behaviour {
public:
    using Action = std::function<void(std::any)>;

    struct NoDelayedQueueItem {
        Action action;
        std::any param;
    };
    struct DelayedQueueItem {
        float time = 0;  // game time at which the item is due
        Action action;
        std::any param;
    };

    // Most pool threads that RunAsync keeps busy at once, and how many are busy now.
    static std::atomic<int> maxThreads;
    static std::atomic<int> numThreads;

    // Initialize(), then the dispatcher (null while it is disabled).
    static Loom* Current();
    // Creates the dispatcher's hidden, persistent scene object once. Main thread, first call.
    static void Initialize();
    static bool IsInitialized() { return s_Initialized.load(std::memory_order_acquire); }

    // Any thread. Items are kept until a dispatcher's frame runs them: none is lost while the
    // dispatcher is being made or has gone.
    static void QueueOnMainThread(std::function<void()> taction);
    static void QueueOnMainThread(Action taction, std::any tparam);
    // `time` seconds of game time from now; 0 or less means the next frame.
    static void QueueOnMainThread(Action taction, std::any tparam, float time);

    // Runs `a` on a pool thread; blocks the caller, checking every 100 ms, while maxThreads
    // actions are running.
    static void RunAsync(std::function<void()> a);

    // One frame of the dispatcher: runs what is due at game time `now`. Update() calls it with
    // the engine's game time.
    static void RunFrame(float now);

    // Items waiting, for diagnostics and tests.
    static std::size_t PendingCount();

    const char* TypeName() const override { return "Loom"; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    static bool OnMainThread();

    static std::atomic<Loom*> s_Current;
    static std::atomic<bool> s_Initialized;
};

}  // namespace Jova
