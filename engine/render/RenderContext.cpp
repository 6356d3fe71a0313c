#include "engine/render/RenderContext.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/math/Quaternion.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

SDL_BlendMode ToSdl(BlendMode b) {
    switch (b) {
        case BlendMode::Alpha: return SDL_BLENDMODE_BLEND;
        case BlendMode::Additive: return SDL_BLENDMODE_ADD;
        case BlendMode::Multiply: return SDL_BLENDMODE_MOD;
        case BlendMode::Opaque: return SDL_BLENDMODE_NONE;
    }
    return SDL_BLENDMODE_BLEND;
}

// An opaque texture with an opaque tint covers what is under it: no blending needed.
SDL_BlendMode CopyBlend(const Texture& t, BlendMode blend, Color32 tint) {
    if (blend == BlendMode::Alpha && tint.a == 255 && t.isOpaque()) return SDL_BLENDMODE_NONE;
    return ToSdl(blend);
}

// A rectangle edge to the nearest pixel boundary; halves go up, the same for every sprite.
float SnapEdge(float v) { return std::floor(v + 0.5f); }

// A sprite rectangle's coordinate (never negative) to whole pixels, halves up as lround does.
int RoundPixel(float v) { return static_cast<int>(double(v) + 0.5); }

// Vertices handed to SDL; reused from call to call.
std::vector<SDL_Vertex>& Scratch() {
    static std::vector<SDL_Vertex> v;
    return v;
}

std::uint64_t s_Contexts = 1;

}  // namespace

RenderContext::RenderContext(SDL_Renderer* renderer, int width, int height)
    : m_Renderer(renderer), m_Width(width), m_Height(height), m_Frame(++s_Contexts) {
    if (!renderer) return;
    float sx = 0, sy = 0;
    int ow = 0, oh = 0;
    SDL_RenderGetScale(renderer, &sx, &sy);
    m_OutputUnscaled =
        sx == 1 && sy == 1 && SDL_GetRendererOutputSize(renderer, &ow, &oh) == 0 && ow == width && oh == height;
}

void RenderContext::SetCamera(Camera* camera) {
    m_Camera = camera;
    if (!camera) return;
    // An unturned camera maps by a shift and a scale, done here without the camera's turn;
    // the arithmetic is the camera's own, so points land where Camera::WorldToScreenPoint says.
    Quaternion q = camera->transform().rotation();
    m_CameraUnturned = q == Quaternion::identity();
    m_CameraPos = camera->transform().position();
    m_PixelsPerUnit = camera->pixelsPerUnit();
    m_HalfWidth = float(camera->pixelWidth()) * 0.5f;
    m_HalfHeight = float(camera->pixelHeight()) * 0.5f;
}

Vector2 RenderContext::TurnedWorldToScreen(Vector3 world) const { return WorldToScreenPointOrSelf(m_Camera, world); }

void RenderContext::SetBlend(BlendMode blend) { SDL_SetRenderDrawBlendMode(m_Renderer, ToSdl(blend)); }

void RenderContext::Clear(Color color) {
    if (!m_Renderer) return;
    Color32 c = Color32::From(color);
    if (clipped()) {
        FillRect(clipRect(), color, BlendMode::Opaque);
        return;
    }
    SDL_SetRenderDrawColor(m_Renderer, c.r, c.g, c.b, c.a);
    SDL_RenderClear(m_Renderer);
    ++m_DrawCalls;
}

void RenderContext::FillRect(Rect r, Color color, BlendMode blend) {
    if (!m_Renderer) return;
    Color32 c = Color32::From(color);
    SetBlend(blend);
    SDL_SetRenderDrawColor(m_Renderer, c.r, c.g, c.b, c.a);
    SDL_FRect dst{r.x, FlipY(r.y + r.height), r.width, r.height};
    SDL_RenderFillRectF(m_Renderer, &dst);
    ++m_DrawCalls;
}

void RenderContext::DrawTriangles(Texture* texture, std::span<const Vertex2D> vertices, std::span<const int> indices,
                                  BlendMode blend) {
    if (!m_Renderer || vertices.empty()) return;
    SDL_Texture* tex = nullptr;
    if (texture) {
        tex = texture->Get(m_Renderer);
        if (!tex) return;  // the texture could not be made (reported once by Texture)
        texture->ApplySampling(tex, false, m_Frame);
        texture->ApplyDrawState(tex, ToSdl(blend), Color32{});
    } else {
        SetBlend(blend);
    }
    auto& out = Scratch();
    out.resize(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vertex2D& v = vertices[i];
        out[i].position = {v.position.x, FlipY(v.position.y)};
        out[i].color = {v.color.r, v.color.g, v.color.b, v.color.a};
        out[i].tex_coord = {v.uv.x, v.uv.y};
    }
    int count = indices.empty() ? static_cast<int>(vertices.size()) : static_cast<int>(indices.size());
    for (int index : indices)
        if (index < 0 || index >= static_cast<int>(vertices.size())) return;  // a broken mesh draws nothing
    SDL_RenderGeometry(m_Renderer, tex, out.data(), static_cast<int>(out.size()), indices.empty() ? nullptr : indices.data(),
                       indices.empty() ? 0 : count);
    ++m_DrawCalls;
    m_Triangles += count / 3;
}

void RenderContext::DrawQuad(Texture* texture, const Vector2 corners[4], Rect uv, Color color, BlendMode blend) {
    Color32 c = Color32::From(color);
    if (c.a == 0 && blend == BlendMode::Alpha) return;
    if (!texture) {
        DrawTexturedQuad(nullptr, corners, {}, uv, c, blend);
        return;
    }
    float tw = float(texture->width()), th = float(texture->height());
    SDL_Rect src{int(std::lround(uv.x * tw)), int(std::lround(uv.y * th)), int(std::lround(uv.width * tw)),
                 int(std::lround(uv.height * th))};
    DrawTexturedQuad(texture, corners, src, uv, c, blend);
}

void RenderContext::DrawQuad(const Sprite& sprite, const Vector2 corners[4], Color color) {
    PreparedQuad q;
    PrepareQuad(sprite, corners, color, q);
    DrawPrepared(q);
}

void RenderContext::PrepareQuad(const Sprite& sprite, const Vector2 corners[4], Color color, PreparedQuad& out) {
    out.texture = nullptr;
    if (!sprite.texture) return;
    out.color = Color32::From(color);
    if (out.color.a == 0) return;
    out.texture = sprite.texture.get();
    for (int i = 0; i < 4; ++i) out.corners[i] = corners[i];
    // The sprite's own pixel rectangle: no trip through texture coordinates and back.
    const Rect& r = sprite.rect;
    out.srcX = RoundPixel(r.x), out.srcY = RoundPixel(r.y), out.srcW = RoundPixel(r.width), out.srcH = RoundPixel(r.height);
}

void RenderContext::DrawPrepared(const PreparedQuad& q) {
    if (!q.texture) return;
    // Texture coordinates (for turned quads only) from the pixels.
    float tw = float(q.texture->width()), th = float(q.texture->height());
    Rect uv = tw > 0 && th > 0 ? Rect(float(q.srcX) / tw, float(q.srcY) / th, float(q.srcW) / tw, float(q.srcH) / th)
                               : Rect(0, 0, 1, 1);
    DrawTexturedQuad(q.texture, q.corners, SDL_Rect{q.srcX, q.srcY, q.srcW, q.srcH}, uv, q.color, BlendMode::Alpha);
}

void RenderContext::DrawTexturedQuad(Texture* texture, const Vector2 corners[4], const SDL_Rect& src, Rect uv,
                                     Color32 c, BlendMode blend) {
    const Vector2 &bl = corners[0], &br = corners[1], &tr = corners[2], &tl = corners[3];
    // Transforms leave crumbs of rounding; a thousandth of a pixel is no turn.
    auto same = [](float a, float b) { return std::fabs(a - b) < 1e-3f; };
    bool axisAligned = same(bl.x, tl.x) && same(br.x, tr.x) && same(bl.y, br.y) && same(tl.y, tr.y);
    if (texture && axisAligned && m_Renderer) {
        // Unturned quads are copies: the renderers' fastest path.
        SDL_Texture* tex = texture->Get(m_Renderer);
        if (!tex) return;
        int flip = SDL_FLIP_NONE;
        float x0 = bl.x, x1 = br.x, y0 = bl.y, y1 = tl.y;
        if (x1 < x0) {
            std::swap(x0, x1);
            flip |= SDL_FLIP_HORIZONTAL;
        }
        if (y1 < y0) {
            std::swap(y0, y1);
            flip |= SDL_FLIP_VERTICAL;
        }
        // Edges snap to whole pixels: a sprite on a whole-pixel position covers exactly its
        // pixel size (camera arithmetic leaves 63.99998 px, which SDL would cut to 63 and
        // scale), and neighbours that share an edge share its pixel column.
        x0 = SnapEdge(x0), x1 = SnapEdge(x1), y0 = SnapEdge(y0), y1 = SnapEdge(y1);
        if (x1 - x0 <= 0 || y1 - y0 <= 0) return;
        if (src.w <= 0 || src.h <= 0) return;
        SDL_FRect dst{x0, FlipY(y1), x1 - x0, y1 - y0};
        // Shown one to one, nearest sampling gives the filter's picture for less work (a
        // software GL rasteriser spends about a fifth of a sprite's time on filtering).
        bool exact = m_OutputUnscaled && dst.w == float(src.w) && dst.h == float(src.h);
        texture->ApplySampling(tex, exact, m_Frame);
        texture->ApplyDrawState(tex, CopyBlend(*texture, blend, c), c);
        if (flip == SDL_FLIP_NONE) SDL_RenderCopyF(m_Renderer, tex, &src, &dst);
        else SDL_RenderCopyExF(m_Renderer, tex, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
        ++m_DrawCalls;
        m_Triangles += 2;
        return;
    }
    bool quarterTurned = same(bl.x, br.x) && same(tl.x, tr.x) && same(bl.y, tl.y) && same(br.y, tr.y) &&
                         !same(bl.y, br.y) && !same(bl.x, tl.x);
    if (texture && quarterTurned && m_Renderer) {
        // A quarter-turned rectangle: SDL's software renderer takes such triangle pairs for
        // plain copies and loses the turn, so draw it as a turned copy.
        SDL_Texture* tex = texture->Get(m_Renderer);
        if (!tex) return;
        Vector2 e1 = br - bl, e2 = tl - bl;  // the image's x and y edges on screen
        float w = std::fabs(e1.y), h = std::fabs(e2.x);
        float turn = e1.y > 0 ? 90.0f : -90.0f;  // counter-clockwise, as on screen
        // Unflipped, the image's y edge is the x edge turned a further quarter.
        bool flipV = turn > 0 ? e2.x > 0 : e2.x < 0;
        Vector2 centre = (bl + tr) * 0.5f;
        if (src.w <= 0 || src.h <= 0) return;
        float left = SnapEdge(centre.x - w / 2), top = SnapEdge(FlipY(centre.y) - h / 2);
        SDL_FRect dst{left, top, SnapEdge(centre.x + w / 2) - left, SnapEdge(FlipY(centre.y) + h / 2) - top};
        texture->ApplySampling(tex, false, m_Frame);  // a turn about the centre may land on half pixels
        texture->ApplyDrawState(tex, CopyBlend(*texture, blend, c), c);
        // SDL turns clockwise on its top-down screen.
        SDL_RenderCopyExF(m_Renderer, tex, &src, &dst, -turn, nullptr, flipV ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
        ++m_DrawCalls;
        m_Triangles += 2;
        return;
    }
    Vertex2D v[4] = {{bl, c, {uv.x, uv.y + uv.height}},
                     {br, c, {uv.x + uv.width, uv.y + uv.height}},
                     {tr, c, {uv.x + uv.width, uv.y}},
                     {tl, c, {uv.x, uv.y}}};
    static const int quad[6] = {0, 1, 2, 0, 2, 3};
    DrawTriangles(texture, v, quad, blend);
}

void RenderContext::DrawSprite(const Sprite& sprite, Rect r, Color color, bool flipX, bool flipY) {
    if (!sprite.texture) return;
    float x0 = r.x, x1 = r.xMax(), y0 = r.y, y1 = r.yMax();
    if (flipX) std::swap(x0, x1);
    if (flipY) std::swap(y0, y1);
    Vector2 corners[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    DrawQuad(sprite.texture.get(), corners, sprite.uvRect(), color);
}

Rect RenderContext::clipRect() const {
    return m_Clips.empty() ? Rect(0, 0, float(m_Width), float(m_Height)) : m_Clips.back();
}

void RenderContext::PushClip(Rect r) {
    Rect cur = clipRect();
    float x0 = std::max(cur.x, r.x), y0 = std::max(cur.y, r.y);
    float x1 = std::min(cur.xMax(), r.xMax()), y1 = std::min(cur.yMax(), r.yMax());
    m_Clips.push_back(Rect::MinMax(x0, y0, std::max(x0, x1), std::max(y0, y1)));
    ApplyClip();
}

void RenderContext::PopClip() {
    if (!m_Clips.empty()) m_Clips.pop_back();
    ApplyClip();
}

void RenderContext::ApplyClip() {
    if (!m_Renderer) return;
    if (m_Clips.empty()) {
        SDL_RenderSetClipRect(m_Renderer, nullptr);
        return;
    }
    Rect r = m_Clips.back();
    int x0 = int(std::floor(r.x)), x1 = int(std::ceil(r.xMax()));
    int top = int(std::floor(FlipY(r.yMax()))), bottom = int(std::ceil(FlipY(r.y)));
    SDL_Rect clip{x0, top, std::max(0, x1 - x0), std::max(0, bottom - top)};
    // SDL treats an empty clip rectangle as "no clipping"; a 0-size clip must hide everything.
    if (clip.w == 0 || clip.h == 0) clip = {-2, -2, 1, 1};
    SDL_RenderSetClipRect(m_Renderer, &clip);
}

}  // namespace engine
