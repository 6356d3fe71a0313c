#pragma once
// TrueType fonts by name, each a chain of files: the font's own file first, then fallbacks that
// cover what it lacks (the CJK font for Chinese, Japanese and Korean). Text is set run by run,
// every code point in the first face of the chain that has its glyph.
//
// Names: "default" (DejaVu Sans with WenQuanYi Micro Hei behind it), or a file under the
// fonts folder (assets/Resources/Fonts/, with or without its extension), or a file path.
#include <memory>
#include <string>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace engine {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

class Font {
public:
    // The named font, or null when none of its files can be opened (reported once per name,
    // with the paths tried or the file and the reason).
    static std::shared_ptr<Font> Get(const std::string& name);
    // What drawing with the font would report (no such file, a damaged file), without
    // logging it or keeping anything open; empty when the font is usable. For the check.
    static std::string Problem(const std::string& name);
    // Where project fonts are looked for first (RenderSystem sets assets/Resources/Fonts).
    static void SetFontFolder(std::string folder);
    // Closes every open face and forgets every font (tests; shutdown).
    static void ClearAll();

    const std::string& name() const { return m_Name; }
    const std::vector<std::string>& files() const { return m_Files; }

    // The face of file `index` at `pixelSize` and `style`; null when it can't be opened
    // (reported once per file). Valid until the next call that opens faces many times over.
    TTF_Font* Face(int index, int pixelSize, FontStyle style);
    // Index of the first face in the chain with a glyph for `codePoint` (0 when none has it).
    int FaceFor(char32_t codePoint, int pixelSize, FontStyle style);
    int faceCount() const { return static_cast<int>(m_Files.size()); }

    Font(std::string name, std::vector<std::string> files) : m_Name(std::move(name)), m_Files(std::move(files)) {}

private:
    std::string m_Name;
    std::vector<std::string> m_Files;
};

}  // namespace engine
