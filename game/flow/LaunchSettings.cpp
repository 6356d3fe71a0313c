/*
 * Resolves the launch key from the first non-empty source, so a set but empty variable or an asset
 * with an empty m_Key falls through.
 */
#include "game/flow/LaunchSettings.h"

#include <cstdlib>

namespace lockwyn {

void LaunchSettings::RegisterType() { engine::DataAssetRegistry::Get().Register<LaunchSettings>("LaunchSettings"); }

std::string LaunchSettings::Key() {
    if (const char* env = std::getenv(kKeyVariable); env && *env) return env;
    if (auto settings = engine::LoadDataAsset<LaunchSettings>(kResourcePath); settings && !settings->m_Key.empty())
        return settings->m_Key;
    return kDefaultKey;
}

}  // namespace lockwyn
