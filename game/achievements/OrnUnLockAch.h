#pragma once
// The achievement marker of a level: the achievement of the current level (its Order + 1) is
// unlocked at once (IsNotClick) or when the player taps the FSM's object while the state is
// active. The unlock plays "AchAnimator/achAnimCtrl" on the object with the star "VFX/star"
// as its child, announces the achievement and, after a tap, sends m_event. A marker whose
// achievement is already held is switched off for good.
#include "engine/events/PointerEventData.h"
#include "engine/fsm/ParamCodecs.h"
#include "engine/fsm/StateAction.h"
#include "framework/ui/widgets/JVEventTriggerListener.h"

namespace lockwyn {

class OrnUnLockAch : public engine::fsm::StateAction {
public:
    static constexpr const char* kAnimatorController = "AchAnimator/achAnimCtrl";
    static constexpr const char* kStar = "VFX/star";

    engine::fsm::FsmEvent m_event;
    engine::fsm::FsmBool IsNotClick;
    static void describe(engine::TypeBuilder<OrnUnLockAch>& b);
    void OnEnter() override;
    void OnExit() override;

    int achID() const { return m_achID; }

private:
    void onClick(engine::GameObject* go, engine::PointerEventData& eventData);
    void unlock(bool clicked);
    Jova::JVEventTriggerListener::VoidDelegate1 clickHandler() {
        return Jova::JVEventTriggerListener::VoidDelegate1::Of<&OrnUnLockAch::onClick>(this);
    }

    engine::WeakRef<Jova::JVEventTriggerListener> m_EventListener;
    int m_achID = 0;
    engine::WeakRef<engine::GameObject> m_Star;  // the star of the last unlock
};

}  // namespace lockwyn
