#pragma once
// A drag source on an element inside a scroll view (a bag slot): the pointer's drags scroll
// the list until the pointer has moved m_Threshold pixels vertically from where the drag
// began; then the drag of the element starts and the list lets go of the pointer.
#include "engine/events/EventHandlers.h"
#include "framework/ui/drag/DragComponent.h"

namespace engine {
class ScrollRect;
}

namespace Jova {

class ScrollRectDragComponent : public DragComponent,
                                public engine::IBeginDragHandler,
                                public engine::IDragHandler,
                                public engine::IEndDragHandler {
public:
    const char* TypeName() const override { return "ScrollRectDragComponent"; }

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    engine::ScrollRect* scrollRect() const;
    float threshold() const { return m_Threshold; }
    void SetThreshold(float pixels) { m_Threshold = pixels; }

    static void describe(engine::TypeBuilder<ScrollRectDragComponent>& b);

protected:
    void Start() override;

    engine::WeakRef<engine::ScrollRect> m_ScrollRect;
    float m_Threshold = 55.0f;
    float m_OffsetNum = 0;
};

}  // namespace Jova
