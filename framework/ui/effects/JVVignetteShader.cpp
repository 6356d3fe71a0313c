/*
 * Draws the vignette as a triangle mesh of concentric rings instead of evaluating each pixel.
 * DrawPass0 reads the three material parameters, converts image heights to pixels, and places nine
 * rings across the soft edge plus one beyond the image. Each ring has one opacity, and blending
 * between neighbouring rings approximates the smooth curve. ClearRadius and EdgeWidth are shared
 * with Darkness, which gives the same curve for a single distance, so a change to either moves
 * both.
 */
#include "framework/ui/effects/JVVignetteShader.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/RenderContext.h"
#include "engine/ui/Material.h"

namespace Jova {
namespace {

constexpr int kSegments = 96;    // around the circle: under 0.2 px from a true circle at 300 px
constexpr int kEdgeRings = 8;    // across the soft edge, to follow its S-curve
constexpr float kPi = 3.14159265358979f;

float SmoothStep01(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

engine::Color32 WithAlpha(engine::Color c, float alpha) {
    c.a = std::clamp(alpha, 0.0f, 1.0f);
    return engine::Color32::From(c);
}

}  // namespace

// Intensity 1 gives a radius of 0.25 image heights; from 1.5 upwards the radius stays 0.
float JVVignetteShader::ClearRadius(float intensity) { return std::max(0.0f, 1.5f - intensity) * 0.5f; }
// The lower bound keeps the division in Darkness away from zero and the rings of the mesh apart.
float JVVignetteShader::EdgeWidth(float smoothness) { return std::max(smoothness, 0.001f); }

// With intensity 1 and smoothness 0.01, a distance of 0.255 lies halfway through the edge and
// yields 0.5. The colour's own alpha is not included.
float JVVignetteShader::Darkness(float distance, float intensity, float smoothness) {
    const float r0 = ClearRadius(intensity);
    return SmoothStep01((distance - r0) / EdgeWidth(smoothness));
}

void JVVignetteShader::DrawPass0(engine::RenderContext& ctx, const engine::Material& material) {
    const int w = ctx.width(), h = ctx.height();
    if (w <= 0 || h <= 0) return;
    const engine::Color color = material.GetColor(ColorProperty);
    const engine::Color center = material.GetColor(CenterProperty);
    const engine::Color settings = material.GetColor(SettingsProperty);
    if (color.a <= 0) return;

    const float unit = float(h);  // one image height in pixels
    const engine::Vector2 c{center.r * float(w), center.g * float(h)};
    const float r0 = ClearRadius(settings.r) * unit;
    const float edge = EdgeWidth(settings.g) * unit;
    // Far enough past every corner of the image, wherever the centre is.
    const float far = std::max(r0 + edge, std::hypot(float(w), float(h)) + (c - engine::Vector2{w * 0.5f, h * 0.5f}).Length()) + 1;

    // Rings from the clear circle outwards; the last one lies past the image.
    std::vector<float> radius, alpha;
    // In an image 1000 pixels high, intensity 1 and smoothness 0.01 put these rings from 250 to
    // 260 pixels, 1.25 apart. Ring 0 has alpha 0, so the overlay starts without a visible line.
    for (int k = 0; k <= kEdgeRings; ++k) {
        radius.push_back(r0 + edge * float(k) / kEdgeRings);
        alpha.push_back(SmoothStep01(float(k) / kEdgeRings) * color.a);
    }
    // This ring repeats the full alpha of the one before it, so everything past the soft edge is
    // evenly shaded.
    radius.push_back(std::max(far, radius.back() + 1));
    alpha.push_back(color.a);

    const int rings = static_cast<int>(radius.size());
    std::vector<engine::Vertex2D> vertices;
    vertices.reserve(static_cast<std::size_t>(rings * kSegments));
    for (int ring = 0; ring < rings; ++ring) {
        for (int s = 0; s < kSegments; ++s) {
            const float a = 2 * kPi * float(s) / kSegments;
            engine::Vertex2D v;
            v.position = {c.x + std::cos(a) * radius[ring], c.y + std::sin(a) * radius[ring]};
            v.color = WithAlpha(color, alpha[ring]);
            vertices.push_back(v);
        }
    }
    std::vector<int> indices;
    indices.reserve(static_cast<std::size_t>((rings - 1) * kSegments * 6));
    for (int ring = 0; ring + 1 < rings; ++ring) {
        for (int s = 0; s < kSegments; ++s) {
            // The modulo closes the ring: segment 95 of ring 0 joins vertices 95 and 0 with 191
            // and 96 of the next ring. Nothing is built inside ring 0, which leaves the clear
            // circle untouched.
            const int a = ring * kSegments + s, b = ring * kSegments + (s + 1) % kSegments;
            const int c2 = a + kSegments, d = b + kSegments;
            indices.insert(indices.end(), {a, b, d, a, d, c2});
        }
    }
    ctx.DrawTriangles(nullptr, vertices, indices, engine::BlendMode::Alpha);
}

}  // namespace Jova
