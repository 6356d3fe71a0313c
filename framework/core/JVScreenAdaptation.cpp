#include "framework/core/JVScreenAdaptation.h"

#include <string>

#include "engine/core/Log.h"

namespace Jova {

JVScreenAdaptation JVCalculateScreenAdaptation(int width, int height, engine::Vector2 reference,
                                               ScreenAdaptationEnum rule) {
    const float rw = reference.x, rh = reference.y;
    float w = static_cast<float>(width), h = static_cast<float>(height);
    if (width <= 0 || height <= 0) {
        engine::Log::Error("JVDirector: the screen reports " + std::to_string(width) + " x " + std::to_string(height) +
                           " pixels; adapting to the reference resolution instead");
        w = rw;
        h = rh;
    }
    const float aspect = h / w;
    const bool matchHeight = rule == ScreenAdaptationEnum::FixHeight ? rh / aspect >= rw : rw / aspect > rh;
    JVScreenAdaptation a;
    float visibleHeight;
    if (matchHeight) {
        a.matchWidthOrHeight = 1;
        a.uiScale = rh / h;
        visibleHeight = rh;
    } else {
        a.matchWidthOrHeight = 0;
        a.uiScale = rw / w;
        visibleHeight = aspect * rw;
    }
    a.cameraSize = visibleHeight / 200.0f;
    return a;
}

}  // namespace Jova
