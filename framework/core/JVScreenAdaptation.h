#pragma once
// How the design resolution is fitted to the screen: which axis the UI matches, the UI's
// reference pixels per screen pixel, and the orthographic size of every main camera
// (100 reference pixels per world unit).
#include "engine/math/Vector.h"
#include "framework/core/JVEngineConfig.h"

namespace Jova {

struct JVScreenAdaptation {
    float matchWidthOrHeight = 0;  // 0: the UI matches the screen width, 1: the height
    float uiScale = 1;             // reference pixels per screen pixel along the matched axis
    float cameraSize = 0;          // half the visible height in world units
};

// `width` x `height` is the screen in pixels; a screen without size counts as the reference.
JVScreenAdaptation JVCalculateScreenAdaptation(int width, int height, engine::Vector2 referenceResolution,
                                               ScreenAdaptationEnum rule);

}  // namespace Jova
