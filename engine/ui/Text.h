#pragma once
// Text on a canvas, set with the engine's fonts (Latin and CJK), placed in its rect by an
// anchor (which also aligns the lines), wrapped at the rect's width or left on one line, and
// optionally shrunk (best fit) until it fits the rect. The glyphs are set at the size they
// have on screen, so the text stays sharp under any canvas scale.
#include <string>

#include "engine/render/TextMesh.h"
#include "engine/render/TextRasterizer.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };

template <>
struct EnumTraits<HorizontalWrapMode> {
    static constexpr std::array<std::pair<const char*, HorizontalWrapMode>, 2> names{
        {{"Wrap", HorizontalWrapMode::Wrap}, {"Overflow", HorizontalWrapMode::Overflow}}};
};

class Text : public Graphic, public ILayoutElement {
public:
    Text() { m_RaycastTarget = false; }
    const char* TypeName() const override { return "Text"; }

    const std::string& text() const { return m_Text; }
    void SetText(std::string text);
    const std::string& font() const { return m_Font; }
    void SetFont(std::string name);
    int fontSize() const { return m_FontSize; }
    void SetFontSize(int size);
    FontStyle fontStyle() const { return m_FontStyle; }
    void SetFontStyle(FontStyle s);
    TextAnchor alignment() const { return m_Alignment; }
    void SetAlignment(TextAnchor a);
    float lineSpacing() const { return m_LineSpacing; }
    void SetLineSpacing(float s);
    HorizontalWrapMode horizontalOverflow() const { return m_HorizontalOverflow; }
    void SetHorizontalOverflow(HorizontalWrapMode m);
    bool resizeTextForBestFit() const { return m_BestFit; }
    void SetResizeTextForBestFit(bool on);
    int resizeTextMinSize() const { return m_MinSize; }
    int resizeTextMaxSize() const { return m_MaxSize; }
    void SetResizeTextRange(int minSize, int maxSize);

    // The font size used at the last build (the best-fit result when best fit is on).
    int fontSizeUsedForBestFit() const { return m_UsedSize; }

    std::shared_ptr<Texture> mainTexture() const override { return m_Image.texture; }

    // Layout: the text's size unwrapped (width) and wrapped at the rect's width (height).
    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float preferredWidth() const override;
    float preferredHeight() const override;

    static void describe(TypeBuilder<Text>& b);

protected:
    void OnPopulateMesh(VertexHelper& vh) override;
    bool IsMeshOutOfDate() const override;

private:
    float CanvasScale() const;
    TextRequest Request(int fontSize, float scale, float wrapUnits) const;
    void Changed();

    std::string m_Text;
    std::string m_Font = "default";
    int m_FontSize = 14;
    FontStyle m_FontStyle = FontStyle::Normal;
    TextAnchor m_Alignment = TextAnchor::UpperLeft;
    float m_LineSpacing = 1;
    HorizontalWrapMode m_HorizontalOverflow = HorizontalWrapMode::Wrap;
    bool m_BestFit = false;
    int m_MinSize = 10;
    int m_MaxSize = 40;

    TextImage m_Image;
    float m_BuiltScale = 0;
    int m_UsedSize = 0;
};

}  // namespace engine
