/*
 * Passes the chosen time to the base's freeze, reading none as the start of the state.
 */
#include "game/gameplay/actions/general/LWAnimatorStop.h"

namespace lockwyn {

void LWAnimatorStop::describe(engine::TypeBuilder<LWAnimatorStop>& b) {
    b.Field("gameObject", &LWAnimatorStop::gameObject)
        .Field("stateName", &LWAnimatorStop::stateName)
        .Field("layer", &LWAnimatorStop::layer)
        .Field("normalizedTime", &LWAnimatorStop::normalizedTime);
}

void LWAnimatorStop::OnEnter() {
    // Finishing first ends the action even when freeze returns early for lack of an object or
    // animator.
    Finish();
    freeze(normalizedTime.IsNone() ? 0.0f : normalizedTime.Value());
}

}  // namespace lockwyn
