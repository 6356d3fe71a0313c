/*
 * Gathers the game data's two registrations into a single call.
 */
#include "game/data/InstallData.h"

#include "game/data/GameTablesCheck.h"
#include "game/data/LWConfig.h"

namespace lockwyn {

void InstallData() {
    LWConfig::RegisterType();
    RegisterGameTableChecks();
}

}  // namespace lockwyn
