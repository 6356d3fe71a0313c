/*
 * Connects an action to the FSM running it through a weak reference, fetched anew on each call.
 * Once the FSM is gone, events are dropped, the owner is null and warnings go to the general log
 * instead.
 */
#include "engine/fsm/StateAction.h"

#include "engine/core/Log.h"
#include "engine/fsm/FsmComponent.h"

namespace engine::fsm {

StateAction::~StateAction() = default;

FsmComponent* StateAction::fsm() const { return m_Fsm.Get(); }

GameObject* StateAction::owner() const {
    FsmComponent* f = m_Fsm.Get();
    return f ? &f->gameObject() : nullptr;
}

void StateAction::SendEvent(const FsmEvent& event) const {
    if (event.IsNone()) return;
    if (FsmComponent* f = m_Fsm.Get()) f->SendEvent(event.Name());
}

void StateAction::SendEvent(const FsmEventTarget& target, const FsmEvent& event, float delay) const {
    if (event.IsNone()) return;
    // The target is resolved now, even when the delay is positive, not when the delay ends.
    if (FsmComponent* f = m_Fsm.Get()) f->SendEvent(target.Resolve(), event.Name(), delay);
}

void StateAction::LogWarning(std::string_view message) const {
    if (FsmComponent* f = m_Fsm.Get()) f->LogWarning(std::string(message) + " (" + m_ClassName + ", " + m_Location + ")");
    else Log::Warning(std::string(message) + " (" + m_ClassName + ", " + m_Location + ")");
}

}  // namespace engine::fsm
