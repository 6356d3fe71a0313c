#pragma once
// Named sprites cut from one sheet. The atlas has a name of its own (registries key atlases by
// it, not by the resource path).
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/Sprite.h"

namespace engine {

class SpriteAtlas {
public:
    SpriteAtlas(std::string name, std::shared_ptr<Texture> sheet, std::vector<std::shared_ptr<Sprite>> sprites);

    const std::string& name() const { return m_Name; }
    // The sprite of that name, or null.
    std::shared_ptr<Sprite> GetSprite(std::string_view spriteName) const;
    int spriteCount() const { return static_cast<int>(m_Sprites.size()); }
    // In the order of the file.
    const std::vector<std::shared_ptr<Sprite>>& sprites() const { return m_Sprites; }
    const std::shared_ptr<Texture>& sheet() const { return m_Sheet; }

private:
    std::string m_Name;
    std::shared_ptr<Texture> m_Sheet;
    std::vector<std::shared_ptr<Sprite>> m_Sprites;
    std::unordered_map<std::string, std::size_t> m_Index;
};

}  // namespace engine
