/*
 * Turns pointer and interactability changes into a colour fade on the target graphic. Each handler
 * updates a flag and calls EvaluateAndTransition, which derives the state from the flags instead
 * of storing it. Selection is also recorded, but it does not affect the tint.
 */
#include "engine/ui/Selectable.h"

#include "engine/events/EventSystem.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Graphic.h"

namespace engine {

Graphic* Selectable::targetGraphic() const { return m_TargetGraphic.GetAlive(); }
void Selectable::SetTargetGraphic(Graphic* g) {
    m_TargetGraphic = WeakRef<Graphic>(g);
    // Instant, so a newly assigned graphic shows the current state's colour without fading into
    // it.
    EvaluateAndTransition(true);
}

void Selectable::SetInteractable(bool on) {
    if (m_Interactable == on) return;
    m_Interactable = on;
    if (!on) {
        EventSystem* es = EventSystem::current();
        // A widget that stops being interactable gives up the selection, but only if it is the one
        // holding it.
        if (es && es->currentSelectedGameObject() == &gameObject()) es->SetSelectedGameObject(nullptr);
    }
    EvaluateAndTransition(false);
}

void Selectable::Awake() {
    // Falls back to a graphic on the same object only when none was assigned.
    if (!m_TargetGraphic.WasSet()) m_TargetGraphic = WeakRef<Graphic>(gameObject().GetComponent<Graphic>());
}

void Selectable::OnEnable() { EvaluateAndTransition(true); }

void Selectable::OnDisable() {
    // Exit and release events may not reach a disabled widget, so stale flags would otherwise show
    // it as hovered or pressed when enabled again.
    m_PointerInside = m_PointerDown = m_HasSelection = false;
    // Removes the tint so the graphic is drawn in its own colour while this component is off.
    if (Graphic* g = targetGraphic(); g && m_Transition == Transition::ColorTint) g->SetCanvasRendererColor(Color::white());
}

// The order of the tests is the priority: disabled beats pressed, and pressed beats highlighted. A
// held widget stays pressed when the pointer slides off, because only the release clears that
// flag.
Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (m_PointerDown) return SelectionState::Pressed;
    if (m_PointerInside) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::EvaluateAndTransition(bool instant) {
    if (m_Transition != Transition::ColorTint) return;
    Graphic* g = targetGraphic();
    if (!g) return;
    Color c = m_Colors.normalColor;
    switch (currentSelectionState()) {
        case SelectionState::Normal: c = m_Colors.normalColor; break;
        case SelectionState::Highlighted: c = m_Colors.highlightedColor; break;
        case SelectionState::Pressed: c = m_Colors.pressedColor; break;
        case SelectionState::Disabled: c = m_Colors.disabledColor; break;
    }
    float k = m_Colors.colorMultiplier;
    // The multiplier scales alpha too: 2 turns a disabled alpha of 0.5 into 1.
    c = {c.r * k, c.g * k, c.b * k, c.a * k};
    g->CrossFadeColor(c, instant ? 0.0f : m_Colors.fadeDuration, true, true);
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    if (IsInteractable())
        if (EventSystem* es = eventData.eventSystem()) es->SetSelectedGameObject(&gameObject(), eventData);
    // Set even when not interactable; the state still reads Disabled, and becomes Pressed if the
    // widget is enabled while the button is held.
    m_PointerDown = true;
    EvaluateAndTransition(false);
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    m_PointerDown = false;
    EvaluateAndTransition(false);
}

void Selectable::OnPointerEnter(PointerEventData&) {
    m_PointerInside = true;
    EvaluateAndTransition(false);
}

void Selectable::OnPointerExit(PointerEventData&) {
    m_PointerInside = false;
    EvaluateAndTransition(false);
}

void Selectable::OnSelect(BaseEventData&) { m_HasSelection = true; }
void Selectable::OnDeselect(BaseEventData&) { m_HasSelection = false; }

// Sets no type name; a derived type names itself and pulls these fields in as its base.
void Selectable::describe(TypeBuilder<Selectable>& b) {
    b.Field("m_Interactable", &Selectable::m_Interactable);
    b.Field("m_Transition", &Selectable::m_Transition);
    b.Field("m_Colors", &Selectable::m_Colors);
    b.Field("m_TargetGraphic", &Selectable::m_TargetGraphic);
}

}  // namespace engine
