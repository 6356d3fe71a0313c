/*
 * Switches an image between an achievement's sprite and its locked look, with the mask enabled
 * only for the locked one.
 */
#include "game/achievements/AchievementItem.h"

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"

namespace lockwyn {

void AchievementItem::describe(engine::TypeBuilder<AchievementItem>& b) {
    b.Field("m_DisableColor", &AchievementItem::m_DisableColor)
        .Field("m_Img", &AchievementItem::m_Img)
        .Field("m_Mask", &AchievementItem::m_Mask);
}

void AchievementItem::SetAchievementImage(const std::string& path) {
    engine::Image* img = m_Img.Get();
    const bool locked = path.empty();
    if (img) {
        std::shared_ptr<engine::Sprite> sprite;
        if (!locked) {
            std::string error;
            sprite = engine::Sprite::Resolve(path, error);
            if (!sprite) engine::Log::Warning("AchievementItem on " + gameObject().Path() + ": " + error);
        }
        // The sprite is null both for a locked item and for a path that fails to resolve. The two
        // still differ: a failed path gets the white tint and no mask, so it doesn't pass for
        // locked.
        img->SetSprite(std::move(sprite));
        img->SetColor(locked ? m_DisableColor : engine::Color::white());
    }
    if (engine::Component* mask = m_Mask.Get()) mask->SetEnabled(locked);
}

}  // namespace lockwyn
