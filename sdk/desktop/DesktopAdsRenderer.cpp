/*
 * Paints the active ad network's current scene in a render pass that runs as a post effect.
 * Install registers one callback, which asks DesktopAdNetwork::Active() for the network on each
 * run and hands its Describe() result to DrawScene. No network pointer is kept between runs, and
 * nothing is drawn while none is active. The pass id is the only state held here, with zero
 * meaning that no pass is registered.
 */
#include "sdk/desktop/DesktopAdsRenderer.h"

#include <string>

#include "engine/render/RenderContext.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextRasterizer.h"
#include "sdk/desktop/DesktopAdNetwork.h"

namespace Jova {
namespace {

constexpr int kPassOrder = 1 << 20;  // after the UI canvases and post effects
engine::RenderSystem::PassId g_AdsPass = 0;

void DrawLabel(engine::RenderContext& ctx, const std::string& text, engine::Vector2 centre, int pixelSize,
               engine::Color color) {
    // Empty text is ordinary input: the countdown becomes "" once it has run out.
    if (text.empty()) return;
    engine::TextRequest req;
    req.text = text;
    req.pixelSize = pixelSize;
    req.alignment = engine::TextAlignment::Center;
    engine::TextImage img = engine::TextRasterizer::Render(req);
    if (!img.texture) return;
    // An image of 100 x 20 centred on (400, 300) gets its bottom-left corner at (350, 290).
    float x0 = centre.x - img.width * 0.5f, y0 = centre.y - img.height * 0.5f;
    // Bottom-left, bottom-right, top-right, top-left, as DrawQuad takes them.
    const engine::Vector2 corners[4] = {{x0, y0}, {x0 + img.width, y0}, {x0 + img.width, y0 + img.height}, {x0, y0 + img.height}};
    ctx.DrawQuad(img.texture.get(), corners, engine::Rect(0, 0, 1, 1), color);
}

// The four strips lie inside the rectangle, so the outline never widens it. They overlap at the
// corners, where a translucent colour would be blended twice.
void Outline(engine::RenderContext& ctx, engine::Rect r, engine::Color color, float w) {
    ctx.FillRect({r.x, r.y, r.width, w}, color);
    ctx.FillRect({r.x, r.yMax() - w, r.width, w}, color);
    ctx.FillRect({r.x, r.y, w, r.height}, color);
    ctx.FillRect({r.xMax() - w, r.y, w, r.height}, color);
}

void DrawScene(engine::RenderContext& ctx, const DesktopAdsScene& scene) {
    const engine::Color placeholder{0.95f, 0.85f, 0.25f, 0.85f};
    const engine::Color ink{0.1f, 0.1f, 0.1f, 1};
    for (const auto& b : scene.banners) {
        ctx.FillRect(b.rect, placeholder);
        Outline(ctx, b.rect, ink, 2);
        DrawLabel(ctx, b.label, b.rect.center(), 20, ink);
    }
    // The overlay is painted after the banners so that it covers them.
    if (!scene.overlay) return;
    const DesktopAdOverlay& o = *scene.overlay;
    const float w = static_cast<float>(ctx.width()), h = static_cast<float>(ctx.height());
    ctx.FillRect({0, 0, w, h}, {0.05f, 0.05f, 0.1f, 0.92f});
    // The origin is at the bottom left, so larger fractions stand higher: on a screen 1000 high
    // the title is centred at 620, the countdown at 500 and the caption at 380.
    DrawLabel(ctx, o.title, {w * 0.5f, h * 0.62f}, 30, engine::Color::white());
    DrawLabel(ctx, o.countdown, {w * 0.5f, h * 0.5f}, 96, {1, 0.85f, 0.3f, 1});
    DrawLabel(ctx, o.caption, {w * 0.5f, h * 0.38f}, 22, {0.8f, 0.8f, 0.85f, 1});
    ctx.FillRect(o.closeButton, {0.85f, 0.2f, 0.2f, 1});
    Outline(ctx, o.closeButton, engine::Color::white(), 2);
    DrawLabel(ctx, o.closeLabel, o.closeButton.center(), 22, engine::Color::white());
}

}  // namespace

void DesktopAdsRenderer::Install() {
    // Dropping the earlier pass first keeps a repeated call from drawing the scene twice.
    Uninstall();
    g_AdsPass = engine::RenderSystem::AddPostEffect(kPassOrder, [](engine::RenderContext& ctx) {
        if (DesktopAdNetwork* network = DesktopAdNetwork::Active()) DrawScene(ctx, network->Describe());
    });
}

void DesktopAdsRenderer::Uninstall() {
    if (g_AdsPass) engine::RenderSystem::RemovePass(g_AdsPass);
    g_AdsPass = 0;
}

}  // namespace Jova
