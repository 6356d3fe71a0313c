/*
 * Lets an event answer questions about its surroundings without storing the answers. Module and
 * selection are asked of the event system at call time, and cameras of the raycaster that made the
 * hit, so results follow the present state and are null when the weak reference behind them is
 * empty.
 */
#include "engine/events/EventData.h"

#include "engine/events/BaseRaycaster.h"
#include "engine/events/EventSystem.h"
#include "engine/events/PointerEventData.h"

namespace engine {

BaseEventData::BaseEventData(EventSystem* eventSystem) : m_EventSystem(eventSystem) {}

EventSystem* BaseEventData::eventSystem() const { return m_EventSystem.Get(); }

BaseInputModule* BaseEventData::currentInputModule() const {
    EventSystem* es = eventSystem();
    return es ? es->currentInputModule() : nullptr;
}

GameObject* BaseEventData::selectedObject() const {
    EventSystem* es = eventSystem();
    return es ? es->currentSelectedGameObject() : nullptr;
}

// Passes this event along, so the select and deselect handlers receive the very event that caused
// the change.
void BaseEventData::SetSelectedObject(GameObject* go) {
    if (EventSystem* es = eventSystem()) es->SetSelectedGameObject(go, *this);
}

Camera* PointerEventData::enterEventCamera() const {
    BaseRaycaster* m = pointerCurrentRaycast.module.Get();
    return m ? m->eventCamera() : nullptr;
}

// Uses the hit recorded for the press, not the current one, so it can differ from enterEventCamera
// when the pointer has moved on to another raycaster's object.
Camera* PointerEventData::pressEventCamera() const {
    BaseRaycaster* m = pointerPressRaycast.module.Get();
    return m ? m->eventCamera() : nullptr;
}

std::string PointerEventData::ToString() const {
    // Any of these objects may be absent, hence the "none" fallback.
    auto name = [](GameObject* go) { return go ? go->name() : std::string("none"); };
    std::string s;
    s += "position: (" + std::to_string(position.x) + ", " + std::to_string(position.y) + ")\n";
    s += "delta: (" + std::to_string(delta.x) + ", " + std::to_string(delta.y) + ")\n";
    s += "eligibleForClick: " + std::string(eligibleForClick ? "true" : "false") + "\n";
    s += "pointerEnter: " + name(pointerEnter.Get()) + "\n";
    s += "pointerPress: " + name(pointerPress()) + "\n";
    s += "lastPointerPress: " + name(lastPress()) + "\n";
    s += "pointerDrag: " + name(pointerDrag.Get()) + "\n";
    s += "useDragThreshold: " + std::string(useDragThreshold ? "true" : "false") + "\n";
    s += "current raycast: " + name(pointerCurrentRaycast.gameObject.Get()) + "\n";
    s += "press raycast: " + name(pointerPressRaycast.gameObject.Get()) + "\n";
    return s;
}

}  // namespace engine
