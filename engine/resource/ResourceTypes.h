#pragma once
// The resource subsystem's start-up registration: makes sure the built-in loaders exist and
// lets sprite fields in content (render's sprite codec) resolve through Resources.
#include <memory>
#include <string>

namespace engine {

struct Sprite;

void RegisterResourceTypes();

// A sprite by path for the fields of renderers and images, which hold mutable pointers:
// "Demo/key" (a PNG), "SpriteAtlas/ItemAtlas#key" or "SpriteAtlas/ItemAtlas/key" (an atlas sprite).
std::shared_ptr<Sprite> LoadSprite(const std::string& path);

}  // namespace engine
