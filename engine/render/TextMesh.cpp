/*
 * Places a text block in the world and draws it as one quad. Draw picks a pixel size from the
 * camera and the transform and has the text rasterized at it; LocalRect then scales the image back
 * to world units, so the pixel size affects sharpness rather than the intended size. bounds takes
 * the same path from a layout alone, without texture or camera.
 */
#include "engine/render/TextMesh.h"

#include <algorithm>
#include <cmath>

#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderContext.h"

namespace engine {

float TextMesh::lineHeightWorld() const { return effectiveFontSize() * m_CharacterSize / 10.0f; }

TextRequest TextMesh::Request(int pixelSize) const {
    TextRequest r;
    r.text = m_Text;
    r.font = m_Font;
    r.pixelSize = pixelSize;
    r.style = m_FontStyle;
    r.alignment = m_Alignment;
    r.lineSpacing = m_LineSpacing;
    return r;
}

// With font size 13 and character size 1, an image set at 26 pixels has k = 0.1 * 13 / 26 = 0.05,
// so 40 of its pixels cover 2 units.
Rect TextMesh::LocalRect(const TextImage& img, int pixelSize) const {
    // World units per pixel of the image: a font pixel is characterSize / 10 units.
    float k = m_CharacterSize / 10.0f * float(effectiveFontSize()) / float(pixelSize);
    float w = img.width * k, h = img.height * k;
    int a = static_cast<int>(m_Anchor);
    // Relies on the order of TextAnchor, three columns to a row: MiddleRight is 5, so column 2 and
    // row 1, giving x = -w and y = -h / 2. Y points up, so an upper anchor hangs the block below
    // the position.
    int column = a % 3, row = a / 3;
    float x = column == 0 ? 0 : (column == 1 ? -w / 2 : -w);
    float y = row == 0 ? -h : (row == 1 ? -h / 2 : 0);
    return {x, y, w, h};
}

Rect TextMesh::bounds() const {
    if (m_Text.empty()) return {};
    int size = effectiveFontSize();
    // Measured at the font size rather than the on-screen size, so the box does not change with
    // the zoom and may differ slightly from what Draw covers.
    TextImage img = TextRasterizer::Measure(Request(size));
    if (img.width <= 0 || img.height <= 0) return {};
    Rect r = LocalRect(img, size);
    Matrix4x4 m = transform().localToWorldMatrix();
    Vector3 c[4] = {m.MultiplyPoint({r.x, r.y, 0}), m.MultiplyPoint({r.xMax(), r.y, 0}),
                    m.MultiplyPoint({r.xMax(), r.yMax(), 0}), m.MultiplyPoint({r.x, r.yMax(), 0})};
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (auto& p : c) x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    return Rect::MinMax(x0, y0, x1, y1);
}

void TextMesh::Draw(RenderContext& ctx) {
    if (m_Text.empty() || m_CharacterSize <= 0) return;
    // Set the text at the size it covers on screen.
    float screenPerUnit = ctx.camera() ? ctx.camera()->pixelsPerUnit() : 1.0f;
    float scale = std::fabs(transform().lossyScale().y);
    int pixelSize = static_cast<int>(std::lround(lineHeightWorld() * screenPerUnit * scale));
    pixelSize = std::clamp(pixelSize, 1, 512);
    TextImage img = TextRasterizer::Render(Request(pixelSize));
    if (!img.texture) return;
    Rect r = LocalRect(img, pixelSize);
    Matrix4x4 m = transform().localToWorldMatrix();
    Vector2 corners[4] = {ctx.WorldToScreen(m.MultiplyPoint({r.x, r.y, 0})),
                          ctx.WorldToScreen(m.MultiplyPoint({r.xMax(), r.y, 0})),
                          ctx.WorldToScreen(m.MultiplyPoint({r.xMax(), r.yMax(), 0})),
                          ctx.WorldToScreen(m.MultiplyPoint({r.x, r.yMax(), 0}))};
    ctx.DrawQuad(img.texture.get(), corners, {0, 0, 1, 1}, m_Color);
}

void TextMesh::describe(TypeBuilder<TextMesh>& b) {
    b.Name("TextMesh");
    b.Base<Renderer2D>();
    b.Field("m_Text", &TextMesh::m_Text);
    b.Field("m_Font", &TextMesh::m_Font);
    b.Field("m_FontSize", &TextMesh::m_FontSize);
    b.Field("m_FontStyle", &TextMesh::m_FontStyle);
    b.Field("m_CharacterSize", &TextMesh::m_CharacterSize);
    b.Field("m_LineSpacing", &TextMesh::m_LineSpacing);
    b.Field("m_Anchor", &TextMesh::m_Anchor);
    b.Field("m_Alignment", &TextMesh::m_Alignment);
    b.Field("m_Color", &TextMesh::m_Color);
}

}  // namespace engine
