#pragma once
// Sets text into a texture: lines broken at '\n' and, with a wrap width, between words (and
// between CJK characters, never before closing punctuation), each line aligned left, centred
// or right within the widest line, each code point in the first face of the font's chain
// that has it. The texture holds white text whose alpha is the coverage: draw it tinted with
// the text's colour (vertex colours), so that colour changes and fades don't set it again.
// Results are cached by request: the most recent 256 of them, at most 8 M pixels together
// (holders keep theirs alive past eviction).
#include <cstdint>
#include <memory>
#include <string>

#include "engine/math/Vector.h"
#include "engine/render/Font.h"
#include "engine/render/Texture.h"

namespace engine {

enum class TextAlignment { Left, Center, Right };

struct TextRequest {
    std::string text;               // UTF-8
    std::string font = "default";
    int pixelSize = 16;             // em size in pixels
    FontStyle style = FontStyle::Normal;
    int wrapWidth = 0;              // pixels; 0: only '\n' breaks lines
    TextAlignment alignment = TextAlignment::Left;
    float lineSpacing = 1;          // multiplies the font's line height
    bool operator==(const TextRequest&) const = default;
};

struct TextImage {
    std::shared_ptr<Texture> texture;  // null for empty text or a font that can't be used
    int width = 0, height = 0;         // pixels
    int lineCount = 0;
    int lineHeight = 0;                // pixels from one baseline to the next
    int ascent = 0;                    // top of the image to the first baseline
};

class TextRasterizer {
public:
    static TextImage Render(const TextRequest& request);
    // The size the text would take, without making a texture.
    static TextImage Measure(const TextRequest& request);

    static void ClearCache();
    static std::size_t cacheSize();
    static void SetCacheCapacity(std::size_t entries);
};

}  // namespace engine
