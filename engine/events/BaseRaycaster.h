#pragma once
// A source of hits under a pointer (UI graphics of one canvas, 2D colliders seen by a camera).
// Every enabled raycaster is asked by the event system; it sorts all hits together.
#include <climits>
#include <vector>

#include "engine/events/PointerEventData.h"
#include "engine/events/RaycastResult.h"
#include "engine/object/Component.h"

namespace engine {

class Camera;

class BaseRaycaster : public Component {
public:
    ~BaseRaycaster() override;

    virtual void Raycast(PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) = 0;
    virtual Camera* eventCamera() const = 0;

    // Hits of a higher class sort before every hit of a lower one: UI canvases (1) come before
    // scene objects (0), whatever their sorting layers.
    virtual int raycastClass() const { return 0; }
    virtual int sortOrderPriority() const { return INT_MIN; }
    virtual int renderOrderPriority() const { return INT_MIN; }

    // The enabled raycasters, in the order they were enabled.
    static const std::vector<WeakRef<BaseRaycaster>>& GetRaycasters();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
