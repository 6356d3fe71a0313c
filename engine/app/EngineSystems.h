#pragma once
#include <string>

namespace engine {

// Registers the engine's component types and installs its systems (scene loading, rendering,
// pointer events, physics, animation, tweens, audio, automation) into the frame loop, with
// resources read from `assetsDir`. Safe to call more than once (again after Engine::Shutdown).
void InstallEngineSystems(const std::string& assetsDir);

}  // namespace engine
