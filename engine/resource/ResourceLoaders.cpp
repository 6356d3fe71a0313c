#include "engine/resource/ResourceLoaders.h"

#include "engine/resource/BuiltInLoaders.h"

namespace engine {

std::string ResourceName(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

ResourceLoaders& ResourceLoaders::Get() {
    static ResourceLoaders loaders = [] {
        ResourceLoaders r;
        // The engine's own resource types are always loadable, even before start-up
        // registration ran (tools, tests).
        RegisterBuiltInLoaders(r);
        return r;
    }();
    return loaders;
}

}  // namespace engine
