#pragma once

namespace engine {

// Teaches the script runner where UI objects are on screen and what UI text shows (the render
// system teaches it scene objects, text meshes and screenshots).
void InstallEngineScriptSupport();

}  // namespace engine
