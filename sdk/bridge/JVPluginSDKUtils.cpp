#include "sdk/bridge/JVPluginSDKUtils.h"

#include "engine/platform/Screen.h"
#if __has_include("engine/render/Camera.h")
#include "engine/render/Camera.h"
#define LOCKWYN_HAS_CAMERA 1
#endif

namespace Jova {

std::pair<int, int> JVPluginSDKUtils::ScreenToTopLeftPixels(engine::Vector2 p, int screenHeight) {
    return {static_cast<int>(p.x), static_cast<int>(static_cast<float>(screenHeight) - p.y)};
}

std::pair<int, int> JVPluginSDKUtils::GetCustomBannerPosition(engine::Vector2 worldPos, const engine::Camera* camera) {
    engine::Vector2 p = worldPos;
#ifdef LOCKWYN_HAS_CAMERA
    if (camera) p = camera->WorldToScreenPoint(engine::Vector3(worldPos)).xy();
#else
    (void)camera;
#endif
    return ScreenToTopLeftPixels(p, engine::Screen::height());
}

}  // namespace Jova
