#pragma once
// The scheduler: callbacks once per frame (by priority, smaller first), after a time span
// (timers), or last in every frame (render entries). Each (target, callback) pair has at most
// one record. Removal is deferred to the end of the frame's run, so callbacks may add, pause,
// resume and remove records, their own included, while it runs. All times are in seconds.
// Main thread only.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "framework/core/JVScheduleRecords.h"

namespace Jova {

class JVSchedule {
public:
    JVSchedule() = default;
    ~JVSchedule();
    JVSchedule(const JVSchedule&) = delete;
    JVSchedule& operator=(const JVSchedule&) = delete;

    // The one scheduler, set by the director when it creates it; null before.
    static JVSchedule* SP() { return s_SP; }
    static void SetSP(JVSchedule* schedule) { s_SP = schedule; }

    // Timer: first call after `delay` (when > 0), then every `interval`; `repeat` calls in all
    // (the delayed one counts), without end when <= 0. Timer callbacks receive 0.
    void AddScheduleTimer(const JVLoopHandler& handler, const JVTarget& target, float interval, float delay,
                          int repeat, int priority, bool pasued);
    void AddScheduleTimer(const JVLoopHandler& handler, const JVTarget& target, float interval, int priority,
                          bool pasued);
    void AddScheduleTimer(const JVLoopHandler& handler, const JVTarget& target, float interval, bool pasued);
    // Per-frame entry, called with the frame's elapsed time.
    void AddScheduleEntry(const JVLoopHandler& handler, const JVTarget& target, int priority, bool pasued);
    void AddScheduleEntry(const JVLoopHandler& handler, const JVTarget& target, bool pasued);
    // Render entry: runs after every other record, at priority RENDER_PRIORITY.
    void AddScheduleRender(const JVLoopHandler& handler, const JVTarget& target, bool pasued);

    void PauseShcedule(const JVLoopHandler& handler, const JVTarget& target);
    void ResumeShcedule(const JVLoopHandler& handler, const JVTarget& target);
    void RemoveSchedule(const JVLoopHandler& handler, const JVTarget& target);
    void RemoveAllSchedule(const JVTarget& target);

    // One frame; the director calls it after all other per-frame work.
    void Tick(float dlt);

    // Inspection (tools and tests).
    const JVBasicSchedule* Find(const JVLoopHandler& handler, const JVTarget& target) const;
    bool HasTarget(const JVTarget& target) const { return m_Alls.contains(target); }
    std::size_t RecordCount() const { return m_lists.size(); }
    int PendingRemovals() const { return m_isRemoveDirty; }

    static constexpr int DefaultTimerPriority = 1000;
    static constexpr int DefaultEntryPriority = 500;

private:
    friend class JVBasicSchedule;
    using TargetList = std::vector<JVBasicSchedule*>;

    enum SlotFlag : std::uint8_t { kPaused = 1, kDirty = 2, kWatchesLife = 4, kTimer = 8, kRemoveNow = 16 };

    // One place in the run list. It carries what the frame's walk reads, the call and the
    // record's flags, so the walk runs over contiguous memory; the record itself is only
    // visited for timers and for callbacks whose scene object's life must be checked.
    struct RunSlot {
        JVLoopHandler::Call call;
        std::unique_ptr<JVBasicSchedule> record;
        std::uint8_t flags = 0;
    };

    void add(JVScheduleType type, const JVLoopHandler& handler, const JVTarget& target, float interval,
             float delay, int repeat, int priority, bool paused);
    JVBasicSchedule* find(const JVLoopHandler& handler, const JVTarget& target) const;
    void markForRemoval(JVBasicSchedule* record);
    void applyRemovals();
    void renumberSlots();

    std::uint8_t slotFlags(const JVBasicSchedule& r) const { return m_lists[r.m_slot].flags; }
    void setSlotFlag(const JVBasicSchedule& r, SlotFlag flag, bool on) {
        std::uint8_t& f = m_lists[r.m_slot].flags;
        f = on ? static_cast<std::uint8_t>(f | flag) : static_cast<std::uint8_t>(f & ~flag);
    }

    static JVSchedule* s_SP;

    std::unordered_map<JVTarget, TargetList, JVTarget::Hash> m_Alls;
    // Every record, sorted from the largest priority to the smallest and walked from the end.
    std::vector<RunSlot> m_lists;
    std::vector<JVBasicSchedule*> m_removeLists;
    bool m_isSort = false;
    int m_isRemoveDirty = 0;
    bool m_inTick = false;
};

}  // namespace Jova
