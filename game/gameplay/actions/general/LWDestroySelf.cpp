/*
 * Only binds the inherited fields to their graph names; the destroying is the base's.
 */
#include "game/gameplay/actions/general/LWDestroySelf.h"

namespace lockwyn {

void LWDestroySelf::describe(engine::TypeBuilder<LWDestroySelf>& b) {
    b.Field("gameObject", &LWDestroySelf::gameObject).Field("delay", &LWDestroySelf::delay);
}

}  // namespace lockwyn
