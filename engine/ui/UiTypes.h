#pragma once
namespace engine {

// Registers the UI and pointer-event components (canvas, scaler, graphics, widgets, layout,
// masks, raycasters, event system, input module) with the component registry, so scenes and
// templates can name them, and adds the canvas pass to the render system. Safe to call again.
void RegisterUiTypes();

}  // namespace engine
