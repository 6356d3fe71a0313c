#pragma once
// Text in the world, drawn like a sprite at its transform. One line is fontSize × characterSize
// / 10 world units high (fontSize 0 means 13): fontSize 100 with characterSize 0.1 is the
// size of fontSize 10 with characterSize 1, only sharper. The text is set at the pixel size it
// has on screen, so it stays crisp whatever the camera's zoom. The anchor says which point of
// the text block sits on the object's position; the alignment places lines within the block.
#include <string>

#include "engine/math/Color.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/TextRasterizer.h"

namespace engine {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

template <>
struct EnumTraits<TextAnchor> {
    static constexpr std::array<std::pair<const char*, TextAnchor>, 9> names{{{"UpperLeft", TextAnchor::UpperLeft},
                                                                               {"UpperCenter", TextAnchor::UpperCenter},
                                                                               {"UpperRight", TextAnchor::UpperRight},
                                                                               {"MiddleLeft", TextAnchor::MiddleLeft},
                                                                               {"MiddleCenter", TextAnchor::MiddleCenter},
                                                                               {"MiddleRight", TextAnchor::MiddleRight},
                                                                               {"LowerLeft", TextAnchor::LowerLeft},
                                                                               {"LowerCenter", TextAnchor::LowerCenter},
                                                                               {"LowerRight", TextAnchor::LowerRight}}};
};
template <>
struct EnumTraits<TextAlignment> {
    static constexpr std::array<std::pair<const char*, TextAlignment>, 3> names{
        {{"Left", TextAlignment::Left}, {"Center", TextAlignment::Center}, {"Right", TextAlignment::Right}}};
};
template <>
struct EnumTraits<FontStyle> {
    static constexpr std::array<std::pair<const char*, FontStyle>, 4> names{{{"Normal", FontStyle::Normal},
                                                                              {"Bold", FontStyle::Bold},
                                                                              {"Italic", FontStyle::Italic},
                                                                              {"BoldAndItalic", FontStyle::BoldAndItalic}}};
};

class TextMesh : public Renderer2D {
public:
    TextMesh() = default;
    const char* TypeName() const override { return "TextMesh"; }

    const std::string& text() const { return m_Text; }
    void SetText(std::string text) { m_Text = std::move(text); }
    const std::string& font() const { return m_Font; }
    void SetFont(std::string name) { m_Font = std::move(name); }
    int fontSize() const { return m_FontSize; }
    void SetFontSize(int size) { m_FontSize = size < 0 ? 0 : size; }
    FontStyle fontStyle() const { return m_FontStyle; }
    void SetFontStyle(FontStyle s) { m_FontStyle = s; }
    float characterSize() const { return m_CharacterSize; }
    void SetCharacterSize(float s) { m_CharacterSize = s; }
    float lineSpacing() const { return m_LineSpacing; }
    void SetLineSpacing(float s) { m_LineSpacing = s; }
    TextAnchor anchor() const { return m_Anchor; }
    void SetAnchor(TextAnchor a) { m_Anchor = a; }
    TextAlignment alignment() const { return m_Alignment; }
    void SetAlignment(TextAlignment a) { m_Alignment = a; }
    Color color() const { return m_Color; }
    void SetColor(Color c) { m_Color = c; }

    // Height of one line in world units (before the transform's scale).
    float lineHeightWorld() const;

    Rect bounds() const override;
    void Draw(RenderContext& ctx) override;
    bool drawKeepsScene() const override { return true; }  // it only sets text into the cache

    static void describe(TypeBuilder<TextMesh>& b);

private:
    // The block's local rectangle (world units, before the transform) for a laid-out image set
    // at `pixelSize`.
    Rect LocalRect(const TextImage& img, int pixelSize) const;
    TextRequest Request(int pixelSize) const;
    int effectiveFontSize() const { return m_FontSize > 0 ? m_FontSize : 13; }

    std::string m_Text;
    std::string m_Font = "default";
    int m_FontSize = 0;
    FontStyle m_FontStyle = FontStyle::Normal;
    float m_CharacterSize = 1;
    float m_LineSpacing = 1;
    TextAnchor m_Anchor = TextAnchor::UpperLeft;
    TextAlignment m_Alignment = TextAlignment::Left;
    Color m_Color = Color::white();
};

}  // namespace engine
