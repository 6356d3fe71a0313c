/*
 * Works as LWAnimatorStop does with its time fixed at 0, so graphs have no time field to set here.
 */
#include "game/gameplay/actions/general/LWAnimatorStopStart.h"

namespace lockwyn {

void LWAnimatorStopStart::describe(engine::TypeBuilder<LWAnimatorStopStart>& b) {
    b.Field("gameObject", &LWAnimatorStopStart::gameObject)
        .Field("stateName", &LWAnimatorStopStart::stateName)
        .Field("layer", &LWAnimatorStopStart::layer);
}

void LWAnimatorStopStart::OnEnter() {
    Finish();
    freeze(0.0f);
}

}  // namespace lockwyn
