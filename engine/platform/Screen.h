#pragma once
#include "engine/math/Rect.h"

namespace engine {

// The screen (window or offscreen surface) in pixels; origin at the bottom left.
class Screen {
public:
    static int width() { return s_Width; }
    static int height() { return s_Height; }
    // The area not covered by notches and rounded corners; the whole screen on the desktop.
    static Rect safeArea() { return s_HasSafeArea ? s_SafeArea : Rect(0, 0, float(s_Width), float(s_Height)); }
    static float dpi() { return s_Dpi; }

    static void SetSize(int w, int h) { s_Width = w; s_Height = h; }
    static void SetSafeArea(Rect r) { s_SafeArea = r; s_HasSafeArea = true; }
    static void ClearSafeArea() { s_HasSafeArea = false; }
    static void SetDpi(float dpi) { s_Dpi = dpi; }

private:
    static inline int s_Width = 640, s_Height = 1136;
    static inline Rect s_SafeArea{};
    static inline bool s_HasSafeArea = false;
    static inline float s_Dpi = 326;
};

}  // namespace engine
