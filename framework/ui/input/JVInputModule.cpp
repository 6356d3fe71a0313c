#include "framework/ui/input/JVInputModule.h"

#include "engine/app/Application.h"
#include "engine/events/EventSystem.h"

namespace Jova {

void JVInputModule::Process() {
    if (m_Ban) return;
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
