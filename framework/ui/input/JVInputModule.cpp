#include "framework/ui/input/JVInputModule.h"

#include <vector>

#include "engine/app/Application.h"
#include "engine/events/EventSystem.h"
#include "engine/events/ExecuteEvents.h"

namespace Jova {

void JVInputModule::Process() {
    if (m_Ban) {
        // Done here, outside any event call, since a ban is often set from a pointer handler.
        if (!m_HeldReleased) releaseHeldPointers();
        m_HeldReleased = true;
        return;
    }
    m_HeldReleased = false;
    if (!engine::Application::isFocused() && ShouldIgnoreEventsOnNoFocus()) return;

    bool usedEvent = SendUpdateEventToSelectedObject();
    engine::EventSystem* es = eventSystem();
    if (es && es->sendNavigationEvents()) {
        if (!usedEvent) usedEvent |= SendMoveEventToSelectedObject();
        if (!usedEvent) SendSubmitEventToSelectedObject();
    }

    if (input().touchSupported()) {
        ProcessTouchEvents();
        // No finger down: forget every record, so the next tap starts afresh.
        if (input().touchCount() == 0 && !m_PointerData.empty()) ClearPointerData();
    } else if (input().mousePresent()) {
        ProcessMouseEvent(0);
    }
}

// A ban ends every press and drag under way as if the finger had been lifted, without a click
// or a drop: otherwise a held button never hears its release, stays enlarged and keeps
// repeating its long press after the ban. The records stay (a new record would count as a new
// press), so a finger still down when the ban lifts starts nothing until it is put down again.
void JVInputModule::releaseHeldPointers() {
    std::vector<engine::PointerEventData*> records;
    for (auto& [id, record] : m_PointerData) records.push_back(record.get());
    for (engine::PointerEventData* record : records) {
        engine::PointerEventData& pointer = *record;
        if (engine::GameObject* pressed = pointer.pointerPress())
            engine::ExecuteEvents::Execute(pressed, pointer, engine::ExecuteEvents::pointerUpHandler);
        pointer.eligibleForClick = false;
        pointer.SetPointerPress(nullptr);
        pointer.rawPointerPress.Reset();
        if (engine::GameObject* drag = pointer.pointerDrag.Get(); drag && pointer.dragging)
            engine::ExecuteEvents::Execute(drag, pointer, engine::ExecuteEvents::endDragHandler);
        pointer.dragging = false;
        pointer.pointerDrag.Reset();
        engine::ExecuteEvents::ExecuteHierarchy(pointer.pointerEnter.Get(), pointer,
                                                engine::ExecuteEvents::pointerExitHandler);
        pointer.pointerEnter.Reset();
    }
}

bool JVInputModule::ProcessTouchEvents() {
    const int count = input().touchCount();
    for (int i = 0; i < count; ++i) {
        engine::Touch touch = input().GetTouch(i);
        bool pressed = false;
        bool released = false;
        engine::PointerEventData& pointer = GetTouchPointerEventData(touch, pressed, released);
        ProcessTouchPress(pointer, pressed, released);
        // A lifted finger keeps its record until no finger touches at all.
        if (!released) {
            ProcessMove(pointer);
            ProcessDrag(pointer);
        }
    }
    return count > 0;
}

void JVInputModule::describe(engine::TypeBuilder<JVInputModule>& b) {
    b.Name("JVInputModule");
    b.Base<engine::StandaloneInputModule>();
    b.Field("m_Ban", &JVInputModule::m_Ban);
}

}  // namespace Jova
