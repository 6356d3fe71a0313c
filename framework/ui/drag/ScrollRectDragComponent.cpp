#include "framework/ui/drag/ScrollRectDragComponent.h"

#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/ui/ScrollRect.h"

namespace Jova {

engine::ScrollRect* ScrollRectDragComponent::scrollRect() const { return m_ScrollRect.GetAlive(); }

void ScrollRectDragComponent::Start() {
    DragComponent::Start();
    m_ScrollRect = engine::WeakRef<engine::ScrollRect>(gameObject().GetComponentInParent<engine::ScrollRect>());
}

void ScrollRectDragComponent::OnBeginDrag(engine::PointerEventData& eventData) {
    m_OffsetNum = eventData.position.y;
    if (engine::ScrollRect* list = scrollRect()) list->OnBeginDrag(eventData);
}

void ScrollRectDragComponent::OnDrag(engine::PointerEventData& eventData) {
    engine::ScrollRect* list = scrollRect();
    if (std::fabs(m_OffsetNum - eventData.position.y) >= m_Threshold) {
        startDrag();
        // The pointer now belongs to the dragged item: neither this element nor the list gets
        // its drag events any more, so the list's own drag is ended here or it would stay
        // marked as dragging (and without inertia or spring-back) until its next drag.
        eventData.pointerDrag.Reset();
        if (list) list->OnEndDrag(eventData);
        return;
    }
    if (list) list->OnDrag(eventData);
}

void ScrollRectDragComponent::OnEndDrag(engine::PointerEventData& eventData) {
    if (engine::ScrollRect* list = scrollRect()) list->OnEndDrag(eventData);
}

void ScrollRectDragComponent::describe(engine::TypeBuilder<ScrollRectDragComponent>& b) {
    b.Name("ScrollRectDragComponent");
    b.Field("m_Threshold", &ScrollRectDragComponent::m_Threshold);
}

}  // namespace Jova
