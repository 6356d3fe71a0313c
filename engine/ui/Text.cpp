/*
 * Turns a string into a single textured quad. The setters mark the mesh dirty, and the layout too
 * where the text's size may change; the mesh build then renders the text at its on-screen pixel
 * size, converts the image back to canvas units and places it in the rect. Layout measuring, best
 * fit and the final render all go through Request, so they share the same rounding and wrapping.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/object/RectTransform.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

TextAlignment LineAlignment(TextAnchor a) {
    switch (a) {
        case TextAnchor::UpperLeft:
        case TextAnchor::MiddleLeft:
        case TextAnchor::LowerLeft: return TextAlignment::Left;
        case TextAnchor::UpperCenter:
        case TextAnchor::MiddleCenter:
        case TextAnchor::LowerCenter: return TextAlignment::Center;
        default: return TextAlignment::Right;
    }
}

// 0 left/bottom, 0.5 centre, 1 right/top.
Vector2 AnchorPoint(TextAnchor a) {
    // Relies on the enum running row by row from upper left, three to a row: value 7 gives 7 % 3 =
    // 1, so column 0.5, and 7 / 3 = 2, so row 0.
    int i = static_cast<int>(a);
    float col = (i % 3) * 0.5f;
    float row = 1.0f - (i / 3) * 0.5f;
    return {col, row};
}

}  // namespace

void Text::Changed() {
    SetVerticesDirty();
    SetLayoutDirty();
}

void Text::SetText(std::string text) {
    if (m_Text == text) return;
    m_Text = std::move(text);
    Changed();
}
void Text::SetFont(std::string name) {
    m_Font = std::move(name);
    Changed();
}
void Text::SetFontSize(int size) {
    m_FontSize = std::max(1, size);
    Changed();
}
void Text::SetFontStyle(FontStyle s) {
    m_FontStyle = s;
    Changed();
}
void Text::SetAlignment(TextAnchor a) {
    m_Alignment = a;
    // Alignment moves the text without resizing it, so the layout is left alone.
    SetVerticesDirty();
}
void Text::SetLineSpacing(float s) {
    m_LineSpacing = s;
    Changed();
}
void Text::SetHorizontalOverflow(HorizontalWrapMode m) {
    m_HorizontalOverflow = m;
    Changed();
}
void Text::SetResizeTextForBestFit(bool on) {
    m_BestFit = on;
    Changed();
}
void Text::SetResizeTextRange(int minSize, int maxSize) {
    m_MinSize = std::max(1, minSize);
    // Held to the minimum already raised, so (20, 5) becomes 20 to 20 and the best-fit search has
    // a size to try.
    m_MaxSize = std::max(m_MinSize, maxSize);
    Changed();
}

float Text::CanvasScale() const {
    Canvas* c = canvas();
    if (!c) return 1;
    float s = c->rootCanvas()->scaleFactor();
    // Callers divide by the result, so it must stay above zero.
    return s > 0 ? s : 1;
}

// The canvas scale can change without a setter running, so it is compared with the one last built
// for.
bool Text::IsMeshOutOfDate() const { return std::fabs(CanvasScale() - m_BuiltScale) > 1e-4f; }

TextRequest Text::Request(int fontSize, float scale, float wrapUnits) const {
    TextRequest r;
    r.text = m_Text;
    r.font = m_Font;
    r.pixelSize = std::max(1, static_cast<int>(std::lround(fontSize * scale)));
    r.style = m_FontStyle;
    // Rounds down, so 100.5 units at scale 1.5 wrap at 150 pixels; 0 stands for no wrapping.
    r.wrapWidth = wrapUnits > 0 ? std::max(1, static_cast<int>(std::floor(wrapUnits * scale))) : 0;
    r.alignment = LineAlignment(m_Alignment);
    r.lineSpacing = m_LineSpacing;
    return r;
}

float Text::preferredWidth() const {
    float scale = CanvasScale();
    return static_cast<float>(TextRasterizer::Measure(Request(m_FontSize, scale, 0)).width) / scale;
}

float Text::preferredHeight() const {
    float scale = CanvasScale();
    RectTransform* rt = rectTransform();
    float wrap = (m_HorizontalOverflow == HorizontalWrapMode::Wrap && rt) ? rt->rect().width : 0;
    return static_cast<float>(TextRasterizer::Measure(Request(m_FontSize, scale, wrap)).height) / scale;
}

void Text::OnPopulateMesh(VertexHelper& vh) {
    m_BuiltScale = CanvasScale();
    float scale = m_BuiltScale;
    RectTransform* rt = rectTransform();
    Rect r = rt ? rt->rect() : Rect{};
    float wrap = m_HorizontalOverflow == HorizontalWrapMode::Wrap ? r.width : 0;

    int size = m_FontSize;
    if (m_BestFit && !m_Text.empty()) {
        // The largest size in range whose text fits the rect.
        int lo = m_MinSize, hi = m_MaxSize, best = m_MinSize;
        // Binary search, which assumes that sizes above a failing one fail too. From 10 to 40 it
        // tries 25, then 33 if that fits or 17 if not; when nothing fits, the minimum stays.
        while (lo <= hi) {
            int mid = (lo + hi) / 2;
            TextImage m = TextRasterizer::Measure(Request(mid, scale, wrap));
            bool fits = m.height / scale <= r.height + 0.5f && (wrap > 0 || m.width / scale <= r.width + 0.5f);
            if (fits) {
                best = mid;
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
        size = best;
    }
    m_UsedSize = size;
    // Empty text drops the previous image, and without a texture no quad is added.
    m_Image = m_Text.empty() ? TextImage{} : TextRasterizer::Render(Request(size, scale, wrap));
    if (!m_Image.texture) return;

    float w = m_Image.width / scale, h = m_Image.height / scale;
    Vector2 a = AnchorPoint(m_Alignment);
    // The anchor shares out the free space: text 140 units wide, centred in a 200-unit rect,
    // starts 30 units in.
    float x0 = r.xMin() + (r.width - w) * a.x;
    float y0 = r.yMin() + (r.height - h) * a.y;
    // Whole screen pixels keep the glyphs crisp.
    x0 = std::round(x0 * scale) / scale;
    y0 = std::round(y0 * scale) / scale;
    Color32 c = Color32::From(m_Color);
    // The image's v runs downwards, so the bottom corners take 1.
    UIVertex quad[4] = {{{x0, y0, 0}, c, {0, 1}},
                        {{x0, y0 + h, 0}, c, {0, 0}},
                        {{x0 + w, y0 + h, 0}, c, {1, 0}},
                        {{x0 + w, y0, 0}, c, {1, 1}}};
    vh.AddUIVertexQuad(quad);
}

namespace {
std::string GetText(const Text& t) { return t.text(); }
void SetTextField(Text& t, const std::string& s) { t.SetText(s); }
}  // namespace

void Text::describe(TypeBuilder<Text>& b) {
    b.Name("Text");
    b.Base<Graphic>();
    b.Property<std::string>("m_Text", &GetText, &SetTextField);
    b.Field("m_Font", &Text::m_Font);
    b.Field("m_FontSize", &Text::m_FontSize);
    b.Field("m_FontStyle", &Text::m_FontStyle);
    b.Field("m_Alignment", &Text::m_Alignment);
    b.Field("m_LineSpacing", &Text::m_LineSpacing);
    b.Field("m_HorizontalOverflow", &Text::m_HorizontalOverflow);
    b.Field("m_BestFit", &Text::m_BestFit);
    b.Field("m_MinSize", &Text::m_MinSize);
    b.Field("m_MaxSize", &Text::m_MaxSize);
}

}  // namespace engine
