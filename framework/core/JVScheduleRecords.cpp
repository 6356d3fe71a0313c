#include "framework/core/JVScheduleRecords.h"

#include "framework/core/JVSchedule.h"

namespace Jova {

int JVBasicSchedule::Schedule_ID = 0;
int JVScheduleRender::RENDER_PRIORITY = 5000;

JVBasicSchedule::JVBasicSchedule(JVSchedule& owner, JVScheduleType type, const JVLoopHandler& handler,
                                 const JVTarget& target, int priority)
    : m_owner(owner),
      m_scheduleType(type),
      m_target(target),
      m_loopHandler(handler),
      m_priority(priority),
      m_id(++Schedule_ID) {}

bool JVBasicSchedule::pasued() const { return m_owner.slotFlags(*this) & JVSchedule::kPaused; }

void JVBasicSchedule::pasued(bool value) { m_owner.setSlotFlag(*this, JVSchedule::kPaused, value); }

bool JVBasicSchedule::IsDirty() const { return m_owner.slotFlags(*this) & JVSchedule::kDirty; }

void JVBasicSchedule::Destroy() {
    m_target = JVTarget();
    m_loopHandler = JVLoopHandler();
}

void JVBasicSchedule::Tick(float dlt) { m_loopHandler(dlt); }

JVScheduleTimer::JVScheduleTimer(JVSchedule& owner, const JVLoopHandler& handler, const JVTarget& target,
                                 int priority)
    : JVBasicSchedule(owner, JVScheduleType::TIMER, handler, target, priority) {}

void JVScheduleTimer::Reset(bool paused, float interval, float delay, int repeat, int priority) {
    m_interval = interval;
    m_delay = delay;
    m_repeat = repeat;
    m_priority = priority;
    pasued(paused);
    m_useDelay = m_delay > 0;
    m_forever = m_repeat <= 0;
    m_elapsed = 0;
    m_timerExecuted = 0;
}

void JVScheduleTimer::Tick(float dlt) {
    const float e = m_elapsed + dlt;
    m_elapsed = e;
    if (m_forever && !m_useDelay) {
        if (e >= m_interval) {
            m_elapsed = 0;
            m_loopHandler(0);
        }
        return;
    }
    if (m_useDelay) {
        if (e < m_delay) return;
        // Only one frame is given back, so the next interval is usually complete at once.
        m_elapsed = e - dlt;
        ++m_timerExecuted;
        m_useDelay = false;
        m_loopHandler(0);
    } else {
        if (e < m_interval) return;
        m_elapsed = 0;
        ++m_timerExecuted;
        m_loopHandler(0);
    }
    // The callback may have reset this timer by adding it again; the count then starts afresh.
    if (!m_forever && m_timerExecuted >= m_repeat) {
        // Copies: removal goes by the pair; the record itself stays until the frame's end.
        const JVLoopHandler handler = m_loopHandler;
        const JVTarget target = m_target;
        m_owner.RemoveSchedule(handler, target);
    }
}

}  // namespace Jova
