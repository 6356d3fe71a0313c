#pragma once
// Hides or shows the HUD's stage buttons for the camera's reason (bit 2); the HUD's own stage
// switching holds its reason apart, so the buttons show only when neither hides them.
#include "engine/fsm/ParamCodecs.h"
#include "engine/fsm/StateAction.h"

namespace lockwyn {

class LWCameraVisbleStageBox : public engine::fsm::StateAction {
public:
    engine::fsm::FsmBool Visble{true};

    static void describe(engine::TypeBuilder<LWCameraVisbleStageBox>& b);
    void OnEnter() override;
};

}  // namespace lockwyn
