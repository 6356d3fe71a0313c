#pragma once
// Routines: C++20 coroutines that wait a frame, seconds of game time, unscaled seconds, the end
// of the frame or another routine. A routine is owned by the behaviour that started it.
//
//   engine::Routine FadeIn(float s) { co_await engine::WaitSeconds(s); ... }
//   StartRoutine(FadeIn(0.5f), "FadeIn");
//
// A routine's frame outlives the call that made it: capture nothing by reference that dies
// sooner, and reach scene objects through WeakRef.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace engine {

enum class WaitKind { None, NextFrame, Seconds, UnscaledSeconds, EndOfFrame };

struct WaitRequest {
    WaitKind kind = WaitKind::None;
    float seconds = 0;
};

class Routine {
public:
    struct promise_type {
        WaitRequest wait;
        bool done = false;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { done = true; return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : m_Handle(h) {}
    Routine(Routine&& o) noexcept : m_Handle(std::exchange(o.m_Handle, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            m_Handle = std::exchange(o.m_Handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(m_Handle); }
    bool Done() const { return !m_Handle || m_Handle.promise().done; }
    // Runs to the next wait; returns false once finished.
    bool Resume() {
        if (Done()) return false;
        m_Handle.promise().wait = {};
        m_Handle.resume();
        return !Done();
    }
    const WaitRequest& Pending() const { return m_Handle.promise().wait; }
    void Reset() {
        if (m_Handle) m_Handle.destroy();
        m_Handle = {};
    }

private:
    Handle m_Handle;
};

// Awaitables for use inside a Routine.
struct WaitAwaiter {
    WaitRequest request;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = request; }
    void await_resume() const noexcept {}
};

inline WaitAwaiter NextFrame() { return {{WaitKind::NextFrame, 0}}; }
inline WaitAwaiter WaitSeconds(float s) { return {{WaitKind::Seconds, s}}; }
inline WaitAwaiter WaitUnscaledSeconds(float s) { return {{WaitKind::UnscaledSeconds, s}}; }
inline WaitAwaiter EndOfFrame() { return {{WaitKind::EndOfFrame, 0}}; }

// Identifies a started routine; 0 is "none".
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

}  // namespace engine
