/*
 * Installs the game's checks by registering the level content check.
 */
#include "game/check/CheckInstall.h"

#include "game/check/LevelContentCheck.h"

namespace lockwyn::check {

void InstallCheck() { RegisterLevelContentCheck(); }

}  // namespace lockwyn::check
