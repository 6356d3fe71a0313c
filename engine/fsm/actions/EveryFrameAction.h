#pragma once
// The shape of the standard "set" and "get" actions: apply once on entering the state and
// finish, or, with everyFrame, apply again every frame until the state is left.
#include "engine/fsm/StateAction.h"

namespace engine::fsm {

class EveryFrameAction : public StateAction {
public:
    bool everyFrame = false;
    void OnEnter() override {
        Apply();
        if (!everyFrame) Finish();
    }
    void OnUpdate() override { Apply(); }

protected:
    virtual void Apply() = 0;
};

}  // namespace engine::fsm
