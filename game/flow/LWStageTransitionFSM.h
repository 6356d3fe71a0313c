#pragma once
// A stage change played by an FSM on the same object: the change switches that FSM to its state
// "StartStageTransform"; the graph (a fade, say) calls TransformMiddle when the screen is
// covered, which moves the camera and updates the stage buttons, and TransformEnd when done.
// From a graph both are messages (the SendMessage action).
#include <string>
#include <string_view>

#include "engine/fsm/FsmComponent.h"
#include "game/flow/LWStageTransitionBase.h"

namespace lockwyn {

class LWStageTransitionFSM : public LWStageTransitionBase {
public:
    static constexpr const char* StartStateName = "StartStageTransform";

    const char* TypeName() const override { return "LWStageTransitionFSM"; }
    static void describe(engine::TypeBuilder<LWStageTransitionFSM>& b) { b.Name("LWStageTransitionFSM"); }

    void TransformMiddle();
    void TransformEnd() {}

    bool OnMessage(std::string_view message, const std::string& argument) override;

protected:
    void init() override;
    bool transformLogic() override;

private:
    engine::WeakRef<engine::fsm::FsmComponent> m_StageFSM;
};

}  // namespace lockwyn
