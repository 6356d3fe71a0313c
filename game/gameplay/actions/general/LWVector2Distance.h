#pragma once
// Stores the distance between two points in the plane (their x and y; z is ignored), on entry
// and, with everyFrame, every frame until the state is left.
#include "engine/fsm/ParamCodecs.h"
#include "engine/fsm/actions/EveryFrameAction.h"

namespace lockwyn {

class LWVector2Distance : public engine::fsm::EveryFrameAction {
public:
    engine::fsm::FsmVector3 oneVariable;
    engine::fsm::FsmVector3 towVariable = engine::fsm::FsmVector3::None();  // none: the origin
    engine::fsm::FsmStore<float> storeDistance;
    static void describe(engine::TypeBuilder<LWVector2Distance>& b);

private:
    void Apply() override;
};

}  // namespace lockwyn
