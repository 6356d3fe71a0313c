/*
 * Turns the frame's input into events: first the update of the selected object, then navigation,
 * then touches or the mouse. Each stage can hold back a later one: a used update event stops move
 * and submit, a used move stops submit, and any touch stops the mouse. Touches and mouse buttons
 * share PressPointer and ReleasePointer, which keep press, click and drag state in the pointer's
 * record. Press must come before release, and both before the drag step, which relies on what they
 * set.
 */
#include "engine/events/StandaloneInputModule.h"

#include <cmath>

#include "engine/app/Application.h"
#include "engine/core/Time.h"
#include "engine/events/EventSystem.h"
#include "engine/events/ExecuteEvents.h"
#include "engine/platform/Platform.h"

namespace engine {
namespace {

// Seconds of unscaled time between two presses, so a changed time scale does not alter it.
constexpr float kDoubleClickTime = 0.3f;

bool NearZero(float v) { return std::fabs(v) < 1e-6f; }

}  // namespace

bool StandaloneInputModule::ShouldIgnoreEventsOnNoFocus() const {
    switch (Platform::Current()) {
        case RuntimePlatform::Linux:
        case RuntimePlatform::Windows:
        case RuntimePlatform::MacOS: return true;
        default: return false;
    }
}

void StandaloneInputModule::UpdateModule() {
    if (!Application::isFocused() && ShouldIgnoreEventsOnNoFocus()) return;
    // The old position is saved before the new one is read; ShouldActivateModule takes a
    // difference between the two as a sign of input.
    m_LastMousePosition = m_MousePosition;
    m_MousePosition = input().mousePosition();
}

// A device with neither mouse nor touch needs m_ForceModuleActive, even if it has navigation
// buttons.
bool StandaloneInputModule::IsModuleSupported() {
    return m_ForceModuleActive || input().mousePresent() || input().touchSupported();
}

// One sign of input is enough, but the base class can refuse first, even when the module is
// forced.
bool StandaloneInputModule::ShouldActivateModule() {
    if (!BaseInputModule::ShouldActivateModule()) return false;
    bool activate = m_ForceModuleActive;
    activate |= input().GetButtonDown(m_SubmitButton);
    activate |= input().GetButtonDown(m_CancelButton);
    activate |= !NearZero(input().GetAxisRaw(m_HorizontalAxis));
    activate |= !NearZero(input().GetAxisRaw(m_VerticalAxis));
    activate |= (m_MousePosition - m_LastMousePosition).SqrLength() > 0.0f;
    activate |= input().GetMouseButtonDown(0);
    if (input().touchCount() > 0) activate = true;
    return activate;
}

void StandaloneInputModule::ActivateModule() {
    BaseInputModule::ActivateModule();
    m_MousePosition = input().mousePosition();
    // Equal positions keep mouse travel from before the activation from counting as movement.
    m_LastMousePosition = m_MousePosition;
    EventSystem* es = eventSystem();
    if (!es) return;
    // An existing selection wins; the event system's first object is only the fallback.
    GameObject* toSelect = es->currentSelectedGameObject();
    if (!toSelect) toSelect = es->firstSelectedGameObject();
    es->SetSelectedGameObject(toSelect, GetBaseEventData());
}

void StandaloneInputModule::DeactivateModule() {
    BaseInputModule::DeactivateModule();
    // Forgets the pointer records too, so a finger still down when the module processes again
    // starts with a new press.
    ClearSelection();
}

void StandaloneInputModule::Process() {
    if (!Application::isFocused() && ShouldIgnoreEventsOnNoFocus()) return;
    bool usedEvent = SendUpdateEventToSelectedObject();
    EventSystem* es = eventSystem();
    // Turning navigation off stops move, submit and cancel, but not the update event above.
    if (es && es->sendNavigationEvents()) {
        if (!usedEvent) usedEvent |= SendMoveEventToSelectedObject();
        if (!usedEvent) SendSubmitEventToSelectedObject();
    }
    // Touch first: on a touch screen the platform may also report the finger as a mouse.
    if (!ProcessTouchEvents() && input().mousePresent()) ProcessMouseEvent();
}

bool StandaloneInputModule::ProcessTouchEvents() {
    int count = input().touchCount();
    for (int i = 0; i < count; ++i) {
        Touch touch = input().GetTouch(i);
        bool pressed = false, released = false;
        PointerEventData& pointer = GetTouchPointerEventData(touch, pressed, released);
        ProcessTouchPress(pointer, pressed, released);
        // A released finger has already had its exit and end-drag, so it is not moved or dragged
        // again. Its record goes, and a later touch with the same finger id starts fresh.
        if (!released) {
            ProcessMove(pointer);
            ProcessDrag(pointer);
        } else {
            RemovePointerData(pointer);
        }
    }
    // A touch that ended in this frame still counts, so the mouse is skipped for this frame as
    // well.
    return count > 0;
}

// Starts a press: resets the drag state, finds who takes the press, counts clicks and picks a
// possible drag target. The drag itself begins later, in ProcessDrag.
void StandaloneInputModule::PressPointer(PointerEventData& pointerEvent, GameObject* currentOverGo) {
    pointerEvent.eligibleForClick = true;
    pointerEvent.delta = {};
    pointerEvent.dragging = false;
    pointerEvent.useDragThreshold = true;
    // The drag threshold is measured from this point.
    pointerEvent.pressPosition = pointerEvent.position;
    pointerEvent.pointerPressRaycast = pointerEvent.pointerCurrentRaycast;

    // Done before the down event, so that a selection made by a down handler is not cleared again.
    DeselectIfSelectionChanged(currentOverGo, pointerEvent);

    GameObject* newPressed = ExecuteEvents::ExecuteHierarchy(currentOverGo, pointerEvent, ExecuteEvents::pointerDownHandler);
    // An object that handles only clicks still becomes the pressed one, which ReleasePointer needs
    // to send the click.
    if (!newPressed) newPressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(currentOverGo);

    float time = Time::unscaledTime();
    // Compares with lastPress because the release set the press to null and so moved the object
    // there. This must precede SetPointerPress, which replaces lastPress. Presses on one object at
    // 5.0 s and 5.2 s give a count of 2; another at 5.6 s comes 0.4 s later and starts again at 1.
    if (newPressed == pointerEvent.lastPress()) {
        float diff = time - pointerEvent.clickTime;
        pointerEvent.clickCount = diff < kDoubleClickTime ? pointerEvent.clickCount + 1 : 1;
    } else {
        pointerEvent.clickCount = 1;
    }
    pointerEvent.SetPointerPress(newPressed);
    pointerEvent.rawPointerPress = WeakRef<GameObject>(currentOverGo);
    pointerEvent.clickTime = time;

    pointerEvent.pointerDrag = WeakRef<GameObject>(ExecuteEvents::GetEventHandler<IDragHandler>(currentOverGo));
    // Tells the target before any movement. Its handler can still clear useDragThreshold, which
    // was set to true above, to make the drag start with the first move.
    if (GameObject* drag = pointerEvent.pointerDrag.Get())
        ExecuteEvents::Execute(drag, pointerEvent, ExecuteEvents::initializePotentialDrag);
}

// Ends a press. The handlers of up, click and drop still see the press and drag state, which is
// cleared step by step after them.
void StandaloneInputModule::ReleasePointer(PointerEventData& pointerEvent, GameObject* currentOverGo) {
    ExecuteEvents::Execute(pointerEvent.pointerPress(), pointerEvent, ExecuteEvents::pointerUpHandler);

    // A click only when released over the object that took the press.
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(currentOverGo);
    // Read again after the up event, whose handler may have changed the press.
    GameObject* pressed = pointerEvent.pointerPress();
    // Click and drop exclude each other: a drop is sent only when no click was and a drag is under
    // way.
    if (pressed && pressed == clickHandler && pointerEvent.eligibleForClick)
        ExecuteEvents::Execute(pressed, pointerEvent, ExecuteEvents::pointerClickHandler);
    else if (pointerEvent.pointerDrag.Get() && pointerEvent.dragging)
        ExecuteEvents::ExecuteHierarchy(currentOverGo, pointerEvent, ExecuteEvents::dropHandler);

    pointerEvent.eligibleForClick = false;
    // Also keeps the object as lastPress, which the next PressPointer needs to count clicks.
    pointerEvent.SetPointerPress(nullptr);
    pointerEvent.rawPointerPress.Reset();

    // End-drag follows the drop and goes out while `dragging` is still true.
    if (GameObject* drag = pointerEvent.pointerDrag.Get(); drag && pointerEvent.dragging)
        ExecuteEvents::Execute(drag, pointerEvent, ExecuteEvents::endDragHandler);
    pointerEvent.dragging = false;
    pointerEvent.pointerDrag.Reset();
}

// Both flags can be set in one call, as for a finger first seen when it has already ended; it then
// gets the whole press and release.
void StandaloneInputModule::ProcessTouchPress(PointerEventData& pointerEvent, bool pressed, bool released) {
    GameObject* currentOverGo = pointerEvent.pointerCurrentRaycast.gameObject.Get();
    if (pressed) {
        // A finger does not hover before it lands, so the object is entered here, ahead of the
        // down event.
        if (pointerEvent.pointerEnter.Get() != currentOverGo) {
            HandlePointerExitAndEnter(pointerEvent, currentOverGo);
            pointerEvent.pointerEnter = WeakRef<GameObject>(currentOverGo);
        }
        PressPointer(pointerEvent, currentOverGo);
    }
    if (released) {
        ReleasePointer(pointerEvent, currentOverGo);
        // A lifted finger leaves whatever it was over.
        ExecuteEvents::ExecuteHierarchy(pointerEvent.pointerEnter.Get(), pointerEvent, ExecuteEvents::pointerExitHandler);
        pointerEvent.pointerEnter.Reset();
    }
}

void StandaloneInputModule::ProcessMouseEvent(int id) {
    MouseState& mouse = GetMousePointerEventData(id);
    MouseButtonEventData& left = mouse.GetButtonState(PointerEventData::InputButton::Left);
    m_CurrentFocusedGameObject = left.buttonData->pointerCurrentRaycast.gameObject;

    // Only the left record goes through ProcessMove, since the buttons share one position and
    // enter events would otherwise repeat. Press and drag run for each button.
    ProcessMousePress(left);
    ProcessMove(*left.buttonData);
    ProcessDrag(*left.buttonData);

    MouseButtonEventData& right = mouse.GetButtonState(PointerEventData::InputButton::Right);
    ProcessMousePress(right);
    ProcessDrag(*right.buttonData);
    MouseButtonEventData& middle = mouse.GetButtonState(PointerEventData::InputButton::Middle);
    ProcessMousePress(middle);
    ProcessDrag(*middle.buttonData);

    PointerEventData& leftData = *left.buttonData;
    // The copies in the right and middle records hold the same scroll, so it is sent from the left
    // one only.
    if (leftData.scrollDelta.SqrLength() > 0.0f) {
        GameObject* scrollHandler =
            ExecuteEvents::GetEventHandler<IScrollHandler>(leftData.pointerCurrentRaycast.gameObject.Get());
        ExecuteEvents::ExecuteHierarchy(scrollHandler, leftData, ExecuteEvents::scrollHandler);
    }
}

void StandaloneInputModule::ProcessMousePress(MouseButtonEventData& data) {
    PointerEventData& pointerEvent = *data.buttonData;
    GameObject* currentOverGo = pointerEvent.pointerCurrentRaycast.gameObject.Get();
    // Press before release, so a button that did both in one frame gives a complete click.
    if (data.PressedThisFrame()) PressPointer(pointerEvent, currentOverGo);
    if (data.ReleasedThisFrame()) ReleaseMouse(pointerEvent, currentOverGo);
}

void StandaloneInputModule::ReleaseMouse(PointerEventData& pointerEvent, GameObject* currentOverGo) {
    ReleasePointer(pointerEvent, currentOverGo);
    // The mouse stays where it is: re-enter what is under it now.
    if (currentOverGo != pointerEvent.pointerEnter.Get()) {
        // Leaves the old object completely before entering the new one.
        HandlePointerExitAndEnter(pointerEvent, nullptr);
        HandlePointerExitAndEnter(pointerEvent, currentOverGo);
    }
}

// Answers true when a handler used the event, which makes Process skip navigation for this frame.
bool StandaloneInputModule::SendUpdateEventToSelectedObject() {
    EventSystem* es = eventSystem();
    if (!es || !es->currentSelectedGameObject()) return false;
    BaseEventData& data = GetBaseEventData();
    ExecuteEvents::Execute(es->currentSelectedGameObject(), data, ExecuteEvents::updateSelectedHandler);
    return data.used();
}

// On the frame a button goes down its axis jumps to full strength: 0.3 becomes 1 and -0.3 becomes
// -1. An axis at zero stays zero, as it gives no direction.
Vector2 StandaloneInputModule::GetRawMoveVector() {
    Vector2 move{input().GetAxisRaw(m_HorizontalAxis), input().GetAxisRaw(m_VerticalAxis)};
    if (input().GetButtonDown(m_HorizontalAxis)) {
        if (move.x < 0) move.x = -1;
        if (move.x > 0) move.x = 1;
    }
    if (input().GetButtonDown(m_VerticalAxis)) {
        if (move.y < 0) move.y = -1;
        if (move.y > 0) move.y = 1;
    }
    return move;
}

// Limits how often a held direction repeats. With a delay of 0.5 and 10 actions per second, a
// direction first sent at 1.0 s repeats after 1.5 s, then at intervals of a little over 0.1 s.
bool StandaloneInputModule::SendMoveEventToSelectedObject() {
    float time = Time::unscaledTime();
    Vector2 movement = GetRawMoveVector();
    if (NearZero(movement.x) && NearZero(movement.y)) {
        // Back at rest, the next direction counts as a first move again.
        m_ConsecutiveMoveCount = 0;
        return false;
    }
    // A fresh button press skips the waiting time.
    bool allow = input().GetButtonDown(m_HorizontalAxis) || input().GetButtonDown(m_VerticalAxis);
    // True for less than 90 degrees between the directions. Right (1, 0) followed by up (0, 1)
    // gives 0, so the turn does not wait for the long delay.
    bool similarDir = Vector2::Dot(movement, m_LastMoveVector) > 0;
    if (!allow) {
        float gap = (similarDir && m_ConsecutiveMoveCount == 1) ? m_RepeatDelay
                                                                : (m_InputActionsPerSecond > 0 ? 1.0f / m_InputActionsPerSecond : 0.0f);
        allow = time > m_PrevActionTime + gap;
    }
    if (!allow) return false;

    AxisEventData& axis = GetAxisEventData(movement.x, movement.y, 0.6f);
    if (axis.moveDir != MoveDirection::None) {
        if (EventSystem* es = eventSystem())
            ExecuteEvents::Execute(es->currentSelectedGameObject(), axis, ExecuteEvents::moveHandler);
        // With the increment below, a new direction gets count 1, so its first repeat waits for
        // m_RepeatDelay.
        if (!similarDir) m_ConsecutiveMoveCount = 0;
        ++m_ConsecutiveMoveCount;
        m_PrevActionTime = time;
        m_LastMoveVector = movement;
    } else {
        m_ConsecutiveMoveCount = 0;
    }
    return axis.used();
}

bool StandaloneInputModule::SendSubmitEventToSelectedObject() {
    EventSystem* es = eventSystem();
    if (!es || !es->currentSelectedGameObject()) return false;
    BaseEventData& data = GetBaseEventData();
    if (input().GetButtonDown(m_SubmitButton))
        ExecuteEvents::Execute(es->currentSelectedGameObject(), data, ExecuteEvents::submitHandler);
    // The selection is read again, as the submit handler may have changed it. Both events share
    // one data object, so `used` covers either.
    if (input().GetButtonDown(m_CancelButton))
        ExecuteEvents::Execute(es->currentSelectedGameObject(), data, ExecuteEvents::cancelHandler);
    return data.used();
}

// Registers the settings only; the repeat state, mouse positions and focused object are left out
// as they belong to the running module.
void StandaloneInputModule::describe(TypeBuilder<StandaloneInputModule>& b) {
    b.Name("StandaloneInputModule");
    b.Field("m_HorizontalAxis", &StandaloneInputModule::m_HorizontalAxis);
    b.Field("m_VerticalAxis", &StandaloneInputModule::m_VerticalAxis);
    b.Field("m_SubmitButton", &StandaloneInputModule::m_SubmitButton);
    b.Field("m_CancelButton", &StandaloneInputModule::m_CancelButton);
    b.Field("m_InputActionsPerSecond", &StandaloneInputModule::m_InputActionsPerSecond);
    b.Field("m_RepeatDelay", &StandaloneInputModule::m_RepeatDelay);
    b.Field("m_ForceModuleActive", &StandaloneInputModule::m_ForceModuleActive);
}

}  // namespace engine
