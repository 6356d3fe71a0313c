#pragma once
// The scheduler's records: per-frame entries, timers and render entries. A record belongs to one
// (target, callback) pair; the scheduler creates and owns it.
#include <cstddef>

#include "framework/core/JVDelegate.h"
#include "framework/core/JVTarget.h"

namespace Jova {

using JVLoopHandler = JVDelegate<void(float)>;

enum class JVScheduleType { SCHEDULE = 0, TIMER = 1, RENDER = 2 };

class JVSchedule;

class JVBasicSchedule {
public:
    virtual ~JVBasicSchedule() = default;
    JVBasicSchedule(const JVBasicSchedule&) = delete;
    JVBasicSchedule& operator=(const JVBasicSchedule&) = delete;

    // Last id handed out; ids start at 1 and only grow.
    static int Schedule_ID;

    int ID() const { return m_id; }
    JVScheduleType type() const { return m_scheduleType; }
    const JVTarget& target() const { return m_target; }
    const JVLoopHandler& loopHandler() const { return m_loopHandler; }
    // A paused record is skipped (a paused timer gathers no time).
    bool pasued() const;
    void pasued(bool value);
    // Smaller runs earlier. Changing it here takes effect at the next sort.
    int priority() const { return m_priority; }
    void priority(int value) { m_priority = value; }
    // Waiting for removal at the end of the frame's run.
    bool IsDirty() const;

    void Destroy();
    // One frame: entries and render entries call back with `dlt`.
    virtual void Tick(float dlt);

protected:
    JVBasicSchedule(JVSchedule& owner, JVScheduleType type, const JVLoopHandler& handler, const JVTarget& target,
                    int priority);

    JVSchedule& m_owner;
    JVScheduleType m_scheduleType;
    JVTarget m_target;
    JVLoopHandler m_loopHandler;
    int m_priority;
    int m_id;

private:
    friend class JVSchedule;
    std::size_t m_slot = 0;  // position in the scheduler's run list, which holds the flags
};

class JVScheduleEntry final : public JVBasicSchedule {
public:
    JVScheduleEntry(JVSchedule& owner, const JVLoopHandler& handler, const JVTarget& target, int priority)
        : JVBasicSchedule(owner, JVScheduleType::SCHEDULE, handler, target, priority) {}
};

class JVScheduleRender final : public JVBasicSchedule {
public:
    static int RENDER_PRIORITY;  // every render record runs at this priority

    JVScheduleRender(JVSchedule& owner, const JVLoopHandler& handler, const JVTarget& target)
        : JVBasicSchedule(owner, JVScheduleType::RENDER, handler, target, RENDER_PRIORITY) {}
};

class JVScheduleTimer final : public JVBasicSchedule {
public:
    JVScheduleTimer(JVSchedule& owner, const JVLoopHandler& handler, const JVTarget& target, int priority);

    // Sets every timing parameter and starts counting afresh.
    void Reset(bool paused, float interval, float delay, int repeat, int priority);

    // Gathers `dlt`; calls back with 0 when a delay or an interval is complete, and takes the
    // timer off once it has made `repeat` calls (when it has an end).
    void Tick(float dlt) override;

    float interval() const { return m_interval; }
    float delay() const { return m_delay; }
    int repeat() const { return m_repeat; }
    float elapsed() const { return m_elapsed; }
    int timerExecuted() const { return m_timerExecuted; }

private:
    float m_interval = 0;
    float m_delay = 0;
    int m_repeat = 0;
    bool m_useDelay = false;
    bool m_forever = true;
    float m_elapsed = 0;
    int m_timerExecuted = 0;
};

}  // namespace Jova
