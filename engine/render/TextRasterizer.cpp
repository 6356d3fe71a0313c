/*
 * Turns a text request into an image. MakeLayout splits the text into paragraphs, picks a font
 * face per code point, wraps and measures the lines; Measure stops there, while Render goes on to
 * Paint, which draws the glyphs in white and leaves the colour to whoever draws the image.
 * Rendered images stay in one process-wide cache, most recently used first, limited by entries and
 * by pixels. The cache has no lock, so calls that touch it must not overlap.
 */
#include "engine/render/TextRasterizer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <list>
#include <unordered_map>
#include <vector>

#include "engine/core/Utf8.h"
#include "engine/render/TtfLibrary.h"

namespace engine {
namespace {

// Only called with a face in hand, so the library is loaded.
const TtfLibrary& Ttf() { return *TtfLibrary::Get(); }

// --- code points ---

bool IsCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

// Punctuation that must not start a line.
bool ClosesLine(char32_t c) {
    switch (c) {
        case 0x3001: case 0x3002: case 0xFF0C: case 0xFF0E: case 0xFF01: case 0xFF1F: case 0xFF1A: case 0xFF1B:
        case 0xFF09: case 0x300D: case 0x300F: case 0x300B: case 0x3011: case 0x3009: case 0x30FC: case 0x2026:
        case ',': case '.': case '!': case '?': case ':': case ';': case ')':
            return true;
        default: return false;
    }
}

// Needs i >= 1, as it looks at the code point before; MakeLayout asks only past the start of a
// line. In "ab cd" the one place is before the c, so the space stays with the upper line.
bool CanBreakBefore(const std::vector<char32_t>& cps, std::size_t i) {
    char32_t prev = cps[i - 1], cur = cps[i];
    if (cur == ' ' || ClosesLine(cur)) return false;
    return prev == ' ' || IsCjk(prev) || IsCjk(cur);
}

// --- layout ---

struct Run {
    int face;
    std::string utf8;
    int x = 0;
};
struct Line {
    std::vector<Run> runs;
    int width = 0;
};
struct Layout {
    bool ok = false;
    std::vector<Line> lines;
    int width = 0, height = 0, lineHeight = 0, ascent = 0;
};

int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

// ok stays false without a font or without its first face at this size. So ok implies that fontOut
// is set, which Render relies on when it dereferences it.
Layout MakeLayout(const TextRequest& req, std::shared_ptr<Font>& fontOut) {
    Layout L;
    auto font = Font::Get(req.font);
    fontOut = font;
    if (!font) return L;
    int size = Clamp(req.pixelSize, 1, 1024);
    if (!font->Face(0, size, req.style)) return L;

    std::vector<char32_t> cps = DecodeUtf8(req.text);
    for (auto& c : cps)
        if (c == '\t') c = ' ';
    // Paragraphs, with \r\n and lone \r as line ends.
    std::vector<std::vector<char32_t>> paragraphs(1);
    // Each line end opens a new paragraph: "a" and a line feed give two, and the empty second one
    // still becomes a line of width 0.
    for (std::size_t i = 0; i < cps.size(); ++i) {
        if (cps[i] == '\r') {
            if (i + 1 < cps.size() && cps[i + 1] == '\n') ++i;
            paragraphs.emplace_back();
        } else if (cps[i] == '\n') {
            paragraphs.emplace_back();
        } else {
            paragraphs.back().push_back(cps[i]);
        }
    }
    // Empty text has no lines and height 0, whereas a lone line end gives two lines.
    if (cps.empty()) paragraphs.clear();

    std::vector<bool> used(static_cast<std::size_t>(font->faceCount()), false);
    auto emit = [&](const std::vector<char32_t>& p, const std::vector<int>& faces, std::size_t a, std::size_t b) {
        while (b > a && p[b - 1] == ' ' && b != p.size()) --b;  // spaces at a wrap point hang
        Line line;
        for (std::size_t i = a; i < b; ++i) {
            if (line.runs.empty() || line.runs.back().face != faces[i]) line.runs.push_back({faces[i], {}});
            AppendUtf8(line.runs.back().utf8, p[i]);
        }
        for (auto& run : line.runs) {
            int w = 0, h = 0;
            if (TTF_Font* f = font->Face(run.face, size, req.style)) Ttf().SizeUTF8(f, run.utf8.c_str(), &w, &h);
            run.x = line.width;
            line.width += w;
            used[static_cast<std::size_t>(run.face)] = true;
        }
        L.lines.push_back(std::move(line));
    };

    for (auto& p : paragraphs) {
        std::vector<int> faces(p.size());
        std::vector<int> advance(p.size());
        for (std::size_t i = 0; i < p.size(); ++i) {
            faces[i] = font->FaceFor(p[i], size, req.style);
            int adv = 0;
            if (TTF_Font* f = font->Face(faces[i], size, req.style))
                Ttf().GlyphMetrics32(f, static_cast<Uint32>(p[i]), nullptr, nullptr, nullptr, nullptr, &adv);
            advance[i] = adv;
        }
        if (req.wrapWidth <= 0) {
            emit(p, faces, 0, p.size());
            continue;
        }
        std::size_t start = 0, i = 0, lastBreak = 0;
        int width = 0;
        while (i < p.size()) {
            if (i > start && CanBreakBefore(p, i)) lastBreak = i;
            // With advances of 10 and wrapWidth 35, "ab cd" reaches 30 after the space; c would
            // make 40, so the line is cut at index 3 and "ab" is emitted without its space. Spaces
            // never trigger a wrap. The i > start test lets a single code point wider than
            // wrapWidth have its own line; without it the loop would not end.
            if (i > start && p[i] != ' ' && width + advance[i] > req.wrapWidth) {
                std::size_t cut = lastBreak > start ? lastBreak : i;
                emit(p, faces, start, cut);
                start = cut;
                while (start < p.size() && p[start] == ' ') ++start;
                i = start;
                width = 0;
                lastBreak = start;
                continue;
            }
            width += advance[i];
            ++i;
        }
        emit(p, faces, start, p.size());
    }

    int ascent = 0, descent = 0, skip = 0;
    for (int i = 0; i < font->faceCount(); ++i) {
        // Only faces the text uses count, so an unused tall face does not spread the lines. Text
        // made of line ends alone uses none, and the first face stands in.
        if (!used[static_cast<std::size_t>(i)] && !(i == 0 && std::none_of(used.begin(), used.end(), [](bool u) { return u; })))
            continue;
        if (TTF_Font* f = font->Face(i, size, req.style)) {
            ascent = std::max(ascent, Ttf().FontAscent(f));
            descent = std::max(descent, -Ttf().FontDescent(f));
            skip = std::max(skip, Ttf().FontLineSkip(f));
        }
    }
    L.ascent = ascent;
    L.lineHeight = std::max(1, int(std::lround(skip * req.lineSpacing)));
    for (auto& line : L.lines) L.width = std::max(L.width, line.width);
    int n = static_cast<int>(L.lines.size());
    // Ascent 10, descent 3 and line height 15 give 28 for two lines: the spacing applies between
    // baselines, not below the last line.
    L.height = n == 0 ? 0 : std::max(1, ascent + descent + (n - 1) * L.lineHeight);
    L.ok = true;
    return L;
}

TextImage Describe(const Layout& L) {
    TextImage img;
    img.width = L.width;
    img.height = L.height;
    img.lineCount = static_cast<int>(L.lines.size());
    img.lineHeight = L.lineHeight;
    img.ascent = L.ascent;
    return img;
}

std::shared_ptr<Texture> Paint(const TextRequest& req, const Layout& L, Font& font) {
    if (L.width <= 0 || L.height <= 0) return nullptr;
    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, L.width, L.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!canvas) return nullptr;
    // Transparent white, so that blending coverage over it keeps the colour white.
    SDL_FillRect(canvas, nullptr, SDL_MapRGBA(canvas->format, 255, 255, 255, 0));
    int size = Clamp(req.pixelSize, 1, 1024);
    const SDL_Color white{255, 255, 255, 255};
    for (std::size_t li = 0; li < L.lines.size(); ++li) {
        const Line& line = L.lines[li];
        int x0 = 0;
        if (req.alignment == TextAlignment::Center) x0 = (L.width - line.width) / 2;
        else if (req.alignment == TextAlignment::Right) x0 = L.width - line.width;
        int baseline = L.ascent + static_cast<int>(li) * L.lineHeight;
        for (const Run& run : line.runs) {
            TTF_Font* f = font.Face(run.face, size, req.style);
            if (!f || run.utf8.empty()) continue;
            SDL_Surface* s = Ttf().RenderUTF8_Blended(f, run.utf8.c_str(), white);
            if (!s) continue;  // a run of only zero-width glyphs
            // Blending keeps the clear parts of this box from erasing glyphs already there, as
            // when tight line spacing makes lines overlap.
            SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
            // Runs share a baseline, not a top edge: on the first line, with a layout ascent of
            // 20, a face whose own ascent is 14 starts 6 pixels down.
            SDL_Rect dst{x0 + run.x, baseline - Ttf().FontAscent(f), s->w, s->h};
            SDL_BlitSurface(s, nullptr, canvas, &dst);
            SDL_FreeSurface(s);
        }
    }
    auto tex = Texture::FromSurface(canvas, "text");
    if (tex) tex->SetFilter(TextureFilter::Linear);
    return tex;
}

// --- cache ---

std::string Key(const TextRequest& r) {
    // The key must hold each request value that affects layout or painting, or two different
    // requests would share an image.
    std::string k = r.font;
    k += '\x1f';
    k += std::to_string(r.pixelSize) + ',' + std::to_string(int(r.style)) + ',' + std::to_string(r.wrapWidth) + ',' +
         std::to_string(int(r.alignment)) + ',' + std::to_string(r.lineSpacing);
    k += '\x1f';
    k += r.text;
    return k;
}

// entries holds the images and index finds them by key; both must change together, and pixels must
// equal the sum of PixelsOf over the entries. List iterators survive moves and the removal of
// other entries, so index can store them. Eight images of 1024 by 1024 fill the pixel budget
// exactly; a ninth makes Trim drop the least recently used.
struct RasterCache {
    std::size_t capacity = 256;
    // Pixels kept, all entries together: long pages of text are large.
    std::size_t pixelBudget = std::size_t(8) << 20;
    std::size_t pixels = 0;
    std::list<std::pair<std::string, TextImage>> entries;  // most recent first
    std::unordered_map<std::string, std::list<std::pair<std::string, TextImage>>::iterator> index;
};
RasterCache& TheCache() {
    static auto* c = new RasterCache();  // its textures may outlive the renderer's statics at exit
    return *c;
}

std::size_t PixelsOf(const TextImage& img) { return img.texture ? std::size_t(img.width) * std::size_t(img.height) : 0; }

void Trim(RasterCache& c) {
    // The newest entry stays even when it alone is over the budget.
    while (c.entries.size() > 1 && (c.entries.size() > c.capacity || c.pixels > c.pixelBudget)) {
        c.pixels -= PixelsOf(c.entries.back().second);
        c.index.erase(c.entries.back().first);
        c.entries.pop_back();
    }
}

}  // namespace

TextImage TextRasterizer::Measure(const TextRequest& request) {
    std::shared_ptr<Font> font;
    Layout L = MakeLayout(request, font);
    return L.ok ? Describe(L) : TextImage{};
}

TextImage TextRasterizer::Render(const TextRequest& request) {
    RasterCache& c = TheCache();
    std::string key = Key(request);
    if (auto it = c.index.find(key); it != c.index.end()) {
        // splice moves the node without invalidating it->second, so the index needs no update.
        c.entries.splice(c.entries.begin(), c.entries, it->second);
        return it->second->second;
    }
    std::shared_ptr<Font> font;
    Layout L = MakeLayout(request, font);
    TextImage img;
    if (L.ok) {
        img = Describe(L);
        img.texture = Paint(request, L, *font);
    }
    // Failures are kept as well, with no texture and zero pixels, so a repeat is not laid out
    // again while the entry lasts.
    c.entries.emplace_front(key, img);
    c.index[key] = c.entries.begin();
    c.pixels += PixelsOf(img);
    Trim(c);
    return img;
}

void TextRasterizer::ClearCache() {
    // Images handed out earlier keep their textures, as copies share them; the capacity stays as
    // set.
    TheCache().entries.clear();
    TheCache().index.clear();
    TheCache().pixels = 0;
}

std::size_t TextRasterizer::cacheSize() { return TheCache().entries.size(); }

void TextRasterizer::SetCacheCapacity(std::size_t entries) {
    TheCache().capacity = entries < 1 ? 1 : entries;
    Trim(TheCache());
}

}  // namespace engine
