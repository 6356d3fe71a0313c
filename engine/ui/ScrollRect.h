#pragma once
// A scroll view: its content rect moves inside a viewport, dragged by the pointer, carried on
// by inertia after the drag, and pulled back elastically (or clamped) when it goes past the
// viewport's edges. The drag steps and the per-frame step are virtual: a derived view (a paged
// one) overrides them and calls these.
#include "engine/events/EventHandlers.h"
#include "engine/math/Rect.h"
#include "engine/object/Behaviour.h"
#include "engine/reflect/JsonCodec.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/UiInterfaces.h"

namespace engine {

class RectTransform;

class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler,
                   public ICanvasElement {
public:
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

    const char* TypeName() const override { return "ScrollRect"; }

    RectTransform* content() const;
    void SetContent(RectTransform* r);
    // The visible area; the scroll view's own rect when unset.
    RectTransform* viewport() const;
    void SetViewport(RectTransform* r);
    RectTransform* viewRect() const;
    bool horizontal() const { return m_Horizontal; }
    void SetHorizontal(bool on) { m_Horizontal = on; }
    bool vertical() const { return m_Vertical; }
    void SetVertical(bool on) { m_Vertical = on; }
    MovementType movementType() const { return m_MovementType; }
    void SetMovementType(MovementType m) { m_MovementType = m; }
    float elasticity() const { return m_Elasticity; }
    void SetElasticity(float e) { m_Elasticity = e; }
    bool inertia() const { return m_Inertia; }
    void SetInertia(bool on) { m_Inertia = on; }
    // Fraction of the speed kept after one second.
    float decelerationRate() const { return m_DecelerationRate; }
    void SetDecelerationRate(float r) { m_DecelerationRate = r; }
    float scrollSensitivity() const { return m_ScrollSensitivity; }
    void SetScrollSensitivity(float s) { m_ScrollSensitivity = s; }

    Vector2 velocity() const { return m_Velocity; }
    void SetVelocity(Vector2 v) { m_Velocity = v; }
    void StopMovement() { m_Velocity = {}; }
    bool dragging() const { return m_Dragging; }

    // 0..1 on each axis: 0 shows the content's left (bottom) edge, 1 its right (top) edge.
    Vector2 normalizedPosition();
    void SetNormalizedPosition(Vector2 p);
    float horizontalNormalizedPosition();
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedPosition(v, 0); }
    float verticalNormalizedPosition();
    void SetVerticalNormalizedPosition(float v) { SetNormalizedPosition(v, 1); }

    UiEvent<Vector2>& onValueChanged() { return m_OnValueChanged; }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;
    void Rebuild(CanvasUpdate executing) override;

    static void describe(TypeBuilder<ScrollRect>& b);

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Inertia, elasticity and the value-changed event, after every update.
    void LateUpdate() override;

    bool IsActive() const;
    void UpdateBounds();
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    virtual void SetNormalizedPosition(float value, int axis);
    void EnsureLayoutHasRebuilt();
    void UpdatePrevData();
    static float RubberDelta(float overStretching, float viewSize);

    Vector2 m_PointerStartLocalCursor;
    Vector2 m_ContentStartPosition;
    Rect m_ViewBounds{};
    Rect m_ContentBounds{};
    Vector2 m_Velocity;
    bool m_Dragging = false;
    Vector2 m_PrevPosition;
    Rect m_PrevContentBounds{};
    Rect m_PrevViewBounds{};
    bool m_HasRebuiltLayout = false;

    WeakRef<RectTransform> m_Content;
    WeakRef<RectTransform> m_Viewport;
    bool m_Horizontal = true;
    bool m_Vertical = true;
    MovementType m_MovementType = MovementType::Elastic;
    float m_Elasticity = 0.1f;
    bool m_Inertia = true;
    float m_DecelerationRate = 0.135f;
    float m_ScrollSensitivity = 1;
    UiEvent<Vector2> m_OnValueChanged;
};

template <>
struct EnumTraits<ScrollRect::MovementType> {
    static constexpr std::array<std::pair<const char*, ScrollRect::MovementType>, 3> names{
        {{"Unrestricted", ScrollRect::MovementType::Unrestricted}, {"Elastic", ScrollRect::MovementType::Elastic},
         {"Clamped", ScrollRect::MovementType::Clamped}}};
};

// Unity-style critically damped spring towards `target`.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

}  // namespace engine
