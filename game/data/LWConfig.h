#pragma once
// The game-configuration asset "LWConfig": how levels open, the spacing of a level's stages and
// the folder of the game's sounds.
//
//   {"type": "LWConfig", "m_Type": "NextLevel", "m_OpenLevelNum": 3,
//    "m_LWStageTransitionInterval": 8.55, "m_AudioRootPath": "Audio/"}
#include <array>
#include <memory>
#include <string>
#include <utility>

#include "engine/reflect/JsonCodec.h"
#include "engine/resource/DataAsset.h"

namespace lockwyn {

enum class LWLevelAddType {
    NextLevel = 0,  // a win opens the level named by the won level's NextID
    FixedNum = 1,   // OpenLevelNum levels open at first; each win opens the next unopened one
};

class LWConfig : public engine::DataAsset {
public:
    static constexpr const char* kResourcePath = "LWConfig";

    // Registers the asset type with the data-asset reader.
    static void RegisterType();

    // The asset, loaded on first use and kept; null while it is missing (the next call tries
    // again).
    static const LWConfig* SP();
    // Tools and tests: puts a configuration of their own in place (null: load the asset again).
    static void SetSP(std::shared_ptr<const LWConfig> config);

    void Init() {}

    LWLevelAddType Type() const { return m_Type; }
    int OpenLevelNum() const { return m_OpenLevelNum; }
    float LWStageTransitionInterval() const { return m_LWStageTransitionInterval; }
    // The sounds' resource folder; "Audio/" while the asset is missing.
    static std::string AudioRootPath();

    // For authoring tools and tests; nothing calls them at run time.
    void SetType(LWLevelAddType type) { m_Type = type; }
    void SetOpenLevelNum(int num) { m_OpenLevelNum = num; }

    static void describe(engine::TypeBuilder<LWConfig>& b);

private:
    static inline std::shared_ptr<const LWConfig> m_instance;

    LWLevelAddType m_Type = LWLevelAddType::NextLevel;
    int m_OpenLevelNum = 3;
    float m_LWStageTransitionInterval = 8.55f;
    std::string m_AudioRootPath = "Audio/";
};

}  // namespace lockwyn

template <>
struct engine::EnumTraits<lockwyn::LWLevelAddType> {
    static constexpr std::array<std::pair<const char*, lockwyn::LWLevelAddType>, 2> names{
        {{"NextLevel", lockwyn::LWLevelAddType::NextLevel}, {"FixedNum", lockwyn::LWLevelAddType::FixedNum}}};
};
