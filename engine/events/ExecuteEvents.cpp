/*
 * Adapts the one call shape used by Execute, a handler and a BaseEventData, to the differing
 * methods of the handler interfaces. The function passed in also fixes the handler type, so
 * passing pointerExitHandler makes Execute look for IPointerExitHandler components.
 */
#include "engine/events/ExecuteEvents.h"

#include <cassert>

namespace engine::ExecuteEvents {
namespace {

// The data must really be a PointerEventData; in builds with asserts, a mismatch stops here rather
// than inside a handler.
PointerEventData& AsPointer(BaseEventData& d) {
    auto* p = dynamic_cast<PointerEventData*>(&d);
    assert(p && "a pointer handler was sent event data that is not pointer data");
    return *p;
}
AxisEventData& AsAxis(BaseEventData& d) {
    auto* p = dynamic_cast<AxisEventData*>(&d);
    assert(p && "a move handler was sent event data that is not axis data");
    return *p;
}

}  // namespace

void pointerEnterHandler(IPointerEnterHandler& h, BaseEventData& d) { h.OnPointerEnter(AsPointer(d)); }
void pointerExitHandler(IPointerExitHandler& h, BaseEventData& d) { h.OnPointerExit(AsPointer(d)); }
void pointerDownHandler(IPointerDownHandler& h, BaseEventData& d) { h.OnPointerDown(AsPointer(d)); }
void pointerUpHandler(IPointerUpHandler& h, BaseEventData& d) { h.OnPointerUp(AsPointer(d)); }
void pointerClickHandler(IPointerClickHandler& h, BaseEventData& d) { h.OnPointerClick(AsPointer(d)); }
void initializePotentialDrag(IInitializePotentialDragHandler& h, BaseEventData& d) { h.OnInitializePotentialDrag(AsPointer(d)); }
void beginDragHandler(IBeginDragHandler& h, BaseEventData& d) { h.OnBeginDrag(AsPointer(d)); }
void dragHandler(IDragHandler& h, BaseEventData& d) { h.OnDrag(AsPointer(d)); }
void endDragHandler(IEndDragHandler& h, BaseEventData& d) { h.OnEndDrag(AsPointer(d)); }
void dropHandler(IDropHandler& h, BaseEventData& d) { h.OnDrop(AsPointer(d)); }
void scrollHandler(IScrollHandler& h, BaseEventData& d) { h.OnScroll(AsPointer(d)); }
// Takes the base data uncast, so any kind of event will do. This is what lets a selection change
// forward whichever event caused it.
void updateSelectedHandler(IUpdateSelectedHandler& h, BaseEventData& d) { h.OnUpdateSelected(d); }
void selectHandler(ISelectHandler& h, BaseEventData& d) { h.OnSelect(d); }
void deselectHandler(IDeselectHandler& h, BaseEventData& d) { h.OnDeselect(d); }
// Needs axis data, such as that built by BaseInputModule::GetAxisEventData.
void moveHandler(IMoveHandler& h, BaseEventData& d) { h.OnMove(AsAxis(d)); }
void submitHandler(ISubmitHandler& h, BaseEventData& d) { h.OnSubmit(d); }
void cancelHandler(ICancelHandler& h, BaseEventData& d) { h.OnCancel(d); }

}  // namespace engine::ExecuteEvents
