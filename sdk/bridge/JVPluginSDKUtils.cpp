/*
 * Converts world or screen points, whose y grows upwards, into the whole top-left pixels used to
 * place ads.
 */
#include "sdk/bridge/JVPluginSDKUtils.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

namespace Jova {

std::pair<int, int> JVPluginSDKUtils::ScreenToTopLeftPixels(engine::Vector2 p, int screenHeight) {
    // The flip comes before truncation: y 300.5 on a screen 1080 high gives 779.5, hence 779.
    return {static_cast<int>(p.x), static_cast<int>(static_cast<float>(screenHeight) - p.y)};
}

std::pair<int, int> JVPluginSDKUtils::GetCustomBannerPosition(engine::Vector2 worldPos, const engine::Camera* camera) {
    engine::Vector2 p = worldPos;
    if (camera) p = camera->WorldToScreenPoint(engine::Vector3(worldPos)).xy();
    return ScreenToTopLeftPixels(p, engine::Screen::height());
}

}  // namespace Jova
