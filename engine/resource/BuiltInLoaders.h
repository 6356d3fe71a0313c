#pragma once
namespace engine {

class ResourceLoaders;

// Text assets, sprites, sprite atlases, data assets and object templates.
void RegisterBuiltInLoaders(ResourceLoaders& loaders);

}  // namespace engine
