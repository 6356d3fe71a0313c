/*
 * Turns multi-touch off when a demo starts and logs one verbose line.
 */
#include "game/flow/DemoLaunch.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"

namespace lockwyn {

void DemoLaunch::StartUp() {
    engine::Input::SetMultiTouchEnabled(false);
    engine::Log::Verbose("demo launch: started");
}

}  // namespace lockwyn
