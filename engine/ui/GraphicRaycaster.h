#pragma once
// Finds the graphics of its canvas under a pointer: raycast targets whose rect holds the point
// and that no filter above them (masks, custom filters) turns down, front-most first.
#include "engine/events/BaseRaycaster.h"
#include "engine/reflect/JsonCodec.h"

namespace engine {

class Canvas;
class Graphic;

class GraphicRaycaster : public BaseRaycaster {
public:
    const char* TypeName() const override { return "GraphicRaycaster"; }

    void Raycast(PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) override;
    Camera* eventCamera() const override;
    int raycastClass() const override { return 1; }
    int sortOrderPriority() const override;

    Canvas* canvas() const;

    static void describe(TypeBuilder<GraphicRaycaster>&) {}

private:
    std::vector<Graphic*> m_Graphics;  // scratch, filled and used within one call
    std::vector<Graphic*> m_Hits;
};

}  // namespace engine
