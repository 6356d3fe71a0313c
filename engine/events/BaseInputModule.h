#pragma once
// Base of the input modules: the event system ticks every module each frame, activates one
// and lets it process the frame's input. Derived modules override the processing steps.
#include <memory>
#include <vector>

#include "engine/events/BaseInput.h"
#include "engine/events/EventData.h"
#include "engine/events/PointerEventData.h"
#include "engine/events/RaycastResult.h"
#include "engine/object/Component.h"

namespace engine {

class EventSystem;

class BaseInputModule : public Component {
public:
    ~BaseInputModule() override;

    virtual void Process() = 0;
    virtual bool IsModuleSupported() { return true; }
    virtual bool ShouldActivateModule() { return isActiveAndEnabled(); }
    virtual void DeactivateModule() {}
    virtual void ActivateModule() {}
    virtual void UpdateModule() {}
    virtual bool IsPointerOverGameObject(int /*pointerId*/) { return false; }

    // Where the module reads input; replaceable (tests, recorded input).
    BaseInput& input();
    void SetInputOverride(std::unique_ptr<BaseInput> input) { m_InputOverride = std::move(input); }

    EventSystem* eventSystem() const;

    static RaycastResult FindFirstRaycast(const std::vector<RaycastResult>& candidates);
    static MoveDirection DetermineMoveDirection(float x, float y, float deadZone = 0.6f);
    // The nearest object that is `a` or a parent of it and also `b` or a parent of it.
    static GameObject* FindCommonRoot(GameObject* a, GameObject* b);

protected:
    // Adds an event system to the object when it has none (a module needs one beside it).
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Sends exit to the objects the pointer left and enter to those it entered, up to the
    // common parent of the old and new targets.
    virtual void HandlePointerExitAndEnter(PointerEventData& currentPointerData, GameObject* newEnterTarget);

    AxisEventData& GetAxisEventData(float x, float y, float moveDeadZone);
    BaseEventData& GetBaseEventData();

    std::vector<RaycastResult> m_RaycastResultCache;

private:
    std::unique_ptr<AxisEventData> m_AxisEventData;
    std::unique_ptr<BaseEventData> m_BaseEventData;
    std::unique_ptr<BaseInput> m_DefaultInput;
    std::unique_ptr<BaseInput> m_InputOverride;
    WeakRef<EventSystem> m_EventSystem;
};

}  // namespace engine
