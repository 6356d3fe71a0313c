#pragma once
// The vignette's drawing ("Hidden/JVVignetteShader"): a full-screen overlay of the vignette
// colour whose opacity rises from nothing inside a clear circle around the centre to the
// colour's alpha outside it, over a soft edge. It reads its three parameters from a material:
//
//   _Vignette_Color     the colour (its alpha is the opacity outside the circle)
//   _Vignette_Center    (x, y, -, -): the centre, 0..1 of the image, origin bottom left
//   _Vignette_Settings  (intensity, smoothness, -, -)
//
// Distances are in image heights, so the circle stays round on any screen. The clear radius is
// (1.5 - intensity) / 2: intensity 1.5 darkens everything, about 0 nothing on a phone screen
// (the corners lie within 0.6 of the centre); the soft edge is `smoothness` wide.
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {
class Material;
class RenderContext;
}  // namespace engine

namespace Jova {

class JVVignetteShader {
public:
    static constexpr const char* Name = "Hidden/JVVignetteShader";
    static constexpr const char* ColorProperty = "_Vignette_Color";
    static constexpr const char* CenterProperty = "_Vignette_Center";
    static constexpr const char* SettingsProperty = "_Vignette_Settings";

    // The clear radius and the edge's width, in image heights.
    static float ClearRadius(float intensity);
    static float EdgeWidth(float smoothness);
    // Opacity factor 0..1 at `distance` image heights from the centre.
    static float Darkness(float distance, float intensity, float smoothness);

    // The first pass: draws the overlay over what the image holds now.
    static void DrawPass0(engine::RenderContext& ctx, const engine::Material& material);
};

}  // namespace Jova
