/*
 * Places a rectangle inside its parent's rectangle. Anchors, pivot, size delta and anchored
 * position are the stored inputs; rect() derives the size from them, and ApplyLayout derives the
 * local position and then lays out the child rects. The setters store a value and run that pass
 * again. A direct write to the local position goes the other way and updates the anchored
 * position.
 */
#include "engine/object/RectTransform.h"

#include "engine/object/GameObject.h"

namespace engine {
namespace {

void LayoutChildren(Transform& t) {
    for (int i = 0; i < t.childCount(); ++i)
        if (auto* rt = dynamic_cast<RectTransform*>(t.GetChild(i))) rt->ApplyLayout();
}

}  // namespace

Vector2 RectTransform::ParentSize() const {
    if (auto* p = dynamic_cast<RectTransform*>(parent())) return p->rect().size();
    return {0, 0};
}

Vector2 RectTransform::AnchorReference() const {
    auto* p = dynamic_cast<RectTransform*>(parent());
    if (!p) return {0, 0};
    Rect pr = p->rect();
    Vector2 anchor{m_AnchorMin.x + (m_AnchorMax.x - m_AnchorMin.x) * m_Pivot.x,
                   m_AnchorMin.y + (m_AnchorMax.y - m_AnchorMin.y) * m_Pivot.y};
    return {pr.x + pr.width * anchor.x, pr.y + pr.height * anchor.y};
}

Rect RectTransform::rect() const {
    Vector2 ps = ParentSize();
    // With a parent 200 wide, anchors at 0 and 1 and a size delta of -20, the width is 180; a
    // pivot of 0.5 then puts x at -90.
    Vector2 size{ps.x * (m_AnchorMax.x - m_AnchorMin.x) + m_SizeDelta.x,
                 ps.y * (m_AnchorMax.y - m_AnchorMin.y) + m_SizeDelta.y};
    return {-m_Pivot.x * size.x, -m_Pivot.y * size.y, size.x, size.y};
}

void RectTransform::ApplyLayout() {
    Vector2 ref = AnchorReference();
    Vector3 lp = localPosition();
    // SetLocalPosition calls OnLocalPositionAssigned, which would recompute the anchored position
    // from the value just derived from it; the flag stops that.
    m_InLayout = true;
    SetLocalPosition({ref.x + m_AnchoredPosition.x, ref.y + m_AnchoredPosition.y, lp.z});
    m_InLayout = false;
    LayoutChildren(*this);
}

void RectTransform::OnLocalPositionAssigned() {
    if (m_InLayout) return;
    Vector3 lp = localPosition();
    m_AnchoredPosition = Vector2{lp.x, lp.y} - AnchorReference();
}

void RectTransform::OnParentChanged(bool worldPositionStays) {
    if (worldPositionStays) {
        // SetParent wrote the local position directly, so the anchored position is caught up here.
        // The children follow because the new parent can change this rect's size.
        OnLocalPositionAssigned();
        LayoutChildren(*this);
    } else {
        ApplyLayout();
    }
}

void RectTransform::SetAnchorMin(Vector2 v) { m_AnchorMin = v; ApplyLayout(); }
void RectTransform::SetAnchorMax(Vector2 v) { m_AnchorMax = v; ApplyLayout(); }
void RectTransform::SetPivot(Vector2 v) { m_Pivot = v; ApplyLayout(); }
void RectTransform::SetSizeDelta(Vector2 v) { m_SizeDelta = v; ApplyLayout(); }
void RectTransform::SetAnchoredPosition(Vector2 v) { m_AnchoredPosition = v; ApplyLayout(); }

Vector2 RectTransform::offsetMin() const {
    return m_AnchoredPosition - Vector2::Scale(m_SizeDelta, m_Pivot);
}

Vector2 RectTransform::offsetMax() const {
    return m_AnchoredPosition + Vector2::Scale(m_SizeDelta, Vector2{1, 1} - m_Pivot);
}

void RectTransform::SetOffsetMin(Vector2 v) {
    // Keep offsetMax: the rect's lower-left corner moves.
    Vector2 oldMin = offsetMin();
    Vector2 d = v - oldMin;
    m_SizeDelta = m_SizeDelta - d;
    // With size 100, pivot 0.5 and position 0, the edges are -50 and 50. Moving the minimum to -30
    // gives size 80 and position 10, so the maximum stays 50.
    m_AnchoredPosition = m_AnchoredPosition + Vector2::Scale(d, Vector2{1, 1} - m_Pivot);
    ApplyLayout();
}

void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 oldMax = offsetMax();
    Vector2 d = v - oldMax;
    m_SizeDelta = m_SizeDelta + d;
    m_AnchoredPosition = m_AnchoredPosition + Vector2::Scale(d, m_Pivot);
    ApplyLayout();
}

void RectTransform::SetSizeWithCurrentAnchors(bool horizontal, float size) {
    Vector2 ps = ParentSize();
    // Solves rect() for the size delta: a width of 150 across a fully anchored 200 parent stores
    // -50.
    if (horizontal) m_SizeDelta.x = size - ps.x * (m_AnchorMax.x - m_AnchorMin.x);
    else m_SizeDelta.y = size - ps.y * (m_AnchorMax.y - m_AnchorMin.y);
    ApplyLayout();
}

void RectTransform::GetWorldCorners(Vector3 out[4]) const {
    Rect r = rect();
    Matrix4x4 m = localToWorldMatrix();
    out[0] = m.MultiplyPoint({r.xMin(), r.yMin(), 0});
    out[1] = m.MultiplyPoint({r.xMin(), r.yMax(), 0});
    out[2] = m.MultiplyPoint({r.xMax(), r.yMax(), 0});
    out[3] = m.MultiplyPoint({r.xMax(), r.yMin(), 0});
}

}  // namespace engine
