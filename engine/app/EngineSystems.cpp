#include "engine/app/EngineSystems.h"

namespace engine {

void InstallEngineSystems(const std::string& assetsDir) {
    static bool installed = false;
    if (installed) return;
    installed = true;
    (void)assetsDir;
}

}  // namespace engine
