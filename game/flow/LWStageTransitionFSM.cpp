/*
 * Hands the stage change to an FSM on the same object. The base records the new stage first,
 * transformLogic starts the graph, and the graph's TransformMiddle message later moves the camera
 * and updates the buttons.
 */
#include "game/flow/LWStageTransitionFSM.h"

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"

namespace lockwyn {

void LWStageTransitionFSM::init() {
    m_StageFSM = engine::WeakRef<engine::fsm::FsmComponent>(gameObject().GetComponent<engine::fsm::FsmComponent>());
    if (!m_StageFSM)
        engine::Log::Error("LWStageTransitionFSM on \"" + gameObject().Path() +
                           "\": the object has no FSM to play the transition; stages change without it");
}

bool LWStageTransitionFSM::transformLogic() {
    engine::fsm::FsmComponent* fsm = m_StageFSM.GetAlive();
    if (!fsm) {
        // Without its graph the level would be stuck on one stage: jump instead.
        updateCamera();
        return true;
    }
    fsm->SetState(StartStateName);
    // False makes the base leave the buttons alone; TransformMiddle updates them once the graph
    // sends its message.
    return false;
}

void LWStageTransitionFSM::TransformMiddle() {
    updateCamera();
    updateGUIStageBtn();
}

// Returns true only for the two messages handled here; the argument is ignored.
bool LWStageTransitionFSM::OnMessage(std::string_view message, const std::string&) {
    if (message == "TransformMiddle") {
        TransformMiddle();
        return true;
    }
    if (message == "TransformEnd") {
        TransformEnd();
        return true;
    }
    return false;
}

}  // namespace lockwyn
