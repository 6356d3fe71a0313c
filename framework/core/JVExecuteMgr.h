#pragma once
// Jobs by small integer tag, each run at most once per frame however often it is asked for:
// asking raises the tag's flag, and the frame's run (a per-frame scheduler entry at priority 500)
// calls every raised tag's job in tag order and lowers the flags. Main thread only.
#include <vector>

#include "framework/core/JVDelegate.h"
#include "framework/core/JVSingleton.h"

namespace Jova {

class JVExecuteMgr : public JVSingleton<JVExecuteMgr> {
public:
    using SExecuteHandler = JVDelegate<void()>;

    static constexpr int SchedulePriority = 500;

    // Creates `total` empty slots (tags 0 .. total-1) and registers the per-frame run with
    // JVSchedule::SP(). Called once.
    void Init(int total);
    void RegisterHandler(int tag, const SExecuteHandler& handler);
    // Empties the slot; a raised flag stays raised and is lowered by the next run.
    void RemoveHandler(int tag);
    // Asks for the job in this frame's run; a second request before the run is absorbed, and a
    // request for a tag without a job is dropped.
    void ExecuteHandler(int tag);
    // Runs the job now and lowers its flag.
    void ExecuteImmediateHandler(int tag);
    // Withdraws a pending request.
    void CancelHandler(int tag);

    bool IsRequested(int tag) const { return valid(tag) && m_tagList[static_cast<std::size_t>(tag)]; }
    int Total() const { return m_total; }

protected:
    friend class JVSingleton<JVExecuteMgr>;
    JVExecuteMgr() = default;
    ~JVExecuteMgr();

    void update(float dlt);

private:
    bool valid(int tag) const { return tag >= 0 && tag < m_total; }
    bool check(int tag, const char* operation) const;
    void lower(std::size_t i);

    std::vector<SExecuteHandler> m_exeList;
    std::vector<bool> m_tagList;
    int m_isDirty = 0;  // the number of raised flags
    int m_index = 0;
    int m_total = 0;
};

}  // namespace Jova
