#pragma once
// Blocks or allows touch: globally every pointer input (UI included) through the input
// module's ban, or only scene taps and the HUD's stage buttons.
#include "engine/fsm/ParamCodecs.h"
#include "engine/fsm/StateAction.h"

namespace lockwyn {

class LWTouchBan : public engine::fsm::StateAction {
public:
    engine::fsm::FsmBool IsGlobal{false};
    engine::fsm::FsmBool Ban{true};

    static void describe(engine::TypeBuilder<LWTouchBan>& b);
    void OnEnter() override;
};

}  // namespace lockwyn
