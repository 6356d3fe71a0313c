#pragma once

namespace lockwyn {

// Registers the launch class and its settings asset with the engine.
void InstallLaunch();

}  // namespace lockwyn
