/*
 * Collects components that need a layout or graphic rebuild and works them off in one ordered
 * pass. PerformUpdate takes the layout queue, runs its phases from the shallowest element to the
 * deepest, fires the layout signal, and only then takes the graphic queue. Layout roots share the
 * layout queue with ordinary elements and go through LayoutRebuilder, which measures and places
 * one axis at a time. The queues hold weak references, so an entry may die while it waits and is
 * looked up again before each use.
 */
#include "engine/ui/CanvasUpdateRegistry.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"

namespace engine {
namespace {

// Depth in the hierarchy, 0 for an object without a parent; PerformUpdate sorts by it so that
// parents are laid out before their children.
int ParentCount(Component& c) {
    int n = 0;
    for (Transform* t = c.transform().parent(); t; t = t->parent()) ++n;
    return n;
}

bool ValidForUpdate(Component* c) { return c && !c->IsDestroyed() && c->isActiveAndEnabled(); }

// The linear search keeps a component from being queued twice, however often it is marked between
// two updates.
void AddOnce(std::vector<WeakRef<Component>>& queue, Component& c) {
    WeakRef<Component> ref(&c);
    if (std::find(queue.begin(), queue.end(), ref) == queue.end()) queue.push_back(ref);
}

// Gathers the active and enabled components that implement T, in component order. `out` is emptied
// first, so earlier contents are lost.
template <class T>
void ComponentsOf(GameObject& go, std::vector<T*>& out) {
    out.clear();
    for (int i = 0; i < go.ComponentCount(); ++i) {
        Component* c = go.ComponentAt(i);
        if (!c->isActiveAndEnabled()) continue;
        if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
    }
}

bool HasLayoutGroup(GameObject& go) {
    std::vector<ILayoutGroup*> groups;
    ComponentsOf(go, groups);
    return !groups.empty();
}

// Sizes: children first, so a group can add up its children.
void CalculateInputs(RectTransform& rect, bool horizontal) {
    GameObject& go = rect.gameObject();
    if (!go.activeInHierarchy()) return;
    std::vector<ILayoutElement*> elements;
    ComponentsOf(go, elements);
    // Only a group needs its children measured.
    bool group = HasLayoutGroup(go);
    if (group) {
        for (int i = 0; i < rect.childCount(); ++i)
            if (auto* child = dynamic_cast<RectTransform*>(rect.GetChild(i))) CalculateInputs(*child, horizontal);
    }
    // Runs after the recursion above, so a group sums child sizes that were already refreshed for
    // this axis.
    for (ILayoutElement* e : elements) horizontal ? e->CalculateLayoutInputHorizontal() : e->CalculateLayoutInputVertical();
}

// Placement: the rect sizes itself, then places its children, then the children go on.
void ControlLayout(RectTransform& rect, bool horizontal) {
    GameObject& go = rect.gameObject();
    if (!go.activeInHierarchy()) return;
    std::vector<ILayoutController*> controllers;
    ComponentsOf(go, controllers);
    // Nothing controls this rect: nothing below it is driven from here either.
    if (controllers.empty()) return;
    // Self controllers go first because they change the size of this rect, which the other
    // controllers then divide among the children.
    for (ILayoutController* c : controllers)
        if (dynamic_cast<ILayoutSelfController*>(c)) horizontal ? c->SetLayoutHorizontal() : c->SetLayoutVertical();
    for (ILayoutController* c : controllers)
        if (!dynamic_cast<ILayoutSelfController*>(c)) horizontal ? c->SetLayoutHorizontal() : c->SetLayoutVertical();
    for (int i = 0; i < rect.childCount(); ++i)
        if (auto* child = dynamic_cast<RectTransform*>(rect.GetChild(i))) ControlLayout(*child, horizontal);
}

}  // namespace

void CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(Component& element) { AddOnce(s_Layout, element); }
void CanvasUpdateRegistry::RegisterCanvasElementForGraphicRebuild(Component& element) { AddOnce(s_Graphic, element); }
void CanvasUpdateRegistry::MarkLayoutRootForRebuild(RectTransform& root) { AddOnce(s_Layout, root); }

void CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(Component& element) {
    WeakRef<Component> ref(&element);
    // Cleared rather than erased: the queue may be running.
    for (auto& r : s_Layout)
        if (r == ref) r.Reset();
    for (auto& r : s_Graphic)
        if (r == ref) r.Reset();
}

void CanvasUpdateRegistry::Clear() {
    s_Layout.clear();
    s_Graphic.clear();
    s_LayoutComplete.Clear();
}

void CanvasUpdateRegistry::PerformUpdate() {
    // A rebuild callback that asks for another update gets nothing: the running pass holds the
    // flag, and whatever was queued meanwhile stays queued.
    if (s_RebuildingLayout || s_RebuildingGraphics) return;
    s_RebuildingLayout = true;
    // Elements queued while the layout runs wait for the next update.
    std::vector<WeakRef<Component>> layout;
    layout.swap(s_Layout);
    // Dead and reset entries must go before the sort, since its comparison dereferences both
    // references unchecked.
    std::erase_if(layout, [](const WeakRef<Component>& r) { return !r.GetAlive(); });
    // Being stable, the sort leaves elements of equal depth in the order they were queued.
    std::stable_sort(layout.begin(), layout.end(), [](const WeakRef<Component>& a, const WeakRef<Component>& b) {
        return ParentCount(*a.Get()) < ParentCount(*b.Get());
    });
    for (int phase = 0; phase <= static_cast<int>(CanvasUpdate::PostLayout); ++phase) {
        for (auto& ref : layout) {
            Component* c = ref.GetAlive();
            if (!c) continue;
            // A queued rect is a layout root, not a canvas element: it is laid out once, in the
            // Layout phase, and skipped in the other phases.
            if (auto* rt = dynamic_cast<RectTransform*>(c)) {
                if (phase == static_cast<int>(CanvasUpdate::Layout) && rt->gameObject().activeInHierarchy())
                    LayoutRebuilder::ForceRebuildLayoutImmediate(*rt);
                continue;
            }
            if (!ValidForUpdate(c)) continue;
            if (auto* e = dynamic_cast<ICanvasElement*>(c)) e->Rebuild(static_cast<CanvasUpdate>(phase));
        }
    }
    // Told to every queued element still alive, even one disabled during the phases above.
    for (auto& ref : layout)
        if (Component* c = ref.GetAlive())
            if (auto* e = dynamic_cast<ICanvasElement*>(c)) e->LayoutComplete();
    s_RebuildingLayout = false;
    // Both flags are down while the listeners run.
    s_LayoutComplete();

    s_RebuildingGraphics = true;
    std::vector<WeakRef<Component>> graphic;
    // Swapped out only now, so graphics that the layout pass or its listeners queued are still
    // rebuilt in this update. Later ones wait for the next.
    graphic.swap(s_Graphic);
    for (int phase = static_cast<int>(CanvasUpdate::PreRender); phase <= static_cast<int>(CanvasUpdate::LatePreRender);
         ++phase) {
        for (auto& ref : graphic) {
            Component* c = ref.GetAlive();
            if (!ValidForUpdate(c)) continue;
            if (auto* e = dynamic_cast<ICanvasElement*>(c)) e->Rebuild(static_cast<CanvasUpdate>(phase));
        }
    }
    for (auto& ref : graphic)
        if (Component* c = ref.GetAlive())
            if (auto* e = dynamic_cast<ICanvasElement*>(c)) e->GraphicUpdateComplete();
    s_RebuildingGraphics = false;
}

// Climbs while the direct parent has an active layout group and stops at the first that has none.
// For a label in a row in a column, both groups, the column is queued; a plain rect between row
// and column would make it the row.
void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
    RectTransform* root = &rect;
    for (;;) {
        auto* parent = dynamic_cast<RectTransform*>(root->parent());
        if (!parent || !HasLayoutGroup(parent->gameObject())) break;
        root = parent;
    }
    CanvasUpdateRegistry::MarkLayoutRootForRebuild(*root);
}

// The horizontal axis is finished before the vertical one is measured, so heights that depend on
// width, such as wrapped text, see the final width.
void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    CalculateInputs(root, true);
    ControlLayout(root, true);
    CalculateInputs(root, false);
    ControlLayout(root, false);
}

}  // namespace engine
