#pragma once
#include <utility>

#include "engine/math/Vector.h"

namespace engine {
class Camera;
}

namespace Jova {

class JVPluginSDKUtils {
public:
    // The SDK's placement of an ad for a world point: the camera's screen point of `worldPos`
    // (or `worldPos` itself as a screen point without a camera), as whole pixels from the left
    // and from the top edge, each truncated toward zero.
    static std::pair<int, int> GetCustomBannerPosition(engine::Vector2 worldPos, const engine::Camera* camera);
    // The same for a screen point (origin bottom left) on a screen `screenHeight` pixels high.
    static std::pair<int, int> ScreenToTopLeftPixels(engine::Vector2 screenPos, int screenHeight);
};

}  // namespace Jova
