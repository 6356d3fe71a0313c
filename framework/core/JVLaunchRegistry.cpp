/*
 * Maps a pair of assembly and class name to the factory that builds the launch object;
 * registration has to precede the Create that relies on it.
 */
#include "framework/core/JVLaunchRegistry.h"

namespace Jova {

std::map<std::pair<std::string, std::string>, JVLaunchRegistry::Factory>& JVLaunchRegistry::factories() {
    // never freed (static teardown)
    static auto& registry = *new std::map<std::pair<std::string, std::string>, Factory>();
    return registry;
}

void JVLaunchRegistry::Register(const std::string& assemblyName, const std::string& className, Factory factory) {
    // Registering the same pair again replaces the earlier factory.
    factories()[{assemblyName, className}] = std::move(factory);
}

void JVLaunchRegistry::Unregister(const std::string& assemblyName, const std::string& className) {
    factories().erase({assemblyName, className});
}

std::unique_ptr<JVLaunchApp> JVLaunchRegistry::Create(const std::string& assemblyName, const std::string& className) {
    auto it = factories().find({assemblyName, className});
    // An empty factory counts as unregistered, since calling an empty std::function throws.
    if (it == factories().end() || !it->second) return nullptr;
    return it->second();
}

}  // namespace Jova
