/*
 * Reads two FSM points in Apply, the hook of the every-frame base, and writes their plane distance
 * to a variable.
 */
#include "game/gameplay/actions/general/LWVector2Distance.h"

#include <cmath>

namespace lockwyn {

void LWVector2Distance::describe(engine::TypeBuilder<LWVector2Distance>& b) {
    b.Field("oneVariable", &LWVector2Distance::oneVariable)
        .Field("towVariable", &LWVector2Distance::towVariable)
        .Field("storeDistance", &LWVector2Distance::storeDistance)
        .Field("everyFrame", &LWVector2Distance::everyFrame);
}

void LWVector2Distance::Apply() {
    const engine::Vector3 a = oneVariable.Value();
    const engine::Vector3 c = towVariable.Value();
    // Points (0, 0) and (3, 4) store 5, whatever their z values are.
    storeDistance.Set(std::hypot(a.x - c.x, a.y - c.y));
}

}  // namespace lockwyn
