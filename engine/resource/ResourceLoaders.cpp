#include "engine/resource/ResourceLoaders.h"

#include "engine/resource/BuiltInLoaders.h"

namespace engine {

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
