/*
 * Draws the canvases as one render pass. Each run brings the canvases up to date, then takes their
 * graphics in turn, works out the clip from the masks above, moves the mesh from local space
 * through world to screen space, and bakes tint and greyscale into the vertex colours.
 * DrawCanvases resets the drawn count that DrawCanvas adds to, so calling DrawCanvas alone
 * continues the old count.
 */
#include "engine/ui/UiRenderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"

namespace engine {
namespace {

// After the scene's renderers; post effects come after every pass.
constexpr int kCanvasPassOrder = 1000;

RenderSystem::PassId g_Pass = 0;
int g_Drawn = 0;

std::uint8_t Luminance(Color32 c) {
    // The weights add up to 1, so a grey keeps its value, while pure red (255, 0, 0) becomes 76.
    float l = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
    return static_cast<std::uint8_t>(std::clamp(l + 0.5f, 0.0f, 255.0f));
}

Color32 Multiply(Color32 c, Color tint) {
    // Adding 0.5 rounds to the nearest value, and the clamp stops a tint above 1 from wrapping the
    // byte: 200 * 1.5 gives 255.
    auto ch = [](std::uint8_t v, float k) { return static_cast<std::uint8_t>(std::clamp(v * k + 0.5f, 0.0f, 255.0f)); };
    return {ch(c.r, tint.r), ch(c.g, tint.g), ch(c.b, tint.b), ch(c.a, tint.a)};
}

struct Mapper {
    Camera* camera = nullptr;
    Vector2 operator()(Vector3 world) const { return WorldToScreenPointOrSelf(camera, world); }
};

// The screen rectangle of a rect transform (the bounds of its corners).
Rect ScreenRectOf(RectTransform& rt, const Mapper& map) {
    Vector3 corners[4];
    rt.GetWorldCorners(corners);
    // Starts inside out so the first corner sets both bounds. A rotated rect yields its enclosing
    // upright box, which is larger than the rect itself.
    Vector2 mn{1e30f, 1e30f}, mx{-1e30f, -1e30f};
    for (Vector3 c : corners) {
        Vector2 s = map(c);
        mn = {std::min(mn.x, s.x), std::min(mn.y, s.y)};
        mx = {std::max(mx.x, s.x), std::max(mx.y, s.y)};
    }
    return Rect::MinMax(mn.x, mn.y, mx.x, mx.y);
}

// The clip of every mask above the graphic (up to its canvas); false when there is none.
bool ClipFor(Graphic& g, Canvas& canvas, const Mapper& map, Rect& clip, bool& hidden) {
    bool any = false;
    hidden = false;
    for (Transform* t = &g.transform(); t; t = t->parent()) {
        GameObject& go = t->gameObject();
        bool own = t == &g.transform();
        for (int i = 0; i < go.ComponentCount(); ++i) {
            auto* m = dynamic_cast<MaskBase*>(go.ComponentAt(i));
            if (!m || !m->isActiveAndEnabled()) continue;
            if (own) {
                // Tested before the clipping check, so a mask that doesn't clip its own graphic
                // can still hide it.
                if (auto* mask = dynamic_cast<Mask*>(m); mask && !mask->showMaskGraphic()) hidden = true;
                if (!m->clipsOwnGraphic()) continue;
            }
            RectTransform* rt = m->rectTransform();
            if (!rt) continue;
            Rect r = ScreenRectOf(*rt, map);
            if (!any) {
                clip = r;
                any = true;
            } else {
                // Nested masks intersect: 0..100 with 60..160 leaves 60..100. Ranges that don't
                // meet, such as 0..50 and 60..160, leave no positive size, and DrawCanvas then
                // skips the graphic.
                clip = Rect::MinMax(std::max(clip.xMin(), r.xMin()), std::max(clip.yMin(), r.yMin()),
                                    std::min(clip.xMax(), r.xMax()), std::min(clip.yMax(), r.yMax()));
            }
        }
        // Checked after the object's components, so a mask on the canvas object itself still
        // counts.
        if (&go == &canvas.gameObject()) break;
    }
    return any;
}

}  // namespace

void UiRenderer::Install() {
    // Removing the earlier pass first keeps a repeated call from drawing everything twice.
    Uninstall();
    g_Pass = RenderSystem::AddPass(kCanvasPassOrder, [](RenderContext& ctx) { DrawCanvases(ctx); });
}

void UiRenderer::Uninstall() {
    if (g_Pass) RenderSystem::RemovePass(g_Pass);
    g_Pass = 0;
}

int UiRenderer::lastGraphicsDrawn() { return g_Drawn; }

void UiRenderer::DrawCanvases(RenderContext& ctx) {
    g_Drawn = 0;
    Canvas::ForceUpdateCanvases();
    for (Canvas* c : Canvas::SortedDrawCanvases()) DrawCanvas(ctx, *c);
}

void UiRenderer::DrawCanvas(RenderContext& ctx, Canvas& canvas) {
    Mapper map{canvas.rootCanvas()->eventCamera()};
    std::vector<Graphic*> graphics;
    canvas.CollectGraphics(graphics);
    std::vector<Vertex2D> verts;
    for (Graphic* g : graphics) {
        Rect clip;
        bool hidden = false;
        bool clipped = ClipFor(*g, canvas, map, clip, hidden);
        if (hidden) continue;
        if (clipped && (clip.width <= 0 || clip.height <= 0)) continue;
        const VertexHelper& mesh = g->mesh();
        if (mesh.currentIndexCount() == 0) continue;

        std::shared_ptr<Material> material = g->materialForRendering();
        bool grey = material && material->IsKeywordEnabled(Material::kGreyKeyword);
        Color tint = g->canvasRendererColor() * (material ? material->color() : Color::white());
        std::shared_ptr<Texture> texture = g->mainTexture();
        // Texture and vertex colours both need greying, as a coloured tint would otherwise bring
        // colour back.
        if (grey && texture) texture = texture->Greyscale();

        Matrix4x4 m = g->transform().localToWorldMatrix();
        verts.clear();
        verts.reserve(mesh.vertices().size());
        for (const UIVertex& v : mesh.vertices()) {
            Color32 c = Multiply(v.color, tint);
            if (grey) {
                std::uint8_t l = Luminance(c);
                c = {l, l, l, c.a};
            }
            // One output vertex per mesh vertex, in the same order, because the mesh's indices are
            // passed on unchanged.
            verts.push_back({map(m.MultiplyPoint(v.position)), c, v.uv0});
        }
        if (clipped) ctx.PushClip(clip);
        ctx.DrawTriangles(texture.get(), verts, mesh.indices());
        // Must mirror the condition of the push, or the clip would carry over to later graphics.
        if (clipped) ctx.PopClip();
        ++g_Drawn;
    }
}

}  // namespace engine
