#include "framework/core/JVSchedule.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Jova {

JVSchedule* JVSchedule::s_SP = nullptr;

JVSchedule::~JVSchedule() {
    if (s_SP == this) s_SP = nullptr;
}

void JVSchedule::AddScheduleTimer(const JVLoopHandler& handler, const JVTarget& target, float interval,
                                  float delay, int repeat, int priority, bool pasued) {
    add(JVScheduleType::TIMER, handler, target, interval, delay, repeat, priority, pasued);
}

void JVSchedule::AddScheduleTimer(const JVLoopHandler& handler, const JVTarget& target, float interval,
                                  int priority, bool pasued) {
    add(JVScheduleType::TIMER, handler, target, interval, 0, -1, priority, pasued);
}

void JVSchedule::AddScheduleTimer(const JVLoopHandler& handler, const JVTarget& target, float interval,
                                  bool pasued) {
    add(JVScheduleType::TIMER, handler, target, interval, 0, -1, DefaultTimerPriority, pasued);
}

void JVSchedule::AddScheduleEntry(const JVLoopHandler& handler, const JVTarget& target, int priority,
                                  bool pasued) {
    add(JVScheduleType::SCHEDULE, handler, target, 0, 0, 0, priority, pasued);
}

void JVSchedule::AddScheduleEntry(const JVLoopHandler& handler, const JVTarget& target, bool pasued) {
    add(JVScheduleType::SCHEDULE, handler, target, 0, 0, 0, DefaultEntryPriority, pasued);
}

void JVSchedule::AddScheduleRender(const JVLoopHandler& handler, const JVTarget& target, bool pasued) {
    add(JVScheduleType::RENDER, handler, target, 0, 0, 0, JVScheduleRender::RENDER_PRIORITY, pasued);
}

void JVSchedule::add(JVScheduleType type, const JVLoopHandler& handler, const JVTarget& target, float interval,
                     float delay, int repeat, int priority, bool paused) {
    if (!handler || target.IsNull()) {
        engine::Log::Error("JVSchedule: a record needs a callback and a target; nothing was added");
        return;
    }
    if (JVBasicSchedule* record = find(handler, target)) {
        if (record->IsDirty()) {
            // Revived in the frame of its removal: it stays, with its id.
            setSlotFlag(*record, kDirty, false);
            std::erase(m_removeLists, record);
            --m_isRemoveDirty;
        }
        if (type == JVScheduleType::TIMER && record->m_scheduleType == JVScheduleType::TIMER) {
            if (record->m_priority != priority) m_isSort = true;
            static_cast<JVScheduleTimer*>(record)->Reset(paused, interval, delay, repeat, priority);
        } else {
            // Entries keep their priority. A record keeps its kind, so a timer request for a
            // per-frame or render record only sets the paused flag too.
            record->pasued(paused);
        }
        return;
    }

    std::unique_ptr<JVBasicSchedule> record;
    switch (type) {
        case JVScheduleType::SCHEDULE:
            record = std::make_unique<JVScheduleEntry>(*this, handler, target, priority);
            break;
        case JVScheduleType::RENDER:
            record = std::make_unique<JVScheduleRender>(*this, handler, target);
            break;
        case JVScheduleType::TIMER:
            record = std::make_unique<JVScheduleTimer>(*this, handler, target, priority);
            break;
    }
    JVBasicSchedule* r = record.get();
    r->m_slot = m_lists.size();
    std::uint8_t flags = paused ? kPaused : 0;
    if (handler.WatchesLife() || target.IsSceneObject()) flags |= kWatchesLife;
    if (type == JVScheduleType::TIMER) flags |= kTimer;
    m_lists.push_back(RunSlot{handler.Unchecked(), std::move(record), flags});
    if (type == JVScheduleType::TIMER) static_cast<JVScheduleTimer*>(r)->Reset(paused, interval, delay, repeat, priority);
    m_Alls[target].push_back(r);
    m_isSort = true;
}

JVBasicSchedule* JVSchedule::find(const JVLoopHandler& handler, const JVTarget& target) const {
    auto it = m_Alls.find(target);
    if (it == m_Alls.end()) return nullptr;
    const TargetList& list = it->second;
    for (auto r = list.rbegin(); r != list.rend(); ++r) {
        if ((*r)->m_loopHandler == handler) return *r;
    }
    return nullptr;
}

const JVBasicSchedule* JVSchedule::Find(const JVLoopHandler& handler, const JVTarget& target) const {
    return find(handler, target);
}

void JVSchedule::PauseShcedule(const JVLoopHandler& handler, const JVTarget& target) {
    JVBasicSchedule* record = find(handler, target);
    if (record && !record->IsDirty()) record->pasued(true);
}

void JVSchedule::ResumeShcedule(const JVLoopHandler& handler, const JVTarget& target) {
    JVBasicSchedule* record = find(handler, target);
    if (record && !record->IsDirty()) record->pasued(false);
}

void JVSchedule::RemoveSchedule(const JVLoopHandler& handler, const JVTarget& target) {
    if (JVBasicSchedule* record = find(handler, target)) markForRemoval(record);
}

void JVSchedule::RemoveAllSchedule(const JVTarget& target) {
    auto it = m_Alls.find(target);
    if (it == m_Alls.end()) return;
    const TargetList& list = it->second;
    for (auto r = list.rbegin(); r != list.rend(); ++r) markForRemoval(*r);
}

void JVSchedule::markForRemoval(JVBasicSchedule* record) {
    if (record->IsDirty()) return;
    setSlotFlag(*record, kDirty, true);
    m_removeLists.push_back(record);
    ++m_isRemoveDirty;
}

void JVSchedule::renumberSlots() {
    for (std::size_t i = 0; i < m_lists.size(); ++i) m_lists[i].record->m_slot = i;
}

void JVSchedule::Tick(float dlt) {
    if (m_inTick) {
        engine::Log::Error("JVSchedule.Tick called from inside a scheduled callback; ignored");
        return;
    }
    struct TickScope {
        bool& flag;
        explicit TickScope(bool& f) : flag(f) { flag = true; }
        ~TickScope() { flag = false; }
    } scope(m_inTick);
    if (m_isSort) {
        m_isSort = false;
        // Not stable: records of equal priority have no defined order among themselves.
        std::sort(m_lists.begin(), m_lists.end(),
                  [](const RunSlot& a, const RunSlot& b) { return a.record->m_priority > b.record->m_priority; });
        renumberSlots();
    }
    // From the end: smallest priority first, render records last. Records added meanwhile are
    // appended behind the starting point and first run next frame; the list never shrinks here.
    // A callback may grow the list, so each slot is read afresh and not used after the call.
    for (std::size_t i = m_lists.size(); i-- > 0;) {
        const RunSlot& slot = m_lists[i];
        const std::uint8_t flags = slot.flags;
        if (flags == 0) [[likely]] {  // a plain live entry: just the call
            slot.call(dlt);
            continue;
        }
        if (flags & (kPaused | kDirty)) continue;
        if ((flags & kWatchesLife) &&
            (!slot.record->m_loopHandler.IsAlive() || !slot.record->m_target.IsAlive())) {
            // Its scene object was freed without taking its records off.
            markForRemoval(slot.record.get());
            continue;
        }
        if (flags & kTimer) {
            slot.record->Tick(dlt);
        } else {
            slot.call(dlt);
        }
    }
    if (m_isRemoveDirty > 0) applyRemovals();
}

void JVSchedule::applyRemovals() {
    bool anyRemoved = false;
    for (auto r = m_removeLists.rbegin(); r != m_removeLists.rend(); ++r) {
        JVBasicSchedule* record = *r;
        auto it = m_Alls.find(record->m_target);
        if (it == m_Alls.end()) continue;
        std::erase(it->second, record);
        if (it->second.empty()) m_Alls.erase(it);
        record->Destroy();
        setSlotFlag(*record, kRemoveNow, true);
        anyRemoved = true;
    }
    // One order-preserving pass instead of one search per record, so the run list stays sorted.
    if (anyRemoved) {
        std::erase_if(m_lists, [](const RunSlot& s) { return (s.flags & kRemoveNow) != 0; });
        renumberSlots();
    }
    m_removeLists.clear();
    m_isRemoveDirty = 0;
}

}  // namespace Jova
