#pragma once
// Launch settings, the data asset "LaunchSettings": the key that deciphers the SDK's
// configuration resources. The environment variable LOCKWYN_LAUNCH_KEY, when set and not
// empty, overrides the asset; without either the key is the shipped default.
//
//   {"type": "LaunchSettings", "m_Key": "tkwuzemrp857962"}
#include <string>

#include "engine/reflect/JsonCodec.h"
#include "engine/resource/DataAsset.h"

namespace lockwyn {

class LaunchSettings : public engine::DataAsset {
public:
    static constexpr const char* kResourcePath = "LaunchSettings";
    static constexpr const char* kKeyVariable = "LOCKWYN_LAUNCH_KEY";
    static constexpr const char* kDefaultKey = "tkwuzemrp857962";

    static void RegisterType();

    // The key in force: the environment's, else the asset's, else the default. Read afresh
    // on every call; never logged.
    static std::string Key();

    static void describe(engine::TypeBuilder<LaunchSettings>& b) { b.Field("m_Key", &LaunchSettings::m_Key); }

private:
    std::string m_Key = kDefaultKey;
};

}  // namespace lockwyn
