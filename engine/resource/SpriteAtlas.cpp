/*
 * Finds sprites by name through an index of list positions that the constructor fills once.
 */
#include "engine/resource/SpriteAtlas.h"

namespace engine {

SpriteAtlas::SpriteAtlas(std::string name, std::shared_ptr<Texture> sheet, std::vector<std::shared_ptr<Sprite>> sprites)
    : m_Name(std::move(name)), m_Sheet(std::move(sheet)), m_Sprites(std::move(sprites)) {
    // emplace keeps the first of equal names; a later one is still in sprites().
    for (std::size_t i = 0; i < m_Sprites.size(); ++i) m_Index.emplace(m_Sprites[i]->name, i);
}

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(std::string_view spriteName) const {
    auto it = m_Index.find(std::string(spriteName));
    return it == m_Index.end() ? nullptr : m_Sprites[it->second];
}

}  // namespace engine
