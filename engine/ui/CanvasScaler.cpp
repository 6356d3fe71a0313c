/*
 * Turns the screen size into a scale factor and hands it to the canvas on the same object, but
 * only while that canvas is a root.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"

namespace engine {

float CanvasScaler::ComputeScaleFactor(Vector2 screen) const {
    if (m_UiScaleMode == ScaleMode::ConstantPixelSize) return m_ScaleFactor;
    // A zero or negative side would give ratios and logarithms without meaning, so such input
    // leaves the canvas unscaled.
    if (m_ReferenceResolution.x <= 0 || m_ReferenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
    float wr = screen.x / m_ReferenceResolution.x;
    float hr = screen.y / m_ReferenceResolution.y;
    switch (m_ScreenMatchMode) {
        case ScreenMatchMode::MatchWidthOrHeight: {
            // Blended in log space, so that a match of 0.5 treats doubling and halving alike.
            float lw = std::log2(wr), lh = std::log2(hr);
            // With an 800x600 reference on a 1600x600 screen the ratios are 2 and 1, their logs 1
            // and 0; a match of 0.5 gives 2^0.5, about 1.41.
            return std::pow(2.0f, lw + (lh - lw) * m_MatchWidthOrHeight);
        }
        // The smaller ratio keeps the whole reference area on screen; the larger one used by
        // Shrink fills the screen and may cut it off.
        case ScreenMatchMode::Expand: return std::min(wr, hr);
        case ScreenMatchMode::Shrink: return std::max(wr, hr);
    }
    return 1;
}

void CanvasScaler::Handle() {
    Canvas* canvas = gameObject().GetComponent<Canvas>();
    if (!canvas || !canvas->isRootCanvas()) return;
    canvas->SetScaleFactor(ComputeScaleFactor({static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}));
}

void CanvasScaler::describe(TypeBuilder<CanvasScaler>& b) {
    b.Name("CanvasScaler");
    b.Field("m_UiScaleMode", &CanvasScaler::m_UiScaleMode);
    b.Field("m_ScreenMatchMode", &CanvasScaler::m_ScreenMatchMode);
    b.Field("m_ReferenceResolution", &CanvasScaler::m_ReferenceResolution);
    b.Field("m_MatchWidthOrHeight", &CanvasScaler::m_MatchWidthOrHeight);
    b.Field("m_ScaleFactor", &CanvasScaler::m_ScaleFactor);
}

}  // namespace engine
