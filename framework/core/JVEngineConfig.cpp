/*
 * Makes the engine configuration loadable as a data asset, registering its type name and binding
 * each serialized field name to its member.
 */
#include "framework/core/JVEngineConfig.h"

namespace Jova {

void JVEngineConfig::RegisterType() { engine::DataAssetRegistry::Get().Register<JVEngineConfig>("JVEngineConfig"); }

void JVEngineConfig::describe(engine::TypeBuilder<JVEngineConfig>& b) {
    // These strings are the keys in the asset file, so renaming one cuts existing assets off from
    // that member.
    b.Name("JVEngineConfig")
        .Field("m_ReferenceResolution", &JVEngineConfig::m_ReferenceResolution)
        .Field("m_ScreenAdaptationEnum", &JVEngineConfig::m_ScreenAdaptationEnum)
        .Field("m_EngineEventSystem", &JVEngineConfig::m_EngineEventSystem)
        .Field("m_CameraFar", &JVEngineConfig::m_CameraFar)
        .Field("m_AssemblyName", &JVEngineConfig::m_AssemblyName)
        .Field("m_LaunchClassName", &JVEngineConfig::m_LaunchClassName)
        .Field("CameraPosZ", &JVEngineConfig::CameraPosZ);
}

}  // namespace Jova
