#pragma once
// The rebuild queues that every canvas update drains before drawing: layout first (pre-layout,
// layout, post-layout for each queued element, parents before children), then the post-layout
// hook, then graphics (pre-render, late pre-render).
#include <vector>

#include "engine/core/Signal.h"
#include "engine/object/Component.h"
#include "engine/ui/UiInterfaces.h"

namespace engine {

class RectTransform;

class CanvasUpdateRegistry {
public:
    // `element` must be a component implementing ICanvasElement. Queued once until the update.
    static void RegisterCanvasElementForLayoutRebuild(Component& element);
    static void RegisterCanvasElementForGraphicRebuild(Component& element);
    static void UnRegisterCanvasElementForRebuild(Component& element);
    // A rect whose layout (groups, fitters) is recomputed at the next update.
    static void MarkLayoutRootForRebuild(RectTransform& root);

    static bool IsRebuildingLayout() { return s_RebuildingLayout; }
    static bool IsRebuildingGraphics() { return s_RebuildingGraphics; }

    // Runs after every layout pass, once all rects are placed.
    static Signal<>& OnLayoutComplete() { return s_LayoutComplete; }

    static void PerformUpdate();
    static void Clear();

private:
    static inline std::vector<WeakRef<Component>> s_Layout;   // elements and layout roots
    static inline std::vector<WeakRef<Component>> s_Graphic;
    static inline bool s_RebuildingLayout = false;
    static inline bool s_RebuildingGraphics = false;
    static inline Signal<> s_LayoutComplete;
};

// Layout controllers and elements of a rect and its children.
class LayoutRebuilder {
public:
    // Queues the top-most rect above `rect` that is still under a layout group (or `rect`).
    static void MarkLayoutForRebuild(RectTransform& rect);
    // Lays out `root` now: sizes bottom-up, then placement top-down, horizontal then vertical.
    static void ForceRebuildLayoutImmediate(RectTransform& root);
};

}  // namespace engine
