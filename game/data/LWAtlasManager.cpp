/*
 * Keeps the loaded sprite atlases in a list and looks sprites up in it, by sprite name alone or
 * within a named atlas. LoadAtlas lets each atlas name in only once, which the lookups and
 * RemoveAtlas rely on.
 */
#include "game/data/LWAtlasManager.h"

#include <algorithm>

#include "engine/content/ContentErrors.h"
#include "engine/resource/Resources.h"

namespace lockwyn {

void LWAtlasManager::LoadAtlas(const std::string& atlasfile) {
    auto atlas = engine::Resources::Load<engine::SpriteAtlas>(atlasfile);
    if (!atlas) return;
    const std::string& name = atlas->name();
    auto taken = std::find_if(m_Atlas.begin(), m_Atlas.end(), [&](const auto& e) { return e.first == name; });
    if (taken != m_Atlas.end()) {
        // Loading the same atlas object again is harmless and stays silent; only a different atlas
        // under the same name is reported.
        if (taken->second != atlas) {
            engine::ReportContentError(engine::Resources::FindFile<engine::SpriteAtlas>(atlasfile), "/name",
                                       "a sprite atlas named \"" + name + "\" is already loaded; this one is left out");
        }
        return;
    }
    m_Atlas.emplace_back(name, std::move(atlas));
}

void LWAtlasManager::RemoveAtlas(const std::string& atlasfile) {
    // Entries are kept by atlas name, not by path, so the atlas is loaded to learn its name.
    auto atlas = engine::Resources::Load<engine::SpriteAtlas>(atlasfile);
    if (!atlas) return;
    std::erase_if(m_Atlas, [&](const auto& e) { return e.first == atlas->name(); });
}

std::shared_ptr<engine::Sprite> LWAtlasManager::GetSprite(std::string_view spriteName) const {
    for (const auto& [name, atlas] : m_Atlas) {
        if (auto sprite = atlas->GetSprite(spriteName)) return sprite;
    }
    return nullptr;
}

std::shared_ptr<engine::Sprite> LWAtlasManager::GetSprite(std::string_view spriteName, std::string_view atlasName) const {
    for (const auto& [name, atlas] : m_Atlas) {
        // Names are unique in the list, so the search ends at the first match, even when that
        // atlas lacks the sprite.
        if (name == atlasName) return atlas->GetSprite(spriteName);
    }
    return nullptr;
}

}  // namespace lockwyn
