#pragma once
// Input module base for pointers: one record per finger (and per mouse button), raycast each
// frame, with the standard move (enter/exit) and drag steps. Derived modules decide when to
// press and release and may keep, read or forget the records.
#include <map>
#include <memory>

#include "engine/events/BaseInputModule.h"
#include "engine/events/PointerEventData.h"

namespace engine {

class PointerInputModule : public BaseInputModule {
public:
    static constexpr int kMouseLeftId = -1;
    static constexpr int kMouseRightId = -2;
    static constexpr int kMouseMiddleId = -3;

    struct MouseButtonEventData {
        PointerEventData::FramePressState buttonState = PointerEventData::FramePressState::NotChanged;
        PointerEventData* buttonData = nullptr;  // owned by the module's pointer records
        bool PressedThisFrame() const {
            return buttonState == PointerEventData::FramePressState::Pressed ||
                   buttonState == PointerEventData::FramePressState::PressedAndReleased;
        }
        bool ReleasedThisFrame() const {
            return buttonState == PointerEventData::FramePressState::Released ||
                   buttonState == PointerEventData::FramePressState::PressedAndReleased;
        }
    };
    // The three buttons of this frame; valid until the next call that builds it.
    struct MouseState {
        MouseButtonEventData buttons[3];
        MouseButtonEventData& GetButtonState(PointerEventData::InputButton b) { return buttons[static_cast<int>(b)]; }
        bool AnyPressesThisFrame() const;
        bool AnyReleasesThisFrame() const;
    };

    bool IsPointerOverGameObject(int pointerId) override;

    // The record of a pointer id, or null; never creates one.
    PointerEventData* GetLastPointerEventData(int id) const;

protected:
    // The record of `id`; with `create`, makes it when missing (answers true when it did).
    bool GetPointerData(int id, PointerEventData*& data, bool create);
    void RemovePointerData(PointerEventData& data);
    void ClearPointerData() { m_PointerData.clear(); }

    // The record of a touch, moved to the touch and raycast; tells whether it was pressed or
    // released in this frame.
    virtual PointerEventData& GetTouchPointerEventData(const Touch& input, bool& pressed, bool& released);
    virtual MouseState& GetMousePointerEventData(int id = 0);

    static void CopyFromTo(const PointerEventData& from, PointerEventData& to);
    PointerEventData::FramePressState StateForMouseButton(int buttonId);

    virtual void ProcessMove(PointerEventData& pointerEvent);
    virtual void ProcessDrag(PointerEventData& pointerEvent);
    static bool ShouldStartDrag(Vector2 pressPos, Vector2 currentPos, float threshold, bool useDragThreshold);

    // Leaves every entered object, forgets every record and clears the selection.
    void ClearSelection();
    void DeselectIfSelectionChanged(GameObject* currentOverGo, BaseEventData& pointerEvent);

    std::map<int, std::unique_ptr<PointerEventData>> m_PointerData;

private:
    MouseState m_MouseState;
};

}  // namespace engine
