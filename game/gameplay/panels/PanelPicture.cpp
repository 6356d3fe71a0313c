/*
 * Resolves a resource path to a sprite and switches the image on or off with the result.
 */
#include "game/gameplay/panels/PanelPicture.h"

#include <set>

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace lockwyn {

void ShowPicture(engine::Image* image, const std::string& path) {
    if (!image) return;
    std::shared_ptr<engine::Sprite> sprite;
    if (!path.empty()) {
        std::string error;
        sprite = engine::Sprite::Resolve(path, error);
        // Static, so the paths are shared by all images; insert reports true just for a path's
        // first failure.
        static std::set<std::string> reported;
        if (!sprite && reported.insert(path).second)
            engine::Log::Warning("panel picture \"" + path + "\": " + (error.empty() ? "no such sprite" : error));
    }
    image->SetSprite(sprite);
    image->SetEnabled(sprite != nullptr);
}

}  // namespace lockwyn
