#pragma once

namespace lockwyn {

// Registers the game data's types with the engine (the LWConfig asset).
void InstallData();

}  // namespace lockwyn
