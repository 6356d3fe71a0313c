#pragma once
// The game's launch class: the director makes it once, before the first scene, and calls
// StartUp, which sets up every registry and manager the scenes rely on.
#include <string>

#include "framework/core/JVLaunchApp.h"

namespace lockwyn {

class Launch : public Jova::JVLaunchApp {
public:
    static constexpr const char* kAssembly = "Lockwyn";
    static constexpr const char* kClass = "Lockwyn.Launch";
    static constexpr const char* kItemAtlas = "SpriteAtlas/ItemAtlas";
    static constexpr const char* kMusic = "bgm";
    static constexpr const char* kChannelPlatformCfg = "Configs/ChannelPlatformCfg";

    // The key that deciphers the SDK's configuration resources (LaunchSettings).
    static std::string Key();

    void StartUp() override;

private:
    void _initUI();
    void _initLockwyn();
    void _initRes();
    void _initCfg();
    void NextBtn();
};

}  // namespace lockwyn
