/*
 * Registers the settings asset type, then binds the Launch class to its assembly and class
 * strings.
 */
#include "game/flow/InstallLaunch.h"

#include "framework/core/JVLaunchRegistry.h"
#include "game/flow/Launch.h"
#include "game/flow/LaunchSettings.h"

namespace lockwyn {

void InstallLaunch() {
    LaunchSettings::RegisterType();
    Jova::JVLaunchRegistry::Register<Launch>(Launch::kAssembly, Launch::kClass);
}

}  // namespace lockwyn
