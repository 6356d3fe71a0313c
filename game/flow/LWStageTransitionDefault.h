#pragma once
// The plain stage change: the camera jumps to the new stage at once.
#include "game/flow/LWStageTransitionBase.h"

namespace lockwyn {

class LWStageTransitionDefault : public LWStageTransitionBase {
public:
    const char* TypeName() const override { return "LWStageTransitionDefault"; }
    static void describe(engine::TypeBuilder<LWStageTransitionDefault>& b) { b.Name("LWStageTransitionDefault"); }

protected:
    bool transformLogic() override;
};

}  // namespace lockwyn
