#include "framework/core/JVExecuteMgr.h"

#include <string>

#include "engine/core/Log.h"
#include "framework/core/JVSchedule.h"

namespace Jova {

JVExecuteMgr::~JVExecuteMgr() {
    if (JVSchedule* schedule = JVSchedule::SP()) schedule->RemoveAllSchedule(this);
}

void JVExecuteMgr::Init(int total) {
    if (total < 0) total = 0;
    m_exeList.assign(static_cast<std::size_t>(total), SExecuteHandler());
    m_tagList.assign(static_cast<std::size_t>(total), false);
    m_total = total;
    m_isDirty = 0;
    JVSchedule* schedule = JVSchedule::SP();
    if (!schedule) {
        engine::Log::Error("JVExecuteMgr.Init: no scheduler exists yet; jobs will only run when executed at once");
        return;
    }
    schedule->AddScheduleEntry(JVDelegate<void(float)>::Of<&JVExecuteMgr::update>(this), this, SchedulePriority,
                               false);
}

bool JVExecuteMgr::check(int tag, const char* operation) const {
    if (valid(tag)) return true;
    engine::Log::Error(std::string("JVExecuteMgr.") + operation + ": tag " + std::to_string(tag) +
                       " is outside 0.." + std::to_string(m_total - 1));
    return false;
}

void JVExecuteMgr::RegisterHandler(int tag, const SExecuteHandler& handler) {
    if (check(tag, "RegisterHandler")) m_exeList[static_cast<std::size_t>(tag)] = handler;
}

void JVExecuteMgr::RemoveHandler(int tag) {
    if (check(tag, "RemoveHandler")) m_exeList[static_cast<std::size_t>(tag)] = SExecuteHandler();
}

void JVExecuteMgr::ExecuteHandler(int tag) {
    if (!check(tag, "ExecuteHandler")) return;
    const auto i = static_cast<std::size_t>(tag);
    if (m_tagList[i] || !m_exeList[i]) return;
    m_tagList[i] = true;
    ++m_isDirty;
}

void JVExecuteMgr::CancelHandler(int tag) {
    if (!check(tag, "CancelHandler")) return;
    const auto i = static_cast<std::size_t>(tag);
    lower(i);
}

// m_isDirty counts the raised flags exactly, so a raised flag always has a run coming: a
// count that went below the flags (a job withdrawing a request the run had already counted
// away) once left a flag raised with no run to lower it, absorbing every later request.
void JVExecuteMgr::lower(std::size_t i) {
    if (!m_tagList[i]) return;
    m_tagList[i] = false;
    --m_isDirty;
}

void JVExecuteMgr::ExecuteImmediateHandler(int tag) {
    if (!check(tag, "ExecuteImmediateHandler")) return;
    const auto i = static_cast<std::size_t>(tag);
    const SExecuteHandler handler = m_exeList[i];
    if (handler) handler();
    lower(i);
}

void JVExecuteMgr::update(float) {
    if (m_isDirty <= 0) return;
    // The flag of the tag being run stays raised during its call, so a request for that same
    // tag from inside the call is absorbed and lost; higher tags are still served in this run.
    for (m_index = 0; m_index < m_total; ++m_index) {
        const auto i = static_cast<std::size_t>(m_index);
        if (!m_tagList[i]) continue;
        const SExecuteHandler handler = m_exeList[i];  // the job may replace its own slot
        if (handler) handler();
        lower(i);
    }
}

}  // namespace Jova
