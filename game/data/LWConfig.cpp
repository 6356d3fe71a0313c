/*
 * Describes the configuration asset's fields to the engine and keeps one shared instance, which SP
 * loads on demand and SetSP can replace.
 */
#include "game/data/LWConfig.h"

namespace lockwyn {

void LWConfig::RegisterType() { engine::DataAssetRegistry::Get().Register<LWConfig>("LWConfig"); }

const LWConfig* LWConfig::SP() {
    // A failed load leaves m_instance null, which is why the next call tries again.
    if (!m_instance) m_instance = engine::LoadDataAsset<LWConfig>(kResourcePath);
    return m_instance.get();
}

// Pointers obtained from SP() earlier may dangle after this, since the old configuration can be
// freed.
void LWConfig::SetSP(std::shared_ptr<const LWConfig> config) { m_instance = std::move(config); }

std::string LWConfig::AudioRootPath() {
    const LWConfig* config = SP();
    return config ? config->m_AudioRootPath : std::string("Audio/");
}

void LWConfig::describe(engine::TypeBuilder<LWConfig>& b) {
    b.Field("m_Type", &LWConfig::m_Type)
        .Field("m_OpenLevelNum", &LWConfig::m_OpenLevelNum)
        .Field("m_LWStageTransitionInterval", &LWConfig::m_LWStageTransitionInterval)
        .Field("m_AudioRootPath", &LWConfig::m_AudioRootPath);
}

}  // namespace lockwyn
