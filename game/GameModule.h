#pragma once
#include <string>

namespace lockwyn {

// Registers the framework's and the game's types and start-up code with the engine.
void InstallGame();
// The scene the game starts in.
std::string FirstScene();

}  // namespace lockwyn
