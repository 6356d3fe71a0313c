#pragma once
// The engine's 2D collider raycaster with a veto: a hit object that carries IJVRaycastFilter
// components is kept only when one of them accepts the hit. The director puts one on every
// scene's main camera (at most 32 hits per ray).
#include <vector>

#include "engine/events/Physics2DRaycaster.h"
#include "engine/reflect/JsonCodec.h"
#include "framework/ui/input/IJVRaycastFilter.h"

namespace Jova {

class JV2DRaycaster : public engine::Physics2DRaycaster {
public:
    JV2DRaycaster();
    const char* TypeName() const override { return "JV2DRaycaster"; }

    void Raycast(engine::PointerEventData& eventData, std::vector<engine::RaycastResult>& resultAppendList) override;

    // Adds a raycaster with at most 32 intersections to the object, unless it has one.
    static JV2DRaycaster& AddTo(engine::GameObject& cameraObject);

    static void describe(engine::TypeBuilder<JV2DRaycaster>& b);

private:
    std::vector<engine::RaycastResult> m_RaycastResults;
    // Filters of the hit being judged; only valid during one Raycast call.
    std::vector<IJVRaycastFilter*> m_JVRaycastFilters;
    int m_Count = 0;
};

}  // namespace Jova
