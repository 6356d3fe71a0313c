/*
 * Turns a sprite, its flips and the object's transform into a textured quad. WorldCorners does the
 * geometry for the rest: bounds boxes its result, Prepare projects it to the screen through the
 * context, and PrepareWorld keeps it in world units, so no camera is involved. Draw is Prepare
 * followed at once by DrawPrepared.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

#include "engine/object/Transform.h"
#include "engine/render/RenderContext.h"

namespace engine {

bool SpriteRenderer::WorldCorners(Vector3 out[4]) const {
    if (!m_Sprite || !m_Sprite->texture || m_Sprite->rect.width <= 0 || m_Sprite->rect.height <= 0) return false;
    Vector2 size = m_Sprite->size();
    // A 200 by 100 pixel sprite at 100 pixels per unit with pivot (0.25, 0) spans x -0.5 to 1.5
    // and y 0 to 1. Flipping x makes that 0.5 to -1.5; the corner order stays, so the image comes
    // out mirrored.
    float x0 = -m_Sprite->pivot.x * size.x, x1 = x0 + size.x;
    float y0 = -m_Sprite->pivot.y * size.y, y1 = y0 + size.y;
    if (m_FlipX) x0 = -x0, x1 = -x1;
    if (m_FlipY) y0 = -y0, y1 = -y1;
    const Transform& t = transform();
    Quaternion q = t.localRotation();
    // Local values equal world values only without a parent, so a parented sprite takes the matrix
    // path even when unturned.
    if (q == Quaternion::identity() && !t.parent()) {
        // Most sprites stand unturned at the root: a scale and a shift, the same numbers the
        // full matrix gives, without building it.
        Vector3 p = t.localPosition(), s = t.localScale();
        out[0] = {x0 * s.x + p.x, y0 * s.y + p.y, p.z};
        out[1] = {x1 * s.x + p.x, y0 * s.y + p.y, p.z};
        out[2] = {x1 * s.x + p.x, y1 * s.y + p.y, p.z};
        out[3] = {x0 * s.x + p.x, y1 * s.y + p.y, p.z};
        return true;
    }
    Matrix4x4 m = t.localToWorldMatrix();
    out[0] = m.MultiplyPoint({x0, y0, 0});
    out[1] = m.MultiplyPoint({x1, y0, 0});
    out[2] = m.MultiplyPoint({x1, y1, 0});
    out[3] = m.MultiplyPoint({x0, y1, 0});
    return true;
}

Rect SpriteRenderer::bounds() const {
    Vector3 c[4];
    if (!WorldCorners(c)) return {};
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (int i = 1; i < 4; ++i) {
        x0 = std::min(x0, c[i].x), x1 = std::max(x1, c[i].x);
        y0 = std::min(y0, c[i].y), y1 = std::max(y1, c[i].y);
    }
    return Rect::MinMax(x0, y0, x1, y1);
}

void SpriteRenderer::Draw(RenderContext& ctx) {
    PreparedQuad q;
    Prepare(ctx, q);
    ctx.DrawPrepared(q);
}

bool SpriteRenderer::Prepare(const RenderContext& ctx, PreparedQuad& out) const {
    // Cleared first, so an early return leaves no texture from an earlier use; the answer is true
    // even then.
    out.texture = nullptr;
    Vector3 world[4];
    if (!m_Sprite || !m_Sprite->texture || !WorldCorners(world)) return true;
    Vector2 screen[4];
    for (int i = 0; i < 4; ++i) screen[i] = ctx.WorldToScreen(world[i]);
    RenderContext::PrepareQuad(*m_Sprite, screen, m_Color, out);
    return true;
}

bool SpriteRenderer::PrepareWorld(PreparedQuad& out, std::shared_ptr<const void>& keep) const {
    out.texture = nullptr;
    Vector3 world[4];
    if (!m_Sprite || !m_Sprite->texture || !WorldCorners(world)) return true;
    Vector2 corners[4];
    for (int i = 0; i < 4; ++i) corners[i] = {world[i].x, world[i].y};
    RenderContext::PrepareQuad(*m_Sprite, corners, m_Color, out);
    // Shares ownership of the sprite, and through it the texture, so both outlast a later
    // SetSprite. It is left untouched when there is nothing to draw.
    keep = m_Sprite;
    return true;
}

void SpriteRenderer::describe(TypeBuilder<SpriteRenderer>& b) {
    b.Name("SpriteRenderer");
    b.Base<Renderer2D>();
    b.Field("m_Sprite", &SpriteRenderer::m_Sprite);
    b.Field("m_Color", &SpriteRenderer::m_Color);
    b.Field("m_FlipX", &SpriteRenderer::m_FlipX);
    b.Field("m_FlipY", &SpriteRenderer::m_FlipY);
}

}  // namespace engine
