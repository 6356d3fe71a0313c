/*
 * Declares a widget whose value is held in its own units and converted to a 0..1 fraction for
 * drawing and dragging. Public setters funnel into the private Set, which decides on clamping and
 * notification. Direction is split into an axis and a reversal flag, so the drawing and drag code
 * needs no case for each direction.
 */
#pragma once
// A value between a minimum and a maximum (0 and 1 by default) shown by a fill rect and a
// handle; a press on the slider jumps the value there, and the handle follows a drag.
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    const char* TypeName() const override { return "Slider"; }

    float value() const { return m_Value; }
    void SetValue(float v) { Set(v, true); }
    // For code that mirrors an outside value into the slider and must not trigger its own
    // listener.
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float normalizedValue() const;
    void SetNormalizedValue(float v);
    float minValue() const { return m_MinValue; }
    float maxValue() const { return m_MaxValue; }
    // Re-clamps the current value and may therefore raise the event, as may SetWholeNumbers.
    void SetRange(float minValue, float maxValue);
    bool wholeNumbers() const { return m_WholeNumbers; }
    void SetWholeNumbers(bool on);
    Direction direction() const { return m_Direction; }
    void SetDirection(Direction d);

    RectTransform* fillRect() const;
    void SetFillRect(RectTransform* r);
    RectTransform* handleRect() const;
    void SetHandleRect(RectTransform* r);

    UiEvent<float>& onValueChanged() { return m_OnValueChanged; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

    static void describe(TypeBuilder<Slider>& b);

protected:
    void OnEnable() override;

private:
    // Stores the clamped value and notifies only if it differs from the old one, whatever
    // sendCallback says.
    void Set(float v, bool sendCallback);
    float ClampValue(float v) const;
    void UpdateVisuals();
    void UpdateDrag(PointerEventData& eventData, Camera* cam);
    bool MayDrag(PointerEventData& eventData) const;
    // 0 is x and 1 is y, the index AxisOf expects. TopToBottom, for example, gives axis 1 with
    // reversal, since local y grows upwards.
    int axis() const { return (m_Direction == Direction::LeftToRight || m_Direction == Direction::RightToLeft) ? 0 : 1; }
    bool reverseValue() const { return m_Direction == Direction::RightToLeft || m_Direction == Direction::TopToBottom; }

    // Both rects are optional and weakly held; the slider works with either one missing.
    WeakRef<RectTransform> m_FillRect;
    WeakRef<RectTransform> m_HandleRect;
    Direction m_Direction = Direction::LeftToRight;
    float m_MinValue = 0;
    float m_MaxValue = 1;
    bool m_WholeNumbers = false;
    float m_Value = 0;
    UiEvent<float> m_OnValueChanged;
    // Distance from the handle's centre to the grab point, kept for the length of a drag; zero
    // after a press on the track.
    Vector2 m_Offset;
};

template <>
struct EnumTraits<Slider::Direction> {
    // Pairs each direction with its text name; a new direction needs an entry and a larger count.
    static constexpr std::array<std::pair<const char*, Slider::Direction>, 4> names{
        {{"LeftToRight", Slider::Direction::LeftToRight}, {"RightToLeft", Slider::Direction::RightToLeft},
         {"BottomToTop", Slider::Direction::BottomToTop}, {"TopToBottom", Slider::Direction::TopToBottom}}};
};

}  // namespace engine
