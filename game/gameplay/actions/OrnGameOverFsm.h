#pragma once
// Hands out the level's final piece: the pick panel shows it, and its OK wins the level. At
// once (Direct) or when the FSM's scene object is tapped; either way the object then hides.
// The win panel gets `sprite` as its picture right away. No FSM event is sent.
#include "engine/events/PointerEventData.h"
#include "engine/fsm/ParamCodecs.h"
#include "engine/fsm/StateAction.h"
#include "game/gameplay/actions/LWClickArm.h"

namespace lockwyn {

class OrnGameOverFsm : public engine::fsm::StateAction {
public:
    engine::fsm::FsmObject sprite;
    engine::fsm::FsmInt ItemID;
    engine::fsm::FsmBool Direct{false};

    static void describe(engine::TypeBuilder<OrnGameOverFsm>& b);
    void OnEnter() override;
    void OnExit() override;

private:
    void onPointerClick(engine::GameObject* go, engine::PointerEventData& eventData);
    void handOut();
    LWClickArm m_EventListener;
};

}  // namespace lockwyn
