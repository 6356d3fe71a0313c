#pragma once
// Hands a bag item out: at once on entering the state, or once per tap on the FSM's scene
// object for as long as the state is active (then PickUpEvent follows each tap).
#include <string>

#include "engine/events/PointerEventData.h"
#include "engine/fsm/ParamCodecs.h"
#include "engine/fsm/StateAction.h"
#include "game/gameplay/actions/LWClickArm.h"

namespace lockwyn {

class LWPickUpItem : public engine::fsm::StateAction {
public:
    engine::fsm::FsmInt ItemID;
    engine::fsm::FsmBool IsExecute{false};
    engine::fsm::FsmEvent PickUpEvent;

    static void describe(engine::TypeBuilder<LWPickUpItem>& b);
    void OnEnter() override;
    void OnExit() override;

private:
    void onPointerClick(engine::GameObject* go, engine::PointerEventData& eventData);
    LWClickArm m_EventListener;
};

}  // namespace lockwyn
