/*
 * Keeps a value inside its range and shows it by moving the anchors of a fill and a handle.
 * Pointer input becomes a fraction along the track, then a value, and passes through Set, which
 * clamps, redraws and notifies. Visuals depend only on the normalized value and the direction, so
 * any change to range, direction or rects just refreshes them.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

RectTransform* Slider::fillRect() const { return m_FillRect.GetAlive(); }
RectTransform* Slider::handleRect() const { return m_HandleRect.GetAlive(); }
void Slider::SetFillRect(RectTransform* r) {
    m_FillRect = WeakRef<RectTransform>(r);
    UpdateVisuals();
}
void Slider::SetHandleRect(RectTransform* r) {
    m_HandleRect = WeakRef<RectTransform>(r);
    UpdateVisuals();
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Brings a stored value back into range without raising the event; listeners hear only of
    // later changes.
    Set(m_Value, false);
    UpdateVisuals();
}

float Slider::ClampValue(float v) const {
    // The limits may be given in reverse, and std::clamp requires the lower one first.
    float lo = std::min(m_MinValue, m_MaxValue), hi = std::max(m_MinValue, m_MaxValue);
    v = std::clamp(v, lo, hi);
    // Halves round away from zero, so 2.5 becomes 3.
    if (m_WholeNumbers) v = std::round(v);
    return v;
}

void Slider::Set(float v, bool sendCallback) {
    float clamped = ClampValue(v);
    if (m_Value == clamped) {
        // The value may be the same while the range around it has changed, so the visuals still
        // need a refresh; no event is sent.
        UpdateVisuals();
        return;
    }
    m_Value = clamped;
    UpdateVisuals();
    if (sendCallback) m_OnValueChanged.Invoke(m_Value);
}

// Also works for a reversed range: with minimum 10 and maximum 0, a value of 7 gives -3 / -10 =
// 0.3. Equal limits return 0 instead of dividing by zero.
float Slider::normalizedValue() const {
    if (m_MaxValue == m_MinValue) return 0;
    return std::clamp((m_Value - m_MinValue) / (m_MaxValue - m_MinValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float v) { SetValue(m_MinValue + (m_MaxValue - m_MinValue) * std::clamp(v, 0.0f, 1.0f)); }

void Slider::SetRange(float minValue, float maxValue) {
    m_MinValue = minValue;
    m_MaxValue = maxValue;
    // Listeners are told only if the new range forces the value to move, as when 8 meets a range
    // of 0..5 and becomes 5.
    Set(m_Value, true);
}

void Slider::SetWholeNumbers(bool on) {
    m_WholeNumbers = on;
    Set(m_Value, true);
}

void Slider::SetDirection(Direction d) {
    m_Direction = d;
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    float n = normalizedValue();
    int ax = axis();
    if (RectTransform* fill = fillRect()) {
        Vector2 amin{0, 0}, amax{1, 1};
        // The fill grows from the starting end: at 0.3 it spans anchors 0..0.3, or 0.7..1 when
        // reversed. Across the track it keeps the full 0..1.
        if (reverseValue()) AxisOf(amin, ax) = 1 - n;
        else AxisOf(amax, ax) = n;
        fill->SetAnchorMin(amin);
        fill->SetAnchorMax(amax);
    }
    if (RectTransform* handle = handleRect()) {
        Vector2 amin{0, 0}, amax{1, 1};
        float pos = reverseValue() ? 1 - n : n;
        // Equal anchors on the slider's axis pin the handle to one point of its parent.
        AxisOf(amin, ax) = pos;
        AxisOf(amax, ax) = pos;
        handle->SetAnchorMin(amin);
        handle->SetAnchorMax(amax);
    }
}

bool Slider::MayDrag(PointerEventData& eventData) const {
    return isActiveAndEnabled() && IsInteractable() && eventData.button == PointerEventData::InputButton::Left;
}

void Slider::UpdateDrag(PointerEventData& eventData, Camera* cam) {
    // The handle's parent (or the fill's) is the track the value is read along.
    RectTransform* handle = handleRect();
    RectTransform* fill = fillRect();
    RectTransform* clickRect = nullptr;
    if (handle) clickRect = dynamic_cast<RectTransform*>(handle->parent());
    if (!clickRect && fill) clickRect = dynamic_cast<RectTransform*>(fill->parent());
    // With neither part usable, the slider's own rect serves as the track.
    if (!clickRect) clickRect = dynamic_cast<RectTransform*>(&transform());
    if (!clickRect) return;
    Rect r = clickRect->rect();
    int ax = axis();
    float size = AxisOf(r.size(), ax);
    // A track without length gives no fraction, so the value is left alone.
    if (size <= 0) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*clickRect, eventData.position, cam, local)) return;
    // Measures from the track's minimum corner and removes the grab offset. On a track 200 long
    // starting at -100, a local x of -50 gives 50 / 200 = 0.25, or 0.75 when reversed.
    local = local - r.min() - m_Offset;
    // A pointer beyond either end holds the value at that end.
    float val = std::clamp(AxisOf(local, ax) / size, 0.0f, 1.0f);
    SetNormalizedValue(reverseValue() ? 1 - val : val);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    if (!MayDrag(eventData)) return;
    Selectable::OnPointerDown(eventData);
    // Cleared on each press, since a press on the track must not inherit the offset of an earlier
    // handle grab.
    m_Offset = {};
    Camera* cam = eventData.pressEventCamera();
    RectTransform* handle = handleRect();
    if (handle && RectTransformUtility::RectangleContainsScreenPoint(*handle, eventData.pointerPressRaycast.screenPosition, cam)) {
        // Grabbing the handle keeps it where it was grabbed.
        Vector2 local;
        if (RectTransformUtility::ScreenPointToLocalPointInRectangle(*handle, eventData.pointerPressRaycast.screenPosition, cam, local))
            m_Offset = local - handle->rect().center();
    } else {
        UpdateDrag(eventData, cam);
    }
}

void Slider::OnDrag(PointerEventData& eventData) {
    // Checked on each event, so a slider disabled in the middle of a drag stops following.
    if (!MayDrag(eventData)) return;
    UpdateDrag(eventData, eventData.pressEventCamera());
}

// Lets the handle follow the pointer from the smallest movement.
void Slider::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

void Slider::describe(TypeBuilder<Slider>& b) {
    b.Name("Slider");
    // Adds the inherited interactability and colour fields to the slider's own.
    b.Base<Selectable>();
    b.Field("m_FillRect", &Slider::m_FillRect);
    b.Field("m_HandleRect", &Slider::m_HandleRect);
    b.Field("m_Direction", &Slider::m_Direction);
    b.Field("m_MinValue", &Slider::m_MinValue);
    b.Field("m_MaxValue", &Slider::m_MaxValue);
    b.Field("m_WholeNumbers", &Slider::m_WholeNumbers);
    b.Field("m_Value", &Slider::m_Value);
    b.Field("m_OnValueChanged", &Slider::m_OnValueChanged);
}

}  // namespace engine
