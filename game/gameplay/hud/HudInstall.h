#pragma once

namespace lockwyn {

// Registers the component types of the level HUD, the result panels and the tip and answer
// panels (their views, and the label that follows the player's language) with the engine.
void InstallHudPanels();

}  // namespace lockwyn
