/*
 * Measures children, places them in a row or column, and can size a rect to its own content.
 * Measuring adds the children's minimum, preferred and flexible sizes into totals per axis, and a
 * group reports those totals as its own sizes, so groups can be nested. Placing compares the
 * rect's real size with the same totals to decide how far children shrink or grow, so it relies on
 * measuring having run first. Axis 0 is horizontal and 1 is vertical. The setters move nothing
 * themselves; they mark the layout for rebuild.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/CanvasUpdateRegistry.h"

namespace engine {
namespace {

float Axis(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }

enum class Kind { Min, Preferred, Flexible };

// The value from the object's layout elements: the highest priority wins, then the largest;
// negative values mean "not set".
float LayoutProperty(RectTransform& rect, int axis, Kind kind, float fallback) {
    GameObject& go = rect.gameObject();
    float value = fallback;
    int priority = INT_MIN;
    for (int i = 0; i < go.ComponentCount(); ++i) {
        Component* c = go.ComponentAt(i);
        if (!c->isActiveAndEnabled()) continue;
        auto* e = dynamic_cast<ILayoutElement*>(c);
        if (!e) continue;
        float v = 0;
        switch (kind) {
            case Kind::Min: v = axis == 0 ? e->minWidth() : e->minHeight(); break;
            case Kind::Preferred: v = axis == 0 ? e->preferredWidth() : e->preferredHeight(); break;
            case Kind::Flexible: v = axis == 0 ? e->flexibleWidth() : e->flexibleHeight(); break;
        }
        // Skipped before priorities are compared, so an unset value in a high-priority element
        // doesn't hide a lower one: priority 1 with -1 and priority 0 with 30 give 30.
        if (v < 0) continue;
        int p = e->layoutPriority();
        if (p > priority) {
            priority = p;
            value = v;
        } else if (p == priority && v > value) {
            value = v;
        }
    }
    return value;
}

// Does nothing on an object whose transform is not a RectTransform, as there is no rect to lay
// out.
void MarkDirty(Component& c) {
    if (auto* rt = dynamic_cast<RectTransform*>(&c.transform())) LayoutRebuilder::MarkLayoutForRebuild(*rt);
}

// Pins the child to the parent's left (axis 0) or top (axis 1) edge at `pos`, `size` long.
void SetChildAlongAxis(RectTransform& rect, int axis, float pos, float size) {
    Vector2 amin = rect.anchorMin(), amax = rect.anchorMax(), sd = rect.sizeDelta(), ap = rect.anchoredPosition();
    Vector2 pivot = rect.pivot();
    if (axis == 0) {
        // With both anchors on one edge, sizeDelta is the real length whatever the parent's size.
        // The position is that of the pivot: pos 10, size 40 and pivot 0.5 give 30.
        amin.x = amax.x = 0;
        sd.x = size;
        ap.x = pos + size * pivot.x;
    } else {
        amin.y = amax.y = 1;
        sd.y = size;
        // y grows upwards, so the distance down from the top is negated, and 1 - pivot.y is the
        // share of the child above its pivot: pos 10, size 40 and pivot 0.25 give -40.
        ap.y = -(pos + size * (1 - pivot.y));
    }
    rect.SetAnchorMin(amin);
    rect.SetAnchorMax(amax);
    rect.SetSizeDelta(sd);
    rect.SetAnchoredPosition(ap);
}

}  // namespace

float LayoutUtility::GetMinSize(RectTransform& rect, int axis) { return LayoutProperty(rect, axis, Kind::Min, 0); }
// Never below the minimum: min 50 with preferred 30 gives 50.
float LayoutUtility::GetPreferredSize(RectTransform& rect, int axis) {
    return std::max(GetMinSize(rect, axis), LayoutProperty(rect, axis, Kind::Preferred, 0));
}
float LayoutUtility::GetFlexibleSize(RectTransform& rect, int axis) { return LayoutProperty(rect, axis, Kind::Flexible, 0); }

void LayoutElement::Dirty() { MarkDirty(*this); }
void LayoutElement::SetIgnoreLayout(bool on) {
    m_IgnoreLayout = on;
    Dirty();
}
void LayoutElement::SetPreferredSize(float w, float h) {
    m_PreferredWidth = w;
    m_PreferredHeight = h;
    Dirty();
}
void LayoutElement::describe(TypeBuilder<LayoutElement>& b) {
    b.Name("LayoutElement");
    b.Field("m_IgnoreLayout", &LayoutElement::m_IgnoreLayout);
    b.Field("m_MinWidth", &LayoutElement::m_MinWidth).Field("m_MinHeight", &LayoutElement::m_MinHeight);
    b.Field("m_PreferredWidth", &LayoutElement::m_PreferredWidth).Field("m_PreferredHeight", &LayoutElement::m_PreferredHeight);
    b.Field("m_FlexibleWidth", &LayoutElement::m_FlexibleWidth).Field("m_FlexibleHeight", &LayoutElement::m_FlexibleHeight);
}

void HorizontalOrVerticalLayoutGroup::SetDirty() { MarkDirty(*this); }
void HorizontalOrVerticalLayoutGroup::SetSpacing(float s) {
    m_Spacing = s;
    SetDirty();
}
void HorizontalOrVerticalLayoutGroup::SetChildAlignment(TextAnchor a) {
    m_ChildAlignment = a;
    SetDirty();
}
void HorizontalOrVerticalLayoutGroup::SetChildControl(bool width, bool height) {
    m_ChildControlWidth = width;
    m_ChildControlHeight = height;
    SetDirty();
}
void HorizontalOrVerticalLayoutGroup::SetChildForceExpand(bool width, bool height) {
    m_ChildForceExpandWidth = width;
    m_ChildForceExpandHeight = height;
    SetDirty();
}

// Keeps child order, which becomes the order along the row or column. An ignoreLayout element
// leaves its object out only while that element is enabled.
void HorizontalOrVerticalLayoutGroup::CollectChildren() {
    m_Children.clear();
    Transform& t = transform();
    for (int i = 0; i < t.childCount(); ++i) {
        auto* rt = dynamic_cast<RectTransform*>(t.GetChild(i));
        if (!rt || rt->gameObject().IsDestroyed() || !rt->gameObject().activeInHierarchy()) continue;
        if (auto* le = rt->gameObject().GetComponent<LayoutElement>(); le && le->isActiveAndEnabled() && le->ignoreLayout())
            continue;
        m_Children.emplace_back(rt);
    }
}

float HorizontalOrVerticalLayoutGroup::SizeOf(int axis) const {
    auto* rt = dynamic_cast<RectTransform*>(&transform());
    return rt ? Axis(rt->rect().size(), axis) : 0;
}

void HorizontalOrVerticalLayoutGroup::ChildSizes(RectTransform& child, int axis, float& min, float& preferred,
                                                 float& flexible) const {
    bool control = axis == 0 ? m_ChildControlWidth : m_ChildControlHeight;
    bool expand = axis == 0 ? m_ChildForceExpandWidth : m_ChildForceExpandHeight;
    if (!control) {
        // An uncontrolled child keeps its own length, so minimum and preferred are equal and it
        // has nothing to shrink.
        min = preferred = Axis(child.sizeDelta(), axis);
        flexible = 0;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // Applies to uncontrolled children too: the slot grows while the child keeps its size and is
    // aligned inside it.
    if (expand) flexible = std::max(flexible, 1.0f);
}

// Collects the list that the vertical measurement reuses, so this must run before
// CalculateLayoutInputVertical.
void HorizontalOrVerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    CollectChildren();
    CalcAlongAxis(0);
}
void HorizontalOrVerticalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1); }

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis) {
    float padding = static_cast<float>(axis == 0 ? m_Padding.horizontal() : m_Padding.vertical());
    float totalMin = padding, totalPreferred = padding, totalFlexible = 0;
    // True for the axis at right angles to the flow: a vertical group's width or a horizontal
    // group's height.
    bool across = m_IsVertical != (axis == 1);
    int count = 0;
    for (auto& ref : m_Children) {
        RectTransform* child = ref.GetAlive();
        if (!child) continue;
        ++count;
        float mn, pr, fl;
        ChildSizes(*child, axis, mn, pr, fl);
        // Across the flow the largest child decides, not the sum. Totals start at the padding, so
        // an empty group measures just that.
        if (across) {
            totalMin = std::max(mn + padding, totalMin);
            totalPreferred = std::max(pr + padding, totalPreferred);
            totalFlexible = std::max(fl, totalFlexible);
        } else {
            totalMin += mn + m_Spacing;
            totalPreferred += pr + m_Spacing;
            totalFlexible += fl;
        }
    }
    // The loop added a gap after every child, one too many. Preferred 30 and 50, spacing 10 and
    // padding 10 in all: 10 + 40 + 60 - 10 = 100.
    if (!across && count > 0) {
        totalMin -= m_Spacing;
        totalPreferred -= m_Spacing;
    }
    m_TotalMin[axis] = totalMin;
    m_TotalPreferred[axis] = std::max(totalMin, totalPreferred);
    m_TotalFlexible[axis] = totalFlexible;
}

// Reads the anchor as row * 3 + column and returns 0, 0.5 or 1. Value 5 is row 1, column 2: 1
// horizontally, 0.5 vertically.
float HorizontalOrVerticalLayoutGroup::AlignmentOnAxis(int axis) const {
    int a = static_cast<int>(m_ChildAlignment);
    return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

// Size 100, padding 10 on each side, content 50 and centred: the surplus is 30 and the offset 10 +
// 15 = 25. Content larger than the inner space makes the surplus negative, so when centred it
// sticks out equally on both sides.
float HorizontalOrVerticalLayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding) const {
    float padding = static_cast<float>(axis == 0 ? m_Padding.horizontal() : m_Padding.vertical());
    float surplus = SizeOf(axis) - (requiredSpaceWithoutPadding + padding);
    return static_cast<float>(axis == 0 ? m_Padding.left : m_Padding.top) + surplus * AlignmentOnAxis(axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis) {
    // The vertical pass works from the list collected here, so it must come second.
    if (axis == 0) CollectChildren();
    float size = SizeOf(axis);
    bool control = axis == 0 ? m_ChildControlWidth : m_ChildControlHeight;
    bool across = m_IsVertical != (axis == 1);
    float padding = static_cast<float>(axis == 0 ? m_Padding.horizontal() : m_Padding.vertical());
    float align = AlignmentOnAxis(axis);
    if (across) {
        float inner = size - padding;
        for (auto& ref : m_Children) {
            RectTransform* child = ref.GetAlive();
            if (!child) continue;
            float mn, pr, fl;
            ChildSizes(*child, axis, mn, pr, fl);
            // The slot fills the inner space up to a cap: the whole size if flexible, else the
            // preferred size. With size 100, inner 80, min 20 and preferred 50 it is 80 when
            // flexible and 50 when not. The inner max keeps the upper bound from falling below the
            // lower, which std::clamp requires.
            float required = std::clamp(inner, mn, std::max(mn, fl > 0 ? size : pr));
            float start = StartOffset(axis, required);
            if (control) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                float own = Axis(child->sizeDelta(), axis);
                SetChildAlongAxis(*child, axis, start + (required - own) * align, own);
            }
        }
        return;
    }
    float pos = static_cast<float>(axis == 0 ? m_Padding.left : m_Padding.top);
    float flexMultiplier = 0;
    float surplus = size - m_TotalPreferred[axis];
    // Space beyond the preferred total is shared by flexible weight: size 200, preferred 140 and
    // weights adding up to 3 give 20 per unit, so a child of weight 2 gains 40. With no weights
    // the whole run is shifted by the alignment instead. StartOffset adds the padding itself, so
    // it is subtracted from the total first.
    if (surplus > 0) {
        if (m_TotalFlexible[axis] == 0) pos = StartOffset(axis, m_TotalPreferred[axis] - padding);
        else flexMultiplier = surplus / m_TotalFlexible[axis];
    }
    float lerp = 0;
    // Between the two totals every child gives up the same fraction: size 100 with totals 60 and
    // 140 gives 0.5, so a child with min 20 and preferred 60 gets 40. Below the minimum total the
    // factor stays 0 and the children overflow. Equal totals would divide by zero.
    if (m_TotalMin[axis] != m_TotalPreferred[axis])
        lerp = std::clamp((size - m_TotalMin[axis]) / (m_TotalPreferred[axis] - m_TotalMin[axis]), 0.0f, 1.0f);
    for (auto& ref : m_Children) {
        RectTransform* child = ref.GetAlive();
        if (!child) continue;
        float mn, pr, fl;
        ChildSizes(*child, axis, mn, pr, fl);
        float childSize = mn + (pr - mn) * lerp + fl * flexMultiplier;
        if (control) {
            SetChildAlongAxis(*child, axis, pos, childSize);
        } else {
            float own = Axis(child->sizeDelta(), axis);
            SetChildAlongAxis(*child, axis, pos + (childSize - own) * align, own);
        }
        // Advances by the slot, not by the length an uncontrolled child keeps.
        pos += childSize + m_Spacing;
    }
}

// Registers no type name: the concrete groups add theirs and give this class as base. The
// direction comes from their constructors, and layout rebuilds the child list and totals.
void HorizontalOrVerticalLayoutGroup::describe(TypeBuilder<HorizontalOrVerticalLayoutGroup>& b) {
    b.Field("m_Padding", &HorizontalOrVerticalLayoutGroup::m_Padding);
    b.Field("m_Spacing", &HorizontalOrVerticalLayoutGroup::m_Spacing);
    b.Field("m_ChildAlignment", &HorizontalOrVerticalLayoutGroup::m_ChildAlignment);
    b.Field("m_ChildControlWidth", &HorizontalOrVerticalLayoutGroup::m_ChildControlWidth);
    b.Field("m_ChildControlHeight", &HorizontalOrVerticalLayoutGroup::m_ChildControlHeight);
    b.Field("m_ChildForceExpandWidth", &HorizontalOrVerticalLayoutGroup::m_ChildForceExpandWidth);
    b.Field("m_ChildForceExpandHeight", &HorizontalOrVerticalLayoutGroup::m_ChildForceExpandHeight);
}

void ContentSizeFitter::OnEnable() { MarkDirty(*this); }

void ContentSizeFitter::SetFit(FitMode horizontal, FitMode vertical) {
    m_HorizontalFit = horizontal;
    m_VerticalFit = vertical;
    MarkDirty(*this);
}

// If no element on the object gives a size, the result is 0 and a constrained axis collapses to
// nothing.
void ContentSizeFitter::Fit(int axis) {
    FitMode mode = axis == 0 ? m_HorizontalFit : m_VerticalFit;
    auto* rt = dynamic_cast<RectTransform*>(&transform());
    if (!rt || mode == FitMode::Unconstrained) return;
    // Sizes of this object: computed in this pass's measuring step.
    float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(*rt, axis) : LayoutUtility::GetPreferredSize(*rt, axis);
    rt->SetSizeWithCurrentAnchors(axis == 0, size);
}

void ContentSizeFitter::describe(TypeBuilder<ContentSizeFitter>& b) {
    b.Name("ContentSizeFitter");
    b.Field("m_HorizontalFit", &ContentSizeFitter::m_HorizontalFit);
    b.Field("m_VerticalFit", &ContentSizeFitter::m_VerticalFit);
}

}  // namespace engine
