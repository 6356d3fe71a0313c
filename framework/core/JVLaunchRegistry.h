#pragma once
// Launch classes by the names the engine-configuration asset gives (code module and full class
// name). The game registers its launch class by an explicit call before the engine starts:
//
//   Jova::JVLaunchRegistry::Register<Launch>("Lockwyn", "Lockwyn.Launch");
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "framework/core/JVLaunchApp.h"

namespace Jova {

class JVLaunchRegistry {
public:
    using Factory = std::function<std::unique_ptr<JVLaunchApp>()>;

    static void Register(const std::string& assemblyName, const std::string& className, Factory factory);
    template <class T>
        requires std::is_base_of_v<JVLaunchApp, T>
    static void Register(const std::string& assemblyName, const std::string& className) {
        Register(assemblyName, className, [] { return std::unique_ptr<JVLaunchApp>(new T()); });
    }
    static void Unregister(const std::string& assemblyName, const std::string& className);

    static bool Has(const std::string& assemblyName, const std::string& className);
    // A new instance, or null when nothing is registered under the pair.
    static std::unique_ptr<JVLaunchApp> Create(const std::string& assemblyName, const std::string& className);

private:
    static std::map<std::pair<std::string, std::string>, Factory>& factories();
};

}  // namespace Jova
