#include "game/gameplay/actions/LWClickArm.h"

#include "engine/object/GameObject.h"

namespace lockwyn {

void LWClickArm::Arm(engine::GameObject* go, const Handler& handler) {
    Jova::JVEventTriggerListener* listener = m_EventListener.GetAlive();
    // A listener kept from an object that is not ours any more (the action's owner changed)
    // is not reused.
    if (!listener || (go && &listener->gameObject() != go)) {
        if (!go) return;
        listener = &Jova::JVEventTriggerListener::Get(*go);
        m_EventListener = engine::WeakRef<Jova::JVEventTriggerListener>(listener);
    }
    // Entered twice without an exit between: one subscription, not two.
    if (m_Armed) listener->OnClick -= handler;
    listener->RaycasetValid = true;
    listener->OnClick += handler;
    m_Armed = true;
}

void LWClickArm::Disarm(const Handler& handler) {
    if (!m_Armed) return;
    m_Armed = false;
    Jova::JVEventTriggerListener* listener = m_EventListener.Get();
    if (!listener) return;
    listener->RaycasetValid = false;
    listener->OnClick -= handler;
}

}  // namespace lockwyn
