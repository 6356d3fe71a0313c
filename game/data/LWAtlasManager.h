#pragma once
// The sprite atlases the game has loaded, by each atlas's own name, in registration order.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/resource/SpriteAtlas.h"
#include "framework/core/JVSingleton.h"

namespace lockwyn {

class LWAtlasManager : public Jova::JVSingleton<LWAtlasManager> {
public:
    // Loads the atlas at a resource path and registers it under its name. A missing atlas does
    // nothing; a second atlas under a name already registered is reported and left out.
    void LoadAtlas(const std::string& atlasfile);

    // The first registered atlas's sprite of that name, or null.
    std::shared_ptr<engine::Sprite> GetSprite(std::string_view spriteName) const;
    // The sprite of the named atlas; null when no atlas has that name or it lacks the sprite.
    std::shared_ptr<engine::Sprite> GetSprite(std::string_view spriteName, std::string_view atlasName) const;

    // Tools and tests: forgets every atlas.
    void Clear() { m_Atlas.clear(); }

private:
    friend class Jova::JVSingleton<LWAtlasManager>;
    LWAtlasManager() = default;

    void RemoveAtlas(const std::string& atlasfile);

    std::vector<std::pair<std::string, std::shared_ptr<const engine::SpriteAtlas>>> m_Atlas;
};

}  // namespace lockwyn
