#pragma once
// The standard module for touch and mouse: press, release, click (only when released over the
// object that took the press), drag past a pixel threshold, enter and exit, scroll, and the
// navigation axes and buttons for the selected object. Built to be derived from: every step
// is virtual or protected.
#include <string>

#include "engine/events/PointerInputModule.h"
#include "engine/reflect/JsonCodec.h"

namespace engine {

class StandaloneInputModule : public PointerInputModule {
public:
    const char* TypeName() const override { return "StandaloneInputModule"; }

    void UpdateModule() override;
    bool IsModuleSupported() override;
    bool ShouldActivateModule() override;
    void ActivateModule() override;
    void DeactivateModule() override;
    void Process() override;

    const std::string& horizontalAxis() const { return m_HorizontalAxis; }
    void SetHorizontalAxis(std::string v) { m_HorizontalAxis = std::move(v); }
    const std::string& verticalAxis() const { return m_VerticalAxis; }
    void SetVerticalAxis(std::string v) { m_VerticalAxis = std::move(v); }
    const std::string& submitButton() const { return m_SubmitButton; }
    void SetSubmitButton(std::string v) { m_SubmitButton = std::move(v); }
    const std::string& cancelButton() const { return m_CancelButton; }
    void SetCancelButton(std::string v) { m_CancelButton = std::move(v); }
    float inputActionsPerSecond() const { return m_InputActionsPerSecond; }
    void SetInputActionsPerSecond(float v) { m_InputActionsPerSecond = v; }
    float repeatDelay() const { return m_RepeatDelay; }
    void SetRepeatDelay(float v) { m_RepeatDelay = v; }
    bool forceModuleActive() const { return m_ForceModuleActive; }
    void SetForceModuleActive(bool v) { m_ForceModuleActive = v; }

    // The object under the mouse's left-button pointer in the last processed frame.
    GameObject* GetCurrentFocusedGameObject() const { return m_CurrentFocusedGameObject.Get(); }

    static void describe(TypeBuilder<StandaloneInputModule>& b);

protected:
    // Desktop windows without the input focus get no events.
    virtual bool ShouldIgnoreEventsOnNoFocus() const;

    virtual bool ProcessTouchEvents();
    virtual void ProcessTouchPress(PointerEventData& pointerEvent, bool pressed, bool released);
    virtual void ProcessMouseEvent(int id = 0);
    virtual void ProcessMousePress(MouseButtonEventData& data);
    virtual void ReleaseMouse(PointerEventData& pointerEvent, GameObject* currentOverGo);

    // The press of a pointer (touch or mouse button) on the object under it.
    void PressPointer(PointerEventData& pointerEvent, GameObject* currentOverGo);
    // Up, then click or drop, then end-drag.
    void ReleasePointer(PointerEventData& pointerEvent, GameObject* currentOverGo);

    virtual bool SendUpdateEventToSelectedObject();
    virtual bool SendMoveEventToSelectedObject();
    virtual bool SendSubmitEventToSelectedObject();
    Vector2 GetRawMoveVector();

    float m_PrevActionTime = 0;
    Vector2 m_LastMoveVector;
    int m_ConsecutiveMoveCount = 0;
    Vector2 m_LastMousePosition;
    Vector2 m_MousePosition;
    WeakRef<GameObject> m_CurrentFocusedGameObject;
    std::string m_HorizontalAxis = "Horizontal";
    std::string m_VerticalAxis = "Vertical";
    std::string m_SubmitButton = "Submit";
    std::string m_CancelButton = "Cancel";
    float m_InputActionsPerSecond = 10;
    float m_RepeatDelay = 0.5f;
    bool m_ForceModuleActive = false;
};

}  // namespace engine
