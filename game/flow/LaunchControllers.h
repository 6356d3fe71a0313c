#pragma once
// The panel controllers the launch registers, in registration order, each under its UI id.
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "framework/ui/JVUIBaseCtrl.h"
#include "framework/ui/JVUIVo.h"

namespace lockwyn {

struct LaunchController {
    int id;  // UI id (LWUIConfig, OrnUIConfig)
    std::function<std::unique_ptr<Jova::JVUIBaseCtrl>(const Jova::JVUIVo&)> make;
};

// The game's table, in the launch's order.
const std::vector<LaunchController>& LaunchControllers();

// The launch's full order of UI ids; the table follows it (leaving out what isn't built yet).
std::span<const int> LaunchControllerOrder();

// Makes each controller with its id's UIConfig record and registers it with the UI manager,
// in the table's order. UIConfig::Init must have run.
void RegisterLaunchControllers(std::span<const LaunchController> table);

}  // namespace lockwyn
