#pragma once

namespace engine {

// Teaches the script runner where engine objects are on screen (UI under a canvas, scene
// objects through the main camera), what text they show, and how to take a screenshot.
void InstallEngineScriptSupport();

}  // namespace engine
