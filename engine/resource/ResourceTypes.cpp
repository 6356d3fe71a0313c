/*
 * Connects sprite users to the resource cache: RegisterResourceTypes installs a resolver that
 * loads sprites by path and explains failures, while LoadSprite serves direct callers and answers
 * null on failure.
 */
#include "engine/resource/ResourceTypes.h"

#include "engine/render/Sprite.h"
#include "engine/resource/ResourceLoaders.h"
#include "engine/resource/Resources.h"

namespace engine {

std::shared_ptr<Sprite> LoadSprite(const std::string& path) {
    // Sprites are immutable once made (see Sprite.h); renderers just hold them unconst.
    return std::const_pointer_cast<Sprite>(Resources::Load<Sprite>(path));
}

void RegisterResourceTypes() {
    // The first call to Get builds the loader table and registers the built-in types.
    ResourceLoaders::Get();  // the built-in loaders
    Sprite::SetResolver([](const std::string& path, std::string& error) -> std::shared_ptr<Sprite> {
        // Load sets the status, which tells a file that was found but unusable from a path that
        // names nothing. error is written only when no sprite came back.
        ResourceStatus status = ResourceStatus::Missing;
        auto sprite = Resources::Load<Sprite>(path, &status);
        if (!sprite)
            error = status == ResourceStatus::Damaged ? "the sprite \"" + path + "\" could not be read (see its file's error)"
                                                      : "no sprite \"" + path + "\"";
        return std::const_pointer_cast<Sprite>(sprite);
    });
}

}  // namespace engine
