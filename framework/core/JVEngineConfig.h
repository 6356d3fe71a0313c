#pragma once
// The engine-configuration asset, a data asset at resource path "JVEngineConfig": the design
// resolution, the screen adaptation rule, the camera depth and the game's launch class.
//
//   {"type": "JVEngineConfig", "m_ReferenceResolution": [640, 1136],
//    "m_ScreenAdaptationEnum": "FixHeight", "m_AssemblyName": "Lockwyn",
//    "m_LaunchClassName": "Lockwyn.Launch"}
#include <array>
#include <string>
#include <utility>

#include "engine/math/Vector.h"
#include "engine/reflect/JsonCodec.h"
#include "engine/resource/DataAsset.h"

namespace Jova {

enum class ScreenAdaptationEnum { FixHeight = 0, FixWidth = 1 };

class JVEngineConfig : public engine::DataAsset {
public:
    static inline std::string JVEngineConfigFileName = "JVEngineConfig";
    // Sorting layer the UI canvas draws in.
    static inline std::string JVUICanavsSortingLayer = "JVUILayer";

    // Registers the asset type with the data-asset reader (the director does it before loading).
    static void RegisterType();

    engine::Vector2 ReferenceResolution() const { return m_ReferenceResolution; }
    Jova::ScreenAdaptationEnum ScreenAdaptationEnum() const { return m_ScreenAdaptationEnum; }
    bool EngineEventSystem() const { return m_EngineEventSystem; }
    float CameraFar() const { return m_CameraFar; }
    const std::string& AssemblyName() const { return m_AssemblyName; }
    const std::string& LaunchClassName() const { return m_LaunchClassName; }

    // For authoring tools; nothing calls them at run time.
    void SetAssemblyName(std::string name) { m_AssemblyName = std::move(name); }
    void SetLaunchClassName(std::string name) { m_LaunchClassName = std::move(name); }

    // z given to every main camera.
    float CameraPosZ = -10;

    static void describe(engine::TypeBuilder<JVEngineConfig>& b);

private:
    engine::Vector2 m_ReferenceResolution{640, 1136};  // pixels, width then height
    Jova::ScreenAdaptationEnum m_ScreenAdaptationEnum = Jova::ScreenAdaptationEnum::FixHeight;
    bool m_EngineEventSystem = true;  // main cameras get a 2D raycaster
    float m_CameraFar = 1000;         // z of the far plane; the clip distance is this - CameraPosZ
    std::string m_AssemblyName;
    std::string m_LaunchClassName;
};

}  // namespace Jova

template <>
struct engine::EnumTraits<Jova::ScreenAdaptationEnum> {
    static constexpr std::array<std::pair<const char*, Jova::ScreenAdaptationEnum>, 2> names{
        {{"FixHeight", Jova::ScreenAdaptationEnum::FixHeight}, {"FixWidth", Jova::ScreenAdaptationEnum::FixWidth}}};
};
