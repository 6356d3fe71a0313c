#pragma once

namespace lockwyn {

// Registers the game data's types with the engine (the LWConfig asset) and the tables' part of `lockwyn check`.
void InstallData();

}  // namespace lockwyn
