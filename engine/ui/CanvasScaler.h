#pragma once
// Sets its canvas's scale factor from the screen: a constant factor, or scaled so that a
// reference resolution fits, matching the width, the height or a blend of both.
#include "engine/math/Vector.h"
#include "engine/object/Component.h"
#include "engine/reflect/JsonCodec.h"

namespace engine {

class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };
    enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

    const char* TypeName() const override { return "CanvasScaler"; }

    ScaleMode uiScaleMode() const { return m_UiScaleMode; }
    void SetUiScaleMode(ScaleMode m) { m_UiScaleMode = m; }
    ScreenMatchMode screenMatchMode() const { return m_ScreenMatchMode; }
    void SetScreenMatchMode(ScreenMatchMode m) { m_ScreenMatchMode = m; }
    Vector2 referenceResolution() const { return m_ReferenceResolution; }
    void SetReferenceResolution(Vector2 r) { m_ReferenceResolution = r; }
    // 0: match the width, 1: match the height, between: a blend (in log space).
    float matchWidthOrHeight() const { return m_MatchWidthOrHeight; }
    void SetMatchWidthOrHeight(float m) { m_MatchWidthOrHeight = m < 0 ? 0 : (m > 1 ? 1 : m); }
    float scaleFactor() const { return m_ScaleFactor; }
    void SetScaleFactor(float f) { m_ScaleFactor = f > 0 ? f : 1; }

    // The factor for a screen of this size.
    float ComputeScaleFactor(Vector2 screenSize) const;
    // Applies it to the canvas on this object (the canvas calls this before each layout).
    void Handle();

    static void describe(TypeBuilder<CanvasScaler>& b);

private:
    ScaleMode m_UiScaleMode = ScaleMode::ConstantPixelSize;
    ScreenMatchMode m_ScreenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    Vector2 m_ReferenceResolution{800, 600};
    float m_MatchWidthOrHeight = 0;
    float m_ScaleFactor = 1;
};

template <>
struct EnumTraits<CanvasScaler::ScaleMode> {
    static constexpr std::array<std::pair<const char*, CanvasScaler::ScaleMode>, 2> names{
        {{"ConstantPixelSize", CanvasScaler::ScaleMode::ConstantPixelSize},
         {"ScaleWithScreenSize", CanvasScaler::ScaleMode::ScaleWithScreenSize}}};
};
template <>
struct EnumTraits<CanvasScaler::ScreenMatchMode> {
    static constexpr std::array<std::pair<const char*, CanvasScaler::ScreenMatchMode>, 3> names{
        {{"MatchWidthOrHeight", CanvasScaler::ScreenMatchMode::MatchWidthOrHeight},
         {"Expand", CanvasScaler::ScreenMatchMode::Expand},
         {"Shrink", CanvasScaler::ScreenMatchMode::Shrink}}};
};

}  // namespace engine
