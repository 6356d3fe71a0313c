/*
 * Steers a state machine by sending events at once, after a delay, on the next update or by
 * weighted chance. OnEnter resets an action's per-entry state and deals with cases that need no
 * waiting; OnUpdate carries on those that do. Delayed sends are handed to the FsmComponent, which
 * keeps the countdown.
 */
#include "engine/fsm/actions/FlowActions.h"

#include "engine/core/Time.h"
#include "engine/fsm/Random.h"

namespace engine::fsm {

void WaitAction::describe(TypeBuilder<WaitAction>& b) {
    b.Field("time", &WaitAction::time).Field("finishEvent", &WaitAction::finishEvent).Field("realTime", &WaitAction::realTime);
}

void WaitAction::OnEnter() {
    m_Elapsed = 0;
    // A zero or negative time ends the wait on entry, without waiting for an update.
    if (time.Value() <= 0) {
        Finish();
        SendEvent(finishEvent);
    }
}

void WaitAction::OnUpdate() {
    m_Elapsed += realTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    // The small margin absorbs float error in the summed steps: at 0.999995 a wait of 1.0 is over.
    // The time is read anew each frame, so changing its variable moves the end of a running wait.
    if (m_Elapsed + 1e-5f >= time.Value()) {
        Finish();
        SendEvent(finishEvent);
    }
}

void NextFrameEventAction::describe(TypeBuilder<NextFrameEventAction>& b) {
    b.Field("sendEvent", &NextFrameEventAction::sendEvent);
}

void NextFrameEventAction::OnUpdate() {
    Finish();
    SendEvent(sendEvent);
}

void SendEventAction::describe(TypeBuilder<SendEventAction>& b) {
    b.Field("eventTarget", &SendEventAction::eventTarget)
        .Field("sendEvent", &SendEventAction::sendEvent)
        .Field("delay", &SendEventAction::delay)
        .Field("everyFrame", &SendEventAction::everyFrame);
}

void SendEventAction::OnEnter() {
    m_Pending = 0;
    FsmComponent* f = fsm();
    if (!f || sendEvent.IsNone()) {
        Finish();
        return;
    }
    if (delay.Value() <= 0) {
        if (!everyFrame) Finish();
        SendEvent(eventTarget, sendEvent);
        return;
    }
    // The id is kept so that OnUpdate can tell when the queued event has gone; until then the
    // action stays unfinished.
    m_Pending = f->SendEvent(eventTarget.Resolve(), sendEvent.Name(), delay.Value());
}

void SendEventAction::OnUpdate() {
    // A pending event takes precedence over everyFrame, so nothing more is sent while it is
    // queued.
    if (m_Pending) {
        FsmComponent* f = fsm();
        if (!f || !f->HasDelayedEvent(m_Pending)) {
            m_Pending = 0;
            Finish();
        }
        return;
    }
    if (everyFrame) SendEvent(eventTarget, sendEvent);
}

void RandomEventAction::describe(TypeBuilder<RandomEventAction>& b) {
    b.Field("events", &RandomEventAction::events)
        .Field("weights", &RandomEventAction::weights)
        .Field("delay", &RandomEventAction::delay)
        .Field("noRepeat", &RandomEventAction::noRepeat);
}

void RandomEventAction::OnEnter() {
    Finish();
    FsmComponent* f = fsm();
    if (!f) return;
    std::vector<std::string> names;
    for (auto& e : events)
        if (!e.IsNone()) names.push_back(e.Name());
    // The transitions stand in only when events itself is empty. A list holding nothing but unset
    // events sends nothing.
    if (events.empty() && f->activeStateIndex() >= 0 && f->graph()) {
        for (auto& t : f->graph()->states[f->activeStateIndex()].transitions) names.push_back(t.event);
    }
    if (names.empty()) return;
    std::vector<float> w(names.size(), 1.0f);
    if (!weights.empty())
        for (std::size_t i = 0; i < w.size(); ++i) w[i] = i < weights.size() ? std::max(0.0f, weights[i].Value()) : 0.0f;
    // m_Last survives from one entry of the state to the next. A single candidate may repeat, as
    // otherwise nothing could be sent.
    if (noRepeat.Value() && names.size() > 1 && m_Last >= 0 && m_Last < static_cast<int>(w.size())) w[m_Last] = 0;
    float total = 0;
    for (float x : w) total += x;
    // Happens when all weights are 0, or when noRepeat took out the only positive one: weights 1
    // and 0 with m_Last 0 send nothing.
    if (total <= 0) return;
    // With weights 1 and 3 the total is 4. A random value of 0.5 gives pick 2, which is not below
    // 1; less 1 it is 1, which is below 3, so index 1 is chosen.
    float pick = RandomValue() * total;
    int chosen = static_cast<int>(names.size()) - 1;
    for (std::size_t i = 0; i < w.size(); ++i) {
        if (pick < w[i]) {
            chosen = static_cast<int>(i);
            break;
        }
        pick -= w[i];
    }
    while (chosen > 0 && w[chosen] <= 0) --chosen;  // float rounding at the top end
    m_Last = chosen;
    f->SendEvent(EventTarget::Self(), names[chosen], delay.Value());
}

}  // namespace engine::fsm
