#pragma once
#include "engine/math/Rect.h"
#include "engine/object/Transform.h"

namespace engine {

// A transform that places a rectangle inside its parent's rectangle (UI layout).
// The anchored position is the pivot's offset from the anchor reference point.
class RectTransform : public Transform {
public:
    const char* TypeName() const override { return "RectTransform"; }

    Vector2 anchorMin() const { return m_AnchorMin; }
    Vector2 anchorMax() const { return m_AnchorMax; }
    Vector2 pivot() const { return m_Pivot; }
    Vector2 sizeDelta() const { return m_SizeDelta; }
    Vector2 anchoredPosition() const { return m_AnchoredPosition; }
    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetPivot(Vector2 v);
    void SetSizeDelta(Vector2 v);
    void SetAnchoredPosition(Vector2 v);

    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);

    // The rectangle in local space (relative to the pivot).
    Rect rect() const;
    void SetSizeWithCurrentAnchors(bool horizontal, float size);

    // The parent's rectangle size; a root rect uses its own size delta.
    Vector2 ParentSize() const;
    // Recomputes the local position from anchors and anchored position (after the parent changed).
    void ApplyLayout();
    // World-space corners: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vector3 out[4]) const;

protected:
    void OnParentChanged(bool worldPositionStays) override;
    void OnLocalPositionAssigned() override;

private:
    Vector2 AnchorReference() const;  // in the parent's local space

    Vector2 m_AnchorMin{0.5f, 0.5f};
    Vector2 m_AnchorMax{0.5f, 0.5f};
    Vector2 m_Pivot{0.5f, 0.5f};
    Vector2 m_SizeDelta{100, 100};
    Vector2 m_AnchoredPosition{};
    bool m_InLayout = false;
};

}  // namespace engine
