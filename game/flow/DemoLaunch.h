#pragma once
#include "framework/core/JVLaunchApp.h"

namespace lockwyn {

// The launch class of the engine and framework demos, until the game's own launch sequence
// arrives: the demo scenes set themselves up, so it only takes the touch settings of a phone
// game (one finger at a time) and says that the demo is running.
class DemoLaunch : public Jova::JVLaunchApp {
public:
    static constexpr const char* kAssembly = "Lockwyn";
    static constexpr const char* kClass = "Lockwyn.DemoLaunch";
    void StartUp() override;
};

}  // namespace lockwyn
