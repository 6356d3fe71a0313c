#include "game/data/InstallData.h"

#include "game/data/LWConfig.h"

namespace lockwyn {

void InstallData() { LWConfig::RegisterType(); }

}  // namespace lockwyn
