#pragma once
// Finds the scene objects under a pointer through their 2D colliders, along the ray of the
// camera on the same object (or the main camera). Each hit carries the sorting layer and order
// of the object's renderer, so that sprites drawn in front also take the pointer first.
#include "engine/events/BaseRaycaster.h"
#include "engine/reflect/JsonCodec.h"

namespace engine {

class Physics2DRaycaster : public BaseRaycaster {
public:
    const char* TypeName() const override { return "Physics2DRaycaster"; }

    void Raycast(PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) override;
    Camera* eventCamera() const override;

    // Layers (bit per object layer) that can be hit, besides the camera's culling mask.
    int eventMask() const { return m_EventMask; }
    void SetEventMask(int mask) { m_EventMask = mask; }
    // Most hits one ray reports, nearest first (0: no limit).
    int maxRayIntersections() const { return m_MaxRayIntersections; }
    void SetMaxRayIntersections(int n) { m_MaxRayIntersections = n < 0 ? 0 : n; }

    static void describe(TypeBuilder<Physics2DRaycaster>& b);

protected:
    int m_EventMask = -1;
    int m_MaxRayIntersections = 0;
};

}  // namespace engine
