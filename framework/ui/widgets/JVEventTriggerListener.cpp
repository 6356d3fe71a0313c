/*
 * Forwards pointer callbacks to multicast delegates, so code can listen on an object without a
 * handler class of its own. Subscribers receive the object that carries this listener along with
 * the event data.
 */
#include "framework/ui/widgets/JVEventTriggerListener.h"

#include "engine/object/GameObject.h"

namespace Jova {

// Repeated calls return the same component, so subscriptions from different callers gather on one
// listener.
JVEventTriggerListener& JVEventTriggerListener::Get(engine::GameObject& go) {
    if (auto* listener = go.GetComponent<JVEventTriggerListener>()) return *listener;
    return go.AddComponent<JVEventTriggerListener>();
}

void JVEventTriggerListener::OnPointerClick(engine::PointerEventData& e) { OnClick(&gameObject(), e); }
void JVEventTriggerListener::OnPointerDown(engine::PointerEventData& e) { OnDown(&gameObject(), e); }
void JVEventTriggerListener::OnPointerEnter(engine::PointerEventData& e) { OnEnter(&gameObject(), e); }
void JVEventTriggerListener::OnPointerExit(engine::PointerEventData& e) { OnExit(&gameObject(), e); }
void JVEventTriggerListener::OnPointerUp(engine::PointerEventData& e) { OnUp(&gameObject(), e); }

void JVEventTriggerListener::describe(engine::TypeBuilder<JVEventTriggerListener>& b) {
    b.Name("JVEventTriggerListener");
    b.Field("RaycasetValid", &JVEventTriggerListener::RaycasetValid);
}

}  // namespace Jova
