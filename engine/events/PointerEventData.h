#pragma once
// Everything one pointer (a finger or a mouse button) carries between frames: where it is,
// what it pressed, entered and drags, and what lies under it.
#include <string>
#include <vector>

#include "engine/events/EventData.h"
#include "engine/events/RaycastResult.h"

namespace engine {

class Camera;

class PointerEventData : public BaseEventData {
public:
    enum class InputButton { Left = 0, Right = 1, Middle = 2 };
    enum class FramePressState { Pressed, Released, PressedAndReleased, NotChanged };

    using BaseEventData::BaseEventData;

    WeakRef<GameObject> pointerEnter;     // the object the pointer is over (entered)
    WeakRef<GameObject> rawPointerPress;  // the object under the press, handler or not
    WeakRef<GameObject> pointerDrag;      // the drag handler the pointer moves
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    std::vector<WeakRef<GameObject>> hovered;  // every object entered, from the entered one up

    bool eligibleForClick = false;
    int pointerId = -1;  // finger id; the mouse buttons use -1 (left), -2 (right), -3 (middle)
    Vector2 position;    // pixels, origin bottom left
    Vector2 delta;       // since the last frame
    Vector2 pressPosition;
    float clickTime = 0;  // unscaled time of the last press
    int clickCount = 0;
    Vector2 scrollDelta;
    bool useDragThreshold = true;
    bool dragging = false;
    InputButton button = InputButton::Left;

    // The object that took the press. Changing it keeps the previous one as lastPress.
    GameObject* pointerPress() const { return m_PointerPress.Get(); }
    void SetPointerPress(GameObject* go) {
        if (m_PointerPress.Get() == go) return;
        m_LastPress = m_PointerPress;
        m_PointerPress = WeakRef<GameObject>(go);
    }
    GameObject* lastPress() const { return m_LastPress.Get(); }

    // The cameras of the raycasters that found the entered object and the pressed one.
    Camera* enterEventCamera() const;
    Camera* pressEventCamera() const;

    bool IsPointerMoving() const { return delta.SqrLength() > 0.0f; }
    bool IsScrolling() const { return scrollDelta.SqrLength() > 0.0f; }

    std::string ToString() const;

private:
    WeakRef<GameObject> m_PointerPress;
    WeakRef<GameObject> m_LastPress;
};

}  // namespace engine
