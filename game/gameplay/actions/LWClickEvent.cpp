/*
 * Arms a click listener on entry and sends the configured event for each tap until exit disarms
 * it.
 */
#include "game/gameplay/actions/LWClickEvent.h"

namespace lockwyn {

void LWClickEvent::describe(engine::TypeBuilder<LWClickEvent>& b) {
    b.Field("EventTarget", &LWClickEvent::EventTarget).Field("Event", &LWClickEvent::Event);
}

void LWClickEvent::OnEnter() {
    m_EventListener.Arm(owner(), LWClickArm::Handler::Of<&LWClickEvent::onPointerClick>(this));
    // Finishing doesn't disarm the listener, so taps keep arriving until OnExit.
    Finish();
}

void LWClickEvent::OnExit() { m_EventListener.Disarm(LWClickArm::Handler::Of<&LWClickEvent::onPointerClick>(this)); }

void LWClickEvent::onPointerClick(engine::GameObject*, engine::PointerEventData&) { SendEvent(EventTarget, Event); }

}  // namespace lockwyn
