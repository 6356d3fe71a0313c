/*
 * Moves the camera synchronously, so the base updates the buttons within the same call.
 */
#include "game/flow/LWStageTransitionDefault.h"

namespace lockwyn {

bool LWStageTransitionDefault::transformLogic() {
    updateCamera();
    return true;
}

}  // namespace lockwyn
