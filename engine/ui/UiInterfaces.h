#pragma once
// Hooks components put beside a graphic: rewrite its mesh, replace its material, refuse a
// raycast; and the elements the canvas rebuilds in phases before it draws.
#include <memory>

#include "engine/math/Vector.h"
#include "engine/ui/Material.h"
#include "engine/ui/VertexHelper.h"

namespace engine {

class Camera;

// Called with the graphic's finished mesh each time it is rebuilt, before it is drawn.
class IMeshModifier {
public:
    virtual ~IMeshModifier() = default;
    virtual void ModifyMesh(VertexHelper& verts) = 0;
};

// Called whenever the graphic's material for drawing is worked out; answers the material to use.
class IMaterialModifier {
public:
    virtual ~IMaterialModifier() = default;
    virtual std::shared_ptr<Material> GetModifiedMaterial(std::shared_ptr<Material> baseMaterial) = 0;
};

// Lets a component on a graphic's object or its parents turn a UI raycast down.
class ICanvasRaycastFilter {
public:
    virtual ~ICanvasRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) = 0;
};

enum class CanvasUpdate { Prelayout = 0, Layout = 1, PostLayout = 2, PreRender = 3, LatePreRender = 4 };

// Something the canvas update rebuilds in phases (layout: pre-layout, layout, post-layout;
// graphics: pre-render, late pre-render).
class ICanvasElement {
public:
    virtual ~ICanvasElement() = default;
    virtual void Rebuild(CanvasUpdate executing) = 0;
    virtual void LayoutComplete() {}
    virtual void GraphicUpdateComplete() {}
};

// Layout: elements report their sizes, controllers place rects.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float minWidth() const { return 0; }
    virtual float preferredWidth() const { return 0; }
    virtual float flexibleWidth() const { return -1; }
    virtual float minHeight() const { return 0; }
    virtual float preferredHeight() const { return 0; }
    virtual float flexibleHeight() const { return -1; }
    virtual int layoutPriority() const { return 0; }
};

class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};
// A controller that places its children (a layout group).
class ILayoutGroup : public ILayoutController {};
// A controller that sizes its own rect (a content size fitter).
class ILayoutSelfController : public ILayoutController {};

}  // namespace engine
