/*
 * Moves a content rect under a view rect and keeps both rectangles cached in the view's local
 * space. Pointer and wheel handlers compute a new anchored position, ask CalculateOffset how far
 * it leaves an edge uncovered, and write it through SetContentAnchoredPosition. LateUpdate then
 * applies spring, inertia or clamping while no drag is running, measures velocity while one is,
 * and raises the change event. The cached bounds describe the content where it stands now, so
 * UpdateBounds has to run before they are read and again after the content moves.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {
namespace {

// These three helpers let one loop body serve both directions: axis 0 is x, any other value is y.
float MinOf(const Rect& r, int axis) { return axis == 0 ? r.xMin() : r.yMin(); }
float MaxOf(const Rect& r, int axis) { return axis == 0 ? r.xMax() : r.yMax(); }
float SizeOf(const Rect& r, int axis) { return axis == 0 ? r.width : r.height; }

}  // namespace

// Advances one time step and returns the new position. The caller must keep velocity between
// calls, since it carries the motion from one step to the next. From 0 towards 100 with smoothTime
// 0.1 and deltaTime 0.02, omega is 20 and e about 0.67, so a start at rest gives roughly 6.2 with
// velocity near 536.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // Keeps the division below finite when smoothTime is zero or negative.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // A polynomial approximation of exp(-x), the decay over this step.
    float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float originalTo = target;
    target = current - change;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * e;
    float output = target + (change + temp) * e;
    // True when the step went past the target, whichever side it started from. The result then
    // lands exactly on the target and the velocity becomes zero, so the spring does not oscillate.
    if ((originalTo - current > 0.0f) == (output > originalTo)) {
        output = originalTo;
        velocity = deltaTime > 0 ? (output - originalTo) / deltaTime : 0;
    }
    return output;
}

RectTransform* ScrollRect::content() const { return m_Content.GetAlive(); }
// Only the reference changes here; the cached bounds follow at the next UpdateBounds.
void ScrollRect::SetContent(RectTransform* r) { m_Content = WeakRef<RectTransform>(r); }
RectTransform* ScrollRect::viewport() const { return m_Viewport.GetAlive(); }
void ScrollRect::SetViewport(RectTransform* r) { m_Viewport = WeakRef<RectTransform>(r); }
// Can be null when no viewport is alive and the object's own transform is not a RectTransform, so
// callers check the result.
RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport()) return v;
    return dynamic_cast<RectTransform*>(&transform());
}

// Includes the content check, which is why handlers that pass this test use content() without
// testing it again.
bool ScrollRect::IsActive() const { return isActiveAndEnabled() && content() != nullptr; }

// Clearing the flag makes EnsureLayoutHasRebuilt force a canvas update if bounds are needed before
// the registered rebuild has run.
void ScrollRect::OnEnable() {
    CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(*this);
    m_HasRebuiltLayout = false;
}

void ScrollRect::OnDisable() {
    CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(*this);
    m_HasRebuiltLayout = false;
    // A drag cut off by disabling does not resume: OnDrag ignores events until OnBeginDrag sets
    // the flag again.
    m_Dragging = false;
    m_Velocity = {};
}

void ScrollRect::Rebuild(CanvasUpdate executing) {
    if (executing == CanvasUpdate::PostLayout) {
        UpdateBounds();
        // Takes the laid-out state as the baseline, so LateUpdate does not report the layout pass
        // itself as a scroll.
        UpdatePrevData();
        m_HasRebuiltLayout = true;
    }
}

void ScrollRect::EnsureLayoutHasRebuilt() {
    // The second test avoids starting a forced update from inside a layout rebuild that is already
    // running.
    if (!m_HasRebuiltLayout && !CanvasUpdateRegistry::IsRebuildingLayout()) Canvas::ForceUpdateCanvases();
}

// Refreshes both cached rectangles. Without a view or content the content bounds become empty, and
// the size comparisons elsewhere then find nothing to scroll.
void ScrollRect::UpdateBounds() {
    RectTransform* view = viewRect();
    RectTransform* c = content();
    m_ViewBounds = view ? view->rect() : Rect{};
    if (!c || !view) {
        m_ContentBounds = {};
        return;
    }
    // The content's corners in the view's space.
    Vector3 corners[4];
    c->GetWorldCorners(corners);
    // Starts inverted so the first corner replaces both extremes. The result is an axis-aligned
    // box, which also covers rotated or scaled content.
    Vector2 mn{1e30f, 1e30f}, mx{-1e30f, -1e30f};
    for (Vector3 w : corners) {
        Vector3 l = view->InverseTransformPoint(w);
        mn = {std::min(mn.x, l.x), std::min(mn.y, l.y)};
        mx = {std::max(mx.x, l.x), std::max(mx.y, l.y)};
    }
    Rect bounds = Rect::MinMax(mn.x, mn.y, mx.x, mx.y);
    // Content smaller than the view behaves as if it filled it, placed by its pivot.
    Vector2 pivot = c->pivot();
    for (int axis = 0; axis < 2; ++axis) {
        float excess = SizeOf(m_ViewBounds, axis) - SizeOf(bounds, axis);
        if (excess > 0) {
            // Growing the box around this centre keeps the content's pivot side in place. With a
            // view of -50..50 and content of -50..-10 at pivot 0, excess is 60 and the centre
            // moves from -30 to 0, giving -50..50: the left edge stays and the right one grows.
            float centre = (MinOf(bounds, axis) + MaxOf(bounds, axis)) * 0.5f - excess * (AxisOf(pivot, axis) - 0.5f);
            float size = SizeOf(m_ViewBounds, axis);
            if (axis == 0) {
                bounds.x = centre - size * 0.5f;
                bounds.width = size;
            } else {
                bounds.y = centre - size * 0.5f;
                bounds.height = size;
            }
        }
    }
    m_ContentBounds = bounds;
}

// Returns the correction to add after moving the content by delta, or zero on an axis that is
// disabled or has no gap. With a view of 0..100 and content of 0..300, a delta of 20 would leave a
// gap of 20 at the left, so x becomes -20. UpdateBounds makes the content at least as large as the
// view, so a gap opens on one side at a time.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset{};
    if (m_MovementType == MovementType::Unrestricted) return offset;
    if (m_Horizontal) {
        float mn = m_ContentBounds.xMin() + delta.x, mx = m_ContentBounds.xMax() + delta.x;
        float maxOffset = m_ViewBounds.xMax() - mx;
        float minOffset = m_ViewBounds.xMin() - mn;
        // The small tolerance keeps float noise at the edge from counting as a gap and waking the
        // spring.
        if (minOffset < -0.001f) offset.x = minOffset;
        else if (maxOffset > 0.001f) offset.x = maxOffset;
    }
    if (m_Vertical) {
        float mn = m_ContentBounds.yMin() + delta.y, mx = m_ContentBounds.yMax() + delta.y;
        float maxOffset = m_ViewBounds.yMax() - mx;
        float minOffset = m_ViewBounds.yMin() - mn;
        if (maxOffset > 0.001f) offset.y = maxOffset;
        else if (minOffset < -0.001f) offset.y = minOffset;
    }
    return offset;
}

// Turns a pull past the edge into a smaller visible stretch that approaches viewSize but does not
// reach it. A pull of 100 on a view of 100 gives (1 - 1 / 1.55) * 100, about 35.5. The sign of the
// pull is kept, and an empty view yields 0 rather than dividing by zero.
float ScrollRect::RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    float sign = overStretching < 0 ? -1.0f : 1.0f;
    return (1 - (1 / ((std::fabs(overStretching) * 0.55f / viewSize) + 1))) * viewSize * sign;
}

// Disabled axes keep their current coordinate, so callers may pass a full position without
// checking the flags. Bounds are recomputed only after a real move.
void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content();
    if (!c) return;
    Vector2 cur = c->anchoredPosition();
    if (!m_Horizontal) position.x = cur.x;
    if (!m_Vertical) position.y = cur.y;
    if (position != cur) {
        c->SetAnchoredPosition(position);
        UpdateBounds();
    }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    // Pressing on coasting content stops it at once, before any drag begins.
    m_Velocity = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left || !IsActive()) return;
    UpdateBounds();
    m_PointerStartLocalCursor = {};
    if (RectTransform* view = viewRect())
        RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, eventData.position, eventData.pressEventCamera(),
                                                                 m_PointerStartLocalCursor);
    // OnDrag works from this start position and start cursor rather than from frame-to-frame
    // steps, so the rubber reduction is not applied on top of itself.
    m_ContentStartPosition = content()->anchoredPosition();
    m_Dragging = true;
}

// Velocity is left as LateUpdate last measured it, which is what carries the content on after
// release. Activity is not checked, so the flag clears even if the content has gone.
void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    m_Dragging = false;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!m_Dragging || eventData.button != PointerEventData::InputButton::Left || !IsActive()) return;
    RectTransform* view = viewRect();
    Vector2 localCursor;
    if (!view || !RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, eventData.position,
                                                                          eventData.pressEventCamera(), localCursor))
        return;
    UpdateBounds();
    Vector2 position = m_ContentStartPosition + (localCursor - m_PointerStartLocalCursor);
    // The cached bounds belong to the current position, so the proposed position is passed as a
    // difference from it.
    Vector2 offset = CalculateOffset(position - content()->anchoredPosition());
    // This puts the content exactly on the edge, which is the final answer for Clamped. Elastic
    // then gives back part of the overshoot: offset points back inside, so subtracting its rubber
    // value moves outwards again.
    position += offset;
    if (m_MovementType == MovementType::Elastic) {
        // Past the edge the content follows the pointer less and less.
        if (offset.x != 0) position.x -= RubberDelta(offset.x, m_ViewBounds.width);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, m_ViewBounds.height);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (!IsActive()) return;
    // A wheel event can arrive before the first rebuild, when the content size may not be laid out
    // yet.
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    Vector2 delta = eventData.scrollDelta;
    if (m_Vertical && !m_Horizontal) {
        // With one axis enabled, the stronger wheel component drives it. On a vertical view a
        // delta of (3, -1) scrolls by 3, so a sideways wheel still works.
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (m_Horizontal && !m_Vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    Vector2 position = content()->anchoredPosition() + delta * m_ScrollSensitivity;
    // Elastic content may be scrolled past the edge here; LateUpdate pulls it back.
    if (m_MovementType == MovementType::Clamped) position += CalculateOffset(position - content()->anchoredPosition());
    SetContentAnchoredPosition(position);
    UpdateBounds();
}

// Order matters: bounds first, then motion, then velocity measured against the previous position,
// and only then the comparison that replaces that previous state.
void ScrollRect::LateUpdate() {
    RectTransform* c = content();
    if (!c) return;
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    float dt = Time::unscaledDeltaTime();
    // A zero delta asks how far the content is out of place right now.
    Vector2 offset = CalculateOffset({});
    if (!m_Dragging && (offset != Vector2{} || m_Velocity != Vector2{}) && dt > 0) {
        Vector2 position = c->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (m_MovementType == MovementType::Elastic && AxisOf(offset, axis) != 0) {
                // Spring back onto the edge.
                float speed = AxisOf(m_Velocity, axis);
                AxisOf(position, axis) = SmoothDamp(AxisOf(c->anchoredPosition(), axis), AxisOf(c->anchoredPosition(), axis) + AxisOf(offset, axis),
                                                speed, m_Elasticity, dt);
                if (std::fabs(speed) < 1) speed = 0;
                // Speeds under one unit per second are dropped so the motion ends instead of
                // creeping on.
                AxisOf(m_Velocity, axis) = speed;
            } else if (m_Inertia) {
                // Raising the rate to dt makes the slowdown independent of frame rate. At 0.135
                // and a dt of 0.5 the factor is about 0.37, so a speed of 100 falls to about 37
                // and moves the content by about 18.
                AxisOf(m_Velocity, axis) *= std::pow(m_DecelerationRate, dt);
                if (std::fabs(AxisOf(m_Velocity, axis)) < 1) AxisOf(m_Velocity, axis) = 0;
                AxisOf(position, axis) += AxisOf(m_Velocity, axis) * dt;
            } else {
                AxisOf(m_Velocity, axis) = 0;
            }
        }
        // Inertia may have carried the content past an edge in this step, so the new position is
        // corrected before it is written.
        if (m_MovementType == MovementType::Clamped) position += CalculateOffset(position - c->anchoredPosition());
        SetContentAnchoredPosition(position);
    }
    if (m_Dragging && m_Inertia && dt > 0) {
        Vector2 newVelocity = (c->anchoredPosition() - m_PrevPosition) / dt;
        // Blends towards the measured speed, by 0.2 at a dt of 0.02, which smooths uneven pointer
        // input. Holding still during a drag measures zero and so bleeds the speed away before
        // release.
        m_Velocity = Vector2::Lerp(m_Velocity, newVelocity, std::min(1.0f, dt * 10));
    }
    if (!(m_ViewBounds == m_PrevViewBounds) || !(m_ContentBounds == m_PrevContentBounds) || c->anchoredPosition() != m_PrevPosition) {
        // Listeners run before the baseline is stored, so a content move made inside a listener is
        // absorbed and does not raise another event next frame.
        m_OnValueChanged.Invoke(normalizedPosition());
        UpdatePrevData();
    }
}

void ScrollRect::UpdatePrevData() {
    if (RectTransform* c = content()) m_PrevPosition = c->anchoredPosition();
    m_PrevViewBounds = m_ViewBounds;
    m_PrevContentBounds = m_ContentBounds;
}

// For a view of 0..100 and content of -50..250, hidden is 200 and the result 50 / 200 = 0.25. It
// is not clamped, so stretched content reads below 0 or above 1.
float ScrollRect::horizontalNormalizedPosition() {
    UpdateBounds();
    float hidden = m_ContentBounds.width - m_ViewBounds.width;
    // With nothing hidden there is no range to divide by, so the answer is one end or the other.
    if (hidden <= 0.0001f) return m_ViewBounds.xMin() > m_ContentBounds.xMin() ? 1.0f : 0.0f;
    return (m_ViewBounds.xMin() - m_ContentBounds.xMin()) / hidden;
}

float ScrollRect::verticalNormalizedPosition() {
    UpdateBounds();
    float hidden = m_ContentBounds.height - m_ViewBounds.height;
    if (hidden <= 0.0001f) return m_ViewBounds.yMin() > m_ContentBounds.yMin() ? 1.0f : 0.0f;
    return (m_ViewBounds.yMin() - m_ContentBounds.yMin()) / hidden;
}

Vector2 ScrollRect::normalizedPosition() { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }

void ScrollRect::SetNormalizedPosition(Vector2 p) {
    // Each call reads the anchored position afresh, so the y step keeps the x result. Both go
    // through the virtual overload, which a derived view can replace.
    SetNormalizedPosition(p.x, 0);
    SetNormalizedPosition(p.y, 1);
}

// Finds where the content's minimum edge must lie and shifts the anchored position by the
// difference. For a view of 0..100, content of -50..250 and value 0.5, contentMin is -100, so the
// content moves by -50. The value is not clamped, and the axis flags are not consulted.
void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* c = content();
    if (!c) return;
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    float hidden = SizeOf(m_ContentBounds, axis) - SizeOf(m_ViewBounds, axis);
    float contentMin = MinOf(m_ViewBounds, axis) - value * hidden;
    Vector2 anchored = c->anchoredPosition();
    float target = AxisOf(anchored, axis) + contentMin - MinOf(m_ContentBounds, axis);
    if (std::fabs(AxisOf(anchored, axis) - target) > 0.01f) {
        AxisOf(anchored, axis) = target;
        c->SetAnchoredPosition(anchored);
        // Stops leftover inertia on this axis from carrying the content away from the requested
        // place; the other axis keeps its speed.
        AxisOf(m_Velocity, axis) = 0;
        UpdateBounds();
    }
}

// Registers the settings, references and event; drag state, velocity and cached bounds are runtime
// data and stay out.
void ScrollRect::describe(TypeBuilder<ScrollRect>& b) {
    b.Name("ScrollRect");
    b.Field("m_Content", &ScrollRect::m_Content);
    b.Field("m_Viewport", &ScrollRect::m_Viewport);
    b.Field("m_Horizontal", &ScrollRect::m_Horizontal);
    b.Field("m_Vertical", &ScrollRect::m_Vertical);
    b.Field("m_MovementType", &ScrollRect::m_MovementType);
    b.Field("m_Elasticity", &ScrollRect::m_Elasticity);
    b.Field("m_Inertia", &ScrollRect::m_Inertia);
    b.Field("m_DecelerationRate", &ScrollRect::m_DecelerationRate);
    b.Field("m_ScrollSensitivity", &ScrollRect::m_ScrollSensitivity);
    b.Field("m_OnValueChanged", &ScrollRect::m_OnValueChanged);
}

}  // namespace engine
