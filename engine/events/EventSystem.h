#pragma once
// Turns the frame's input into events through its current input module: it ticks the modules,
// picks the one to run, keeps the selected object and gathers the hits of every raycaster.
#include <vector>

#include "engine/core/Signal.h"
#include "engine/events/EventData.h"
#include "engine/reflect/JsonCodec.h"
#include "engine/events/RaycastResult.h"
#include "engine/object/Behaviour.h"

namespace engine {

class BaseInputModule;
class PointerEventData;

class EventSystem : public Component {
public:
    ~EventSystem() override;
    const char* TypeName() const override { return "EventSystem"; }

    // The first enabled event system (the one that processes input), or null.
    static EventSystem* current();

    GameObject* currentSelectedGameObject() const { return m_CurrentSelected.Get(); }
    GameObject* firstSelectedGameObject() const { return m_FirstSelected.Get(); }
    void SetFirstSelectedGameObject(GameObject* go) { m_FirstSelected = WeakRef<GameObject>(go); }
    // Sends deselect to the old and select to the new object. Ignored while a selection is
    // already being changed.
    void SetSelectedGameObject(GameObject* selected, BaseEventData& pointer);
    void SetSelectedGameObject(GameObject* selected);
    bool alreadySelecting() const { return m_SelectionGuard; }

    bool sendNavigationEvents() const { return m_SendNavigationEvents; }
    void SetSendNavigationEvents(bool on) { m_SendNavigationEvents = on; }
    // Pixels a pointer must move before a drag begins.
    int pixelDragThreshold() const { return m_DragThreshold; }
    void SetPixelDragThreshold(int pixels) { m_DragThreshold = pixels < 0 ? 0 : pixels; }

    BaseInputModule* currentInputModule() const;
    // Re-reads the enabled input modules on this object (modules call it when enabled).
    void UpdateModules();

    // Every raycaster's hits under the pointer, sorted front first.
    void RaycastAll(PointerEventData& eventData, std::vector<RaycastResult>& raycastResults);
    // Sort order of two hits (true when `a` is in front of `b`).
    static bool RaycastComparer(const RaycastResult& a, const RaycastResult& b);

    // Whether the pointer (finger id, or -1 for the mouse) is over an object with a handler.
    bool IsPointerOverGameObject(int pointerId = -1) const;

    // One frame of processing; the engine calls it in its pointer-event step.
    void Tick();

    static void describe(TypeBuilder<EventSystem>& b);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ChangeEventModule(BaseInputModule* module);

    std::vector<WeakRef<BaseInputModule>> m_SystemInputModules;
    WeakRef<BaseInputModule> m_CurrentInputModule;
    WeakRef<GameObject> m_FirstSelected;
    WeakRef<GameObject> m_CurrentSelected;
    bool m_SendNavigationEvents = true;
    int m_DragThreshold = 10;
    bool m_SelectionGuard = false;
    Signal<>::Id m_FrameHook = 0;
};

}  // namespace engine
