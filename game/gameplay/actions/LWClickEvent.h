#pragma once
// Turns each tap on the FSM's scene object into an FSM event, for as long as the state is
// active.
#include "engine/events/PointerEventData.h"
#include "engine/fsm/ParamCodecs.h"
#include "engine/fsm/StateAction.h"
#include "game/gameplay/actions/LWClickArm.h"

namespace lockwyn {

class LWClickEvent : public engine::fsm::StateAction {
public:
    engine::fsm::FsmEventTarget EventTarget;
    engine::fsm::FsmEvent Event;

    static void describe(engine::TypeBuilder<LWClickEvent>& b);
    void OnEnter() override;
    void OnExit() override;

private:
    void onPointerClick(engine::GameObject* go, engine::PointerEventData& eventData);
    LWClickArm m_EventListener;
};

}  // namespace lockwyn
