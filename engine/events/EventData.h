#pragma once
// Data handed to event handlers: the base every event carries, and the navigation (axis) event.
#include "engine/math/Vector.h"
#include "engine/object/GameObject.h"

namespace engine {

class EventSystem;
class BaseInputModule;

class BaseEventData {
public:
    explicit BaseEventData(EventSystem* eventSystem);
    virtual ~BaseEventData() = default;

    // A handler that marks the event used stops later handlers (modules check it).
    bool used() const { return m_Used; }
    void Use() { m_Used = true; }
    void Reset() { m_Used = false; }

    EventSystem* eventSystem() const;
    BaseInputModule* currentInputModule() const;
    GameObject* selectedObject() const;
    void SetSelectedObject(GameObject* go);

private:
    WeakRef<EventSystem> m_EventSystem;  // the system that made the event
    bool m_Used = false;
};

enum class MoveDirection { Left, Up, Right, Down, None };

class AxisEventData : public BaseEventData {
public:
    using BaseEventData::BaseEventData;
    Vector2 moveVector;
    MoveDirection moveDir = MoveDirection::None;
};

}  // namespace engine
