/*
 * Left clicks and submits both go through Press, which invokes m_OnClick only while the button is
 * active, enabled and interactable. Other mouse buttons are ignored.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::Press() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    m_OnClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    Press();
}

void Button::OnSubmit(BaseEventData&) { Press(); }

void Button::describe(TypeBuilder<Button>& b) {
    b.Name("Button");
    b.Base<Selectable>();
    b.Field("m_OnClick", &Button::m_OnClick);
}

}  // namespace engine
