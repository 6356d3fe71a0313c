/*
 * Builds the mesh of a sprite image in one of three ways: one stretched quad, a nine-piece grid
 * with borders of fixed size, or a quad cut to a fill amount. OnPopulateMesh first works out the
 * drawing rect, which may be narrowed to the sprite's aspect ratio, and passes it to the builder
 * for the current type. All three take the sprite from activeSprite() and the colour from the
 * graphic. Setters skip values that change nothing, so repeated assignments cost no rebuild.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/object/RectTransform.h"

namespace engine {
namespace {

// Canvas units per sprite pixel: sprites at 100 pixels per unit show one pixel per unit.
constexpr float kReferencePixelsPerUnit = 100;

// A sprite at 50 pixels per unit gives 100 / 50 = 2 canvas units per pixel; a density of zero or
// less counts as 1.
float UnitsPerPixel(const Sprite& s) { return s.pixelsPerUnit > 0 ? kReferencePixelsPerUnit / s.pixelsPerUnit : 1; }

struct UvRect {
    float u0, v0, u1, v1;  // u0,v0 top-left; u1,v1 bottom-right (renderer convention)
};

// Without a sprite or texture the full 0 to 1 range is used, so the quad is still drawn.
UvRect UvOf(const Sprite* s) {
    if (!s || !s->texture) return {0, 0, 1, 1};
    Rect uv = s->uvRect();
    return {uv.x, uv.y, uv.x + uv.width, uv.y + uv.height};
}

// A quad from (x0, y0) (bottom-left, local units) to (x1, y1), with its uvs: u grows with x,
// v grows downwards (so the bottom edge has the larger v).
void AddQuad(VertexHelper& vh, float x0, float y0, float x1, float y1, float u0, float vBottom, float u1, float vTop,
             Color32 c) {
    UIVertex quad[4] = {{{x0, y0, 0}, c, {u0, vBottom}},
                        {{x0, y1, 0}, c, {u0, vTop}},
                        {{x1, y1, 0}, c, {u1, vTop}},
                        {{x1, y0, 0}, c, {u1, vBottom}}};
    vh.AddUIVertexQuad(quad);
}

}  // namespace

void Image::SetSprite(std::shared_ptr<Sprite> s) {
    if (m_Sprite == s) return;
    m_Sprite = std::move(s);
    // Another sprite can change the mesh, the texture and the preferred size, so layout is marked
    // as well.
    SetAllDirty();
}

void Image::SetOverrideSprite(std::shared_ptr<Sprite> s) {
    if (m_OverrideSprite == s) return;
    m_OverrideSprite = std::move(s);
    SetAllDirty();
}

void Image::SetFillAmount(float a) {
    // Clamped before the comparison, so setting 1.5 on a full image changes nothing.
    a = std::clamp(a, 0.0f, 1.0f);
    if (a == m_FillAmount) return;
    m_FillAmount = a;
    SetVerticesDirty();
}

std::shared_ptr<Texture> Image::mainTexture() const {
    const auto& s = activeSprite();
    return s ? s->texture : nullptr;
}

Vector2 Image::NativeSize() const {
    const auto& s = activeSprite();
    if (!s) return {0, 0};
    float k = UnitsPerPixel(*s);
    return {s->rect.width * k, s->rect.height * k};
}

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt || !activeSprite()) return;
    // With both anchors on the same point the size delta is the size itself; with stretched
    // anchors it would be added to the parent's share.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta(NativeSize());
    SetAllDirty();
}

Rect Image::DrawingRect() const {
    RectTransform* rt = rectTransform();
    Rect r = rt ? rt->rect() : Rect{};
    const auto& s = activeSprite();
    // Both heights are divisors below. An object without a RectTransform also leaves here, as its
    // empty rect has height 0, so `rt` can be used freely further down.
    if (!m_PreserveAspect || !s || s->rect.height <= 0 || r.height <= 0) return r;
    float spriteRatio = s->rect.width / s->rect.height;
    float rectRatio = r.width / r.height;
    Vector2 pivot = rt->pivot();
    // The sprite is wider than the rect, so the width stays and the height shrinks. A 200x100
    // sprite in a 100x100 rect gets height 50, and a pivot of 0.5 moves it up by 25; a pivot of 0
    // would keep it at the bottom.
    if (spriteRatio > rectRatio) {
        float h = r.width / spriteRatio;
        r.y += (r.height - h) * pivot.y;
        r.height = h;
    } else {
        float w = r.height * spriteRatio;
        r.x += (r.width - w) * pivot.x;
        r.width = w;
    }
    return r;
}

void Image::OnPopulateMesh(VertexHelper& vh) {
    Rect r = DrawingRect();
    switch (m_Type) {
        case Type::Simple: PopulateSimple(vh, r); break;
        case Type::Sliced: PopulateSliced(vh, r); break;
        case Type::Filled: PopulateFilled(vh, r); break;
    }
}

void Image::PopulateSimple(VertexHelper& vh, Rect r) const {
    UvRect uv = UvOf(activeSprite().get());
    AddQuad(vh, r.xMin(), r.yMin(), r.xMax(), r.yMax(), uv.u0, uv.v1, uv.u1, uv.v0, Color32::From(m_Color));
}

void Image::PopulateSliced(VertexHelper& vh, Rect r) const {
    const Sprite* s = activeSprite().get();
    // Without borders there is nothing to slice, and without a texture the border uvs below could
    // not be computed.
    if (!s || s->border.empty() || !s->texture) {
        PopulateSimple(vh, r);
        return;
    }
    float k = UnitsPerPixel(*s);
    // Borders in local units, shrunk together when the rect is smaller than both borders.
    float l = s->border.left * k, rr = s->border.right * k, b = s->border.bottom * k, t = s->border.top * k;
    if (l + rr > r.width && l + rr > 0) {
        // Borders of 30 and 10 in a rect 20 wide are scaled by 0.5 to 15 and 5, which leaves no
        // middle column.
        float f = r.width / (l + rr);
        l *= f;
        rr *= f;
    }
    if (b + t > r.height && b + t > 0) {
        float f = r.height / (b + t);
        b *= f;
        t *= f;
    }
    float xs[4] = {r.xMin(), r.xMin() + l, r.xMax() - rr, r.xMax()};
    float ys[4] = {r.yMin(), r.yMin() + b, r.yMax() - t, r.yMax()};
    UvRect uv = UvOf(s);
    float tw = static_cast<float>(s->texture->width()), th = static_cast<float>(s->texture->height());
    // The uvs use the unscaled borders in texels, so a corner squeezed above still shows its whole
    // border, only smaller.
    float us[4] = {uv.u0, uv.u0 + s->border.left / tw, uv.u1 - s->border.right / tw, uv.u1};
    // v grows downwards: the bottom row has the largest v.
    float vs[4] = {uv.v1, uv.v1 - s->border.bottom / th, uv.v0 + s->border.top / th, uv.v0};
    Color32 c = Color32::From(m_Color);
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y) {
            if (!m_FillCenter && x == 1 && y == 1) continue;
            // Skips pieces without area, such as the row of a zero border or a middle used up by
            // the borders.
            if (xs[x + 1] <= xs[x] || ys[y + 1] <= ys[y]) continue;
            AddQuad(vh, xs[x], ys[y], xs[x + 1], ys[y + 1], us[x], vs[y], us[x + 1], vs[y + 1], c);
        }
}

// Cuts the quad and its uvs by the same fraction, so the sprite is revealed rather than squeezed.
// At 0.25 a rect 200 wide shows 50 units with the first quarter of the u range.
void Image::PopulateFilled(VertexHelper& vh, Rect r) const {
    if (m_FillAmount <= 0) return;
    UvRect uv = UvOf(activeSprite().get());
    float x0 = r.xMin(), x1 = r.xMax(), y0 = r.yMin(), y1 = r.yMax();
    float u0 = uv.u0, u1 = uv.u1, vb = uv.v1, vt = uv.v0;
    if (m_FillMethod == FillMethod::Horizontal) {
        float w = r.width * m_FillAmount, du = (u1 - u0) * m_FillAmount;
        // Origin 1 keeps the right edge fixed and fills leftwards; any other value fills from the
        // left.
        if (m_FillOrigin == 1) {
            x0 = x1 - w;
            u0 = u1 - du;
        } else {
            x1 = x0 + w;
            u1 = u0 + du;
        }
    } else {
        float h = r.height * m_FillAmount, dv = (vb - vt) * m_FillAmount;
        // Here origin 1 fills down from the top, so the top v stays and the bottom v moves;
        // otherwise the fill rises from the bottom edge.
        if (m_FillOrigin == 1) {
            y0 = y1 - h;
            vb = vt + dv;
        } else {
            y1 = y0 + h;
            vt = vb - dv;
        }
    }
    AddQuad(vh, x0, y0, x1, y1, u0, vb, u1, vt, Color32::From(m_Color));
}

namespace {
std::shared_ptr<Sprite> GetSprite(const Image& i) { return i.sprite(); }
// Going through SetSprite means that a sprite assigned from data marks the image dirty like one
// set in code.
void SetSpriteField(Image& i, const std::shared_ptr<Sprite>& s) { i.SetSprite(s); }
}  // namespace

void Image::describe(TypeBuilder<Image>& b) {
    b.Name("Image");
    b.Base<Graphic>();
    b.Property<std::shared_ptr<Sprite>>("m_Sprite", &GetSprite, &SetSpriteField);
    b.Field("m_Type", &Image::m_Type);
    b.Field("m_PreserveAspect", &Image::m_PreserveAspect);
    b.Field("m_FillCenter", &Image::m_FillCenter);
    b.Field("m_FillMethod", &Image::m_FillMethod);
    b.Field("m_FillOrigin", &Image::m_FillOrigin);
    b.Field("m_FillAmount", &Image::m_FillAmount);
}

}  // namespace engine
