/*
 * Keeps one record per pointer id in m_PointerData and brings it up to date when a derived module
 * asks for the touch or mouse state: reset, delta, position, then a raycast. The same record is
 * then passed to ProcessMove and ProcessDrag, which turn it into enter, exit and drag events.
 * Records outlive the frame, so the old position and the press and drag state are still there on
 * the next call. The pointers handed out stay owned by the map and end when a record is erased.
 */
#include "engine/events/PointerInputModule.h"

#include "engine/events/EventSystem.h"
#include "engine/events/ExecuteEvents.h"

namespace engine {

// A button pressed and released within one frame counts both here and in AnyReleasesThisFrame.
bool PointerInputModule::MouseState::AnyPressesThisFrame() const {
    for (auto& b : buttons)
        if (b.PressedThisFrame()) return true;
    return false;
}

bool PointerInputModule::MouseState::AnyReleasesThisFrame() const {
    for (auto& b : buttons)
        if (b.ReleasedThisFrame()) return true;
    return false;
}

// False alone does not mean that a record was found: without `create`, a missing id also answers
// false, with `data` set to null.
bool PointerInputModule::GetPointerData(int id, PointerEventData*& data, bool create) {
    auto it = m_PointerData.find(id);
    if (it != m_PointerData.end()) {
        data = it->second.get();
        return false;
    }
    data = nullptr;
    if (!create) return false;
    auto made = std::make_unique<PointerEventData>(eventSystem());
    made->pointerId = id;
    data = made.get();
    // Moving the unique_ptr into the map leaves the record at the same address, so `data` stays
    // valid.
    m_PointerData.emplace(id, std::move(made));
    return true;
}

// This destroys the record behind the reference, so the caller must not use it afterwards. The
// erase goes by pointerId, which must still equal the map key.
void PointerInputModule::RemovePointerData(PointerEventData& data) { m_PointerData.erase(data.pointerId); }

PointerEventData* PointerInputModule::GetLastPointerEventData(int id) const {
    auto it = m_PointerData.find(id);
    return it == m_PointerData.end() ? nullptr : it->second.get();
}

PointerEventData& PointerInputModule::GetTouchPointerEventData(const Touch& touch, bool& pressed, bool& released) {
    PointerEventData* data = nullptr;
    bool created = GetPointerData(touch.fingerId, data, true);
    data->Reset();
    // A finger without a record counts as pressed whatever its phase, for instance when
    // ClearSelection dropped the records while it was down.
    pressed = created || touch.phase == TouchPhase::Began;
    released = touch.phase == TouchPhase::Canceled || touch.phase == TouchPhase::Ended;
    if (created) data->position = touch.position;
    // Taken before the position is overwritten: from (100, 50) to (104, 53) gives (4, 3).
    data->delta = pressed ? Vector2{} : touch.position - data->position;
    data->position = touch.position;
    data->button = PointerEventData::InputButton::Left;
    // A canceled touch skips the raycast and keeps an empty hit, so its release finds no object
    // under it.
    if (touch.phase == TouchPhase::Canceled) {
        data->pointerCurrentRaycast.Clear();
    } else if (EventSystem* es = eventSystem()) {
        es->RaycastAll(*data, m_RaycastResultCache);
        data->pointerCurrentRaycast = FindFirstRaycast(m_RaycastResultCache);
        m_RaycastResultCache.clear();
    }
    return *data;
}

// Copies only what the mouse buttons share. Press, click and drag state stay separate for each
// button.
void PointerInputModule::CopyFromTo(const PointerEventData& from, PointerEventData& to) {
    to.position = from.position;
    to.delta = from.delta;
    to.scrollDelta = from.scrollDelta;
    to.pointerCurrentRaycast = from.pointerCurrentRaycast;
    to.pointerEnter = from.pointerEnter;
}

PointerEventData::FramePressState PointerInputModule::StateForMouseButton(int buttonId) {
    bool pressed = input().GetMouseButtonDown(buttonId);
    bool released = input().GetMouseButtonUp(buttonId);
    using S = PointerEventData::FramePressState;
    if (pressed && released) return S::PressedAndReleased;
    if (pressed) return S::Pressed;
    if (released) return S::Released;
    return S::NotChanged;
}

// The argument is ignored. One raycast, made for the left record, serves all three buttons, so the
// left record must be complete before it is copied.
PointerInputModule::MouseState& PointerInputModule::GetMousePointerEventData(int) {
    PointerEventData* left = nullptr;
    bool created = GetPointerData(kMouseLeftId, left, true);
    left->Reset();
    Vector2 pos = input().mousePosition();
    if (created) left->position = pos;
    left->delta = pos - left->position;
    left->position = pos;
    left->scrollDelta = input().mouseScrollDelta();
    left->button = PointerEventData::InputButton::Left;
    if (EventSystem* es = eventSystem()) {
        es->RaycastAll(*left, m_RaycastResultCache);
        left->pointerCurrentRaycast = FindFirstRaycast(m_RaycastResultCache);
        m_RaycastResultCache.clear();
    }

    PointerEventData* right = nullptr;
    GetPointerData(kMouseRightId, right, true);
    right->Reset();
    CopyFromTo(*left, *right);
    right->button = PointerEventData::InputButton::Right;

    PointerEventData* middle = nullptr;
    GetPointerData(kMouseMiddleId, middle, true);
    middle->Reset();
    CopyFromTo(*left, *middle);
    middle->button = PointerEventData::InputButton::Middle;

    // The slots follow the values of InputButton, by which GetButtonState indexes them.
    m_MouseState.buttons[0] = {StateForMouseButton(0), left};
    m_MouseState.buttons[1] = {StateForMouseButton(1), right};
    m_MouseState.buttons[2] = {StateForMouseButton(2), middle};
    return m_MouseState;
}

bool PointerInputModule::ShouldStartDrag(Vector2 pressPos, Vector2 currentPos, float threshold, bool useDragThreshold) {
    if (!useDragThreshold) return true;
    // Comparing squares avoids a root. With a threshold of 10, a move of (6, 8) gives 36 + 64 =
    // 100 and just starts the drag.
    return (pressPos - currentPos).SqrLength() >= threshold * threshold;
}

void PointerInputModule::ProcessMove(PointerEventData& pointerEvent) {
    HandlePointerExitAndEnter(pointerEvent, pointerEvent.pointerCurrentRaycast.gameObject.Get());
}

void PointerInputModule::ProcessDrag(PointerEventData& pointerEvent) {
    // PressPointer zeroes the delta, so a press does not start a drag in its own frame.
    if (!pointerEvent.IsPointerMoving() || !pointerEvent.pointerDrag.Get()) return;
    EventSystem* es = eventSystem();
    float threshold = es ? static_cast<float>(es->pixelDragThreshold()) : 0.0f;
    if (!pointerEvent.dragging &&
        ShouldStartDrag(pointerEvent.pressPosition, pointerEvent.position, threshold, pointerEvent.useDragThreshold)) {
        // Sent once per drag, while `dragging` is still false.
        ExecuteEvents::Execute(pointerEvent.pointerDrag.Get(), pointerEvent, ExecuteEvents::beginDragHandler);
        pointerEvent.dragging = true;
    }
    // If the pressed object is also the drag target, the press is kept and a release over it can
    // still click.
    if (pointerEvent.dragging) {
        // A drag cancels the press: the pressed object gets its up now and no click later.
        if (pointerEvent.pointerPress() != pointerEvent.pointerDrag.Get()) {
            ExecuteEvents::Execute(pointerEvent.pointerPress(), pointerEvent, ExecuteEvents::pointerUpHandler);
            pointerEvent.eligibleForClick = false;
            pointerEvent.SetPointerPress(nullptr);
            pointerEvent.rawPointerPress.Reset();
        }
        // A begin-drag handler may have dropped the drag target.
        ExecuteEvents::Execute(pointerEvent.pointerDrag.Get(), pointerEvent, ExecuteEvents::dragHandler);
    }
}

bool PointerInputModule::IsPointerOverGameObject(int pointerId) {
    PointerEventData* last = GetLastPointerEventData(pointerId);
    // Answers from the last entered object, without a new raycast.
    return last && last->pointerEnter.Get() != nullptr;
}

void PointerInputModule::ClearSelection() {
    BaseEventData& base = GetBaseEventData();
    // The exits come first because the records hold the objects to leave.
    for (auto& [id, data] : m_PointerData) HandlePointerExitAndEnter(*data, nullptr);
    m_PointerData.clear();
    if (EventSystem* es = eventSystem()) es->SetSelectedGameObject(nullptr, base);
}

// Compares the select handler found for the object, not the object itself. It only clears the
// selection; selecting something new is left to others.
void PointerInputModule::DeselectIfSelectionChanged(GameObject* currentOverGo, BaseEventData& pointerEvent) {
    GameObject* selectHandlerGO = ExecuteEvents::GetEventHandler<ISelectHandler>(currentOverGo);
    EventSystem* es = eventSystem();
    if (es && selectHandlerGO != es->currentSelectedGameObject()) es->SetSelectedGameObject(nullptr, pointerEvent);
}

}  // namespace engine
