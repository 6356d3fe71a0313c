/*
 * Declares layout as two steps, measuring and placing, each done for the horizontal axis and then
 * the vertical. A group's horizontal measurement collects its children and the vertical one reuses
 * them; SetLayoutHorizontal collects again for SetLayoutVertical, so the order within each pair
 * matters. The totals from measuring are both what the group reports as its own sizes and what
 * placing works from. ContentSizeFitter takes part in the placing step only, reading the sizes
 * that components on its own object report.
 */
#pragma once
// Automatic layout: a horizontal or vertical group places its children in a row or column
// (padding, spacing, alignment, optionally sizing them from their preferred and flexible
// sizes); a content size fitter sizes its own rect to its preferred size (a list's content
// growing with its items); a layout element overrides an object's sizes or leaves it out.
#include "engine/object/Behaviour.h"
#include "engine/reflect/JsonCodec.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/UiInterfaces.h"

namespace engine {

class RectTransform;

// Whole-number insets; the group sums a pair per axis and converts the sum to float.
struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
    static void describe(TypeBuilder<RectOffset>& b) {
        b.Name("RectOffset").Field("left", &RectOffset::left).Field("right", &RectOffset::right);
        b.Field("top", &RectOffset::top).Field("bottom", &RectOffset::bottom);
    }
};

namespace LayoutUtility {
// These read the enabled layout elements on the rect's own object and return 0 when none sets a
// value. Axis 0 means width; other values are read as height.
float GetMinSize(RectTransform& rect, int axis);
float GetPreferredSize(RectTransform& rect, int axis);
float GetFlexibleSize(RectTransform& rect, int axis);
}  // namespace LayoutUtility

// Measures nothing: it reports the stored numbers to LayoutUtility, where a negative one is passed
// over and another component's value can count.
class LayoutElement : public Component, public ILayoutElement {
public:
    const char* TypeName() const override { return "LayoutElement"; }
    bool ignoreLayout() const { return m_IgnoreLayout; }
    void SetIgnoreLayout(bool on);
    float minWidth() const override { return m_MinWidth; }
    float minHeight() const override { return m_MinHeight; }
    float preferredWidth() const override { return m_PreferredWidth; }
    float preferredHeight() const override { return m_PreferredHeight; }
    float flexibleWidth() const override { return m_FlexibleWidth; }
    float flexibleHeight() const override { return m_FlexibleHeight; }
    // Outranks elements of lower priority on the same object; at equal priority the larger value
    // wins.
    int layoutPriority() const override { return 1; }
    void SetPreferredSize(float w, float h);
    static void describe(TypeBuilder<LayoutElement>& b);

private:
    void Dirty();
    bool m_IgnoreLayout = false;
    // Starts at -1 for unset, because 0 would count as a real size.
    float m_MinWidth = -1, m_MinHeight = -1, m_PreferredWidth = -1, m_PreferredHeight = -1;
    float m_FlexibleWidth = -1, m_FlexibleHeight = -1;
};

class HorizontalOrVerticalLayoutGroup : public Component, public ILayoutElement, public ILayoutGroup {
public:
    // Writing through this reference marks nothing dirty, so a change needs a call to SetDirty
    // afterwards.
    RectOffset& padding() { return m_Padding; }
    float spacing() const { return m_Spacing; }
    void SetSpacing(float s);
    TextAnchor childAlignment() const { return m_ChildAlignment; }
    void SetChildAlignment(TextAnchor a);
    void SetChildControl(bool width, bool height);
    void SetChildForceExpand(bool width, bool height);
    void SetDirty();

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    // These return the last measured totals, padding included, and 0 until a measurement has run.
    float minWidth() const override { return m_TotalMin[0]; }
    float preferredWidth() const override { return m_TotalPreferred[0]; }
    float flexibleWidth() const override { return m_TotalFlexible[0]; }
    float minHeight() const override { return m_TotalMin[1]; }
    float preferredHeight() const override { return m_TotalPreferred[1]; }
    float flexibleHeight() const override { return m_TotalFlexible[1]; }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1); }

    static void describe(TypeBuilder<HorizontalOrVerticalLayoutGroup>& b);

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : m_IsVertical(vertical) {}
    void OnEnable() override { SetDirty(); }
    // A disabled group no longer counts when its object is measured, so the layout has to be
    // worked out again here too.
    void OnDisable() override { SetDirty(); }

private:
    void CollectChildren();
    void CalcAlongAxis(int axis);
    void SetChildrenAlongAxis(int axis);
    void ChildSizes(RectTransform& child, int axis, float& min, float& preferred, float& flexible) const;
    float StartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float AlignmentOnAxis(int axis) const;
    float SizeOf(int axis) const;

    // Set once by the subclass; comparing it with the axis tells the flow direction from the cross
    // direction.
    bool m_IsVertical;
    RectOffset m_Padding;
    float m_Spacing = 0;
    TextAnchor m_ChildAlignment = TextAnchor::UpperLeft;
    // Control lets the group set a child's length; without it the child is only moved.
    bool m_ChildControlWidth = true, m_ChildControlHeight = true;
    // Force expand raises each child's flexible weight to at least 1, so by default spare space is
    // shared among all of them.
    bool m_ChildForceExpandWidth = true, m_ChildForceExpandHeight = true;
    // Weak references, so a child that dies between collecting and placing is skipped instead of
    // being kept alive.
    std::vector<WeakRef<RectTransform>> m_Children;
    // Index 0 is width and 1 is height.
    float m_TotalMin[2] = {0, 0}, m_TotalPreferred[2] = {0, 0}, m_TotalFlexible[2] = {0, 0};
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
    const char* TypeName() const override { return "HorizontalLayoutGroup"; }
    static void describe(TypeBuilder<HorizontalLayoutGroup>& b) {
        b.Name("HorizontalLayoutGroup").Base<HorizontalOrVerticalLayoutGroup>();
    }
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
    const char* TypeName() const override { return "VerticalLayoutGroup"; }
    static void describe(TypeBuilder<VerticalLayoutGroup>& b) {
        b.Name("VerticalLayoutGroup").Base<HorizontalOrVerticalLayoutGroup>();
    }
};

// Resizes its own rect, not its children. The sizes it reads must already be measured when
// SetLayoutHorizontal and SetLayoutVertical run.
class ContentSizeFitter : public Component, public ILayoutSelfController {
public:
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };
    const char* TypeName() const override { return "ContentSizeFitter"; }
    FitMode horizontalFit() const { return m_HorizontalFit; }
    FitMode verticalFit() const { return m_VerticalFit; }
    void SetFit(FitMode horizontal, FitMode vertical);
    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }
    static void describe(TypeBuilder<ContentSizeFitter>& b);

protected:
    void OnEnable() override;

private:
    void Fit(int axis);
    FitMode m_HorizontalFit = FitMode::Unconstrained;
    FitMode m_VerticalFit = FitMode::Unconstrained;
};

template <>
struct EnumTraits<ContentSizeFitter::FitMode> {
    // The array length is written out, so a new FitMode needs a larger count as well as a row.
    static constexpr std::array<std::pair<const char*, ContentSizeFitter::FitMode>, 3> names{
        {{"Unconstrained", ContentSizeFitter::FitMode::Unconstrained}, {"MinSize", ContentSizeFitter::FitMode::MinSize},
         {"PreferredSize", ContentSizeFitter::FitMode::PreferredSize}}};
};

}  // namespace engine
