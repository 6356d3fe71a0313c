#include "game/GameModule.h"

namespace lockwyn {

void InstallGame() {}

std::string FirstScene() { return "Demo"; }

void SetTraceFsm(bool) {}

}  // namespace lockwyn
