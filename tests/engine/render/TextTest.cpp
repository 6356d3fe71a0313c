// Text in every script the game shows, wrapping, fonts that are missing or broken, and text
// meshes placed by their anchor.
#include <SDL.h>

#include <filesystem>
#include <fstream>

#include "RenderFixture.h"
#include "engine/core/Log.h"
#include "engine/render/Font.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TextRasterizer.h"

using namespace engine;
using namespace rendertest;

namespace {

// Pixels with some coverage, and the bounding box of them.
struct Coverage {
    int count = 0;
    // The box starts inside out, so the first inked pixel sets all four sides; with no ink x1 - x0
    // stays negative and the width check in the script test fails.
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
};
// The alpha limit of 64, a quarter of full coverage, leaves out the faint edges of antialiased
// glyphs.
Coverage Covered(const Texture& t) {
    Coverage c;
    for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width(); ++x)
            if (t.GetPixel(x, y).a > 64) {
                ++c.count;
                c.x0 = std::min(c.x0, x), c.y0 = std::min(c.y0, y), c.x1 = std::max(c.x1, x), c.y1 = std::max(c.y1, y);
            }
    return c;
}

class TextTest : public RenderFixture {
protected:
    // Rendered images and fonts are kept behind static calls and would carry over to the next
    // test, so both are dropped before the base fixture takes its own things down.
    void TearDown() override {
        TextRasterizer::ClearCache();
        Font::ClearAll();
        RenderFixture::TearDown();
    }
};

struct Script {
    const char* language;
    const char* text;
    bool needsFallback;
};
const Script kScripts[] = {
    {"Latin", "Escape the room", false},
    {"Chinese", "解锁关卡", true},
    {"Japanese", "へやからにげる", true},
    {"Korean", "방탈출 게임", true},
};

TEST_F(TextTest, LatinChineseJapaneseAndKoreanAllRender) {
    auto font = Font::Get("default");
    ASSERT_NE(font, nullptr);
    for (const Script& s : kScripts) {
        SCOPED_TRACE(s.language);
        TextRequest req;
        req.text = s.text;
        req.pixelSize = 24;
        TextImage img = TextRasterizer::Render(req);
        ASSERT_NE(img.texture, nullptr);
        EXPECT_EQ(img.lineCount, 1);
        Coverage c = Covered(*img.texture);
        // Every glyph drew something: a run of missing-glyph boxes or blanks would not cover this.
        EXPECT_GT(c.count, 20 * 4);
        EXPECT_GT(c.x1 - c.x0, img.width / 2);
        // The glyphs came from the face that has them.
        const auto* p = reinterpret_cast<const unsigned char*>(s.text);
        // Decodes the first UTF-8 character: one byte below 0x80, otherwise a three-byte sequence
        // of 4 + 6 + 6 bits. 解 is E8 A7 A3, so 0x8000 | 0x9C0 | 0x23 = 0x89E3. A text added to
        // kScripts must start with a character of one of these two lengths.
        char32_t first = p[0] < 0x80 ? p[0] : ((p[0] & 0x0F) << 12) | ((p[1] & 0x3F) << 6) | (p[2] & 0x3F);
        // Face 0 is expected for Latin, face 1 for the scripts that need the fallback.
        EXPECT_EQ(font->FaceFor(first, 24, FontStyle::Normal), s.needsFallback ? 1 : 0);
    }
}

TEST_F(TextTest, MixedScriptsShareOneBaselineAndLine) {
    TextRequest req;
    req.text = "Key 钥匙 かぎ 열쇠";
    req.pixelSize = 20;
    TextImage img = TextRasterizer::Render(req);
    ASSERT_NE(img.texture, nullptr);
    EXPECT_EQ(img.lineCount, 1);
    EXPECT_LT(img.height, 2 * img.lineHeight);
    // Each quarter of the line has ink: no script fell out.
    for (int q = 0; q < 4; ++q) {
        // The integer bounds leave no column out: a width of 10 splits at 2, 5 and 7.
        int inked = 0;
        for (int y = 0; y < img.height; ++y)
            for (int x = img.width * q / 4; x < img.width * (q + 1) / 4; ++x) inked += img.texture->GetPixel(x, y).a > 64;
        EXPECT_GT(inked, 10) << "quarter " << q;
    }
}

TEST_F(TextTest, LinesBreakAtNewlinesAndWrapWithinTheWidth) {
    struct WrapCase {
        const char* what;
        const char* text;
        // In pixels; 0 turns wrapping off.
        int wrap;
        // A range, since the exact breaks depend on the advances of the font in use.
        int minLines, maxLines;
    };
    const WrapCase cases[] = {
        {"newlines", "one\ntwo\r\nthree", 0, 3, 3},
        {"no wrap keeps one line", "a fairly long sentence without any breaks", 0, 1, 1},
        {"words wrap", "a fairly long sentence that must wrap", 120, 3, 6},
        {"CJK wraps without spaces", "这是一个很长的中文句子需要换行显示", 100, 3, 8},
        {"a word longer than the width is cut", "Supercalifragilisticexpialidocious", 60, 3, 12},
    };
    for (const WrapCase& c : cases) {
        SCOPED_TRACE(c.what);
        TextRequest req;
        req.text = c.text;
        req.pixelSize = 16;
        req.wrapWidth = c.wrap;
        TextImage img = TextRasterizer::Render(req);
        EXPECT_GE(img.lineCount, c.minLines);
        EXPECT_LE(img.lineCount, c.maxLines);
        if (c.wrap > 0) {
            EXPECT_LE(img.width, c.wrap + 2);  // kerning may differ from summed advances
        }
        EXPECT_EQ(img.height >= img.lineHeight * (img.lineCount - 1), true);
    }
    TextRequest closing;
    closing.text = "你好，世界。你好，世界。";
    closing.pixelSize = 16;
    // At 16 pixels a full-width character takes about 16, so five fit in 84 and the sixth, the
    // closing 。, falls on the break. All twelve need about 192, hence at least two lines.
    closing.wrapWidth = 16 * 5 + 4;
    EXPECT_GE(TextRasterizer::Measure(closing).lineCount, 2);
}

TEST_F(TextTest, AlignmentPlacesShortLinesWithinTheWidest) {
    auto inkOfLastLine = [](TextAlignment a) {
        TextRequest req;
        req.text = "a much longer first line\nab";
        req.pixelSize = 16;
        req.alignment = a;
        TextImage img = TextRasterizer::Render(req);
        int x0 = img.width, x1 = -1;
        // ascent + lineHeight is the baseline of the second line; starting 12 rows above it takes
        // in the tall b and keeps the first line's ink out.
        for (int y = img.ascent + img.lineHeight - 12; y < img.height; ++y)
            for (int x = 0; x < img.width; ++x)
                if (img.texture->GetPixel(x, y).a > 64) x0 = std::min(x0, x), x1 = std::max(x1, x);
        // For a width of 180, columns 0 to 59 give 0, 60 to 119 give 1 and 120 to 179 give 2.
        // Without ink the pair is (3, 0), which matches none of the expectations.
        return std::make_pair(x0 * 3 / img.width, x1 * 3 / img.width);  // thirds of the width
    };
    EXPECT_EQ(inkOfLastLine(TextAlignment::Left), std::make_pair(0, 0));
    EXPECT_EQ(inkOfLastLine(TextAlignment::Center), std::make_pair(1, 1));
    EXPECT_EQ(inkOfLastLine(TextAlignment::Right), std::make_pair(2, 2));
}

TEST_F(TextTest, TextIsWhiteCoverageAndCachedByRequest) {
    TextRequest req;
    req.text = "Hi";
    req.pixelSize = 32;
    TextImage a = TextRasterizer::Render(req);
    TextImage b = TextRasterizer::Render(req);
    EXPECT_EQ(a.texture, b.texture);
    Color32 inked{};
    // Looks for a fully covered pixel, since a partly covered one has a lower alpha and would not
    // equal kWhite. If none is found, inked keeps its zeros and the comparison fails.
    for (int y = 0; y < a.height && inked.a < 255; ++y)
        for (int x = 0; x < a.width; ++x)
            if (a.texture->GetPixel(x, y).a == 255) inked = a.texture->GetPixel(x, y);
    EXPECT_EQ(inked, kWhite);
    req.pixelSize = 33;
    EXPECT_NE(TextRasterizer::Render(req).texture, a.texture);
    // Sizes 32 and 33 have both been rendered by now; lowering the capacity evicts at once,
    // without waiting for the next Render.
    TextRasterizer::SetCacheCapacity(1);
    EXPECT_EQ(TextRasterizer::cacheSize(), 1u);
    // The capacity is static, so it is raised again for the tests that follow.
    TextRasterizer::SetCacheCapacity(256);
    req.text.clear();
    TextImage empty = TextRasterizer::Render(req);
    EXPECT_EQ(empty.texture, nullptr);
    EXPECT_EQ(empty.lineCount, 0);
}

TEST_F(TextTest, MissingOrDamagedFontGivesOneErrorNamingItAndDrawsNothing) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / "lockwyn-font-test";
    fs::create_directories(dir);
    // The temporary stream closes at the end of the statement, so the content is written out
    // before the font is opened.
    std::ofstream(dir / "Broken.ttf") << "this is not a font";
    Font::SetFontFolder(dir.string());

    LogCapture cap;
    TextRequest req;
    req.text = "Hello";
    req.font = "NoSuchFont";
    EXPECT_EQ(TextRasterizer::Render(req).texture, nullptr);
    // A new text cannot come from the image cache, so the single error shows that the failed font
    // itself is remembered.
    req.text = "Hello again";
    EXPECT_EQ(TextRasterizer::Render(req).texture, nullptr);
    EXPECT_EQ(cap.Count(LogLevel::Error), 1);
    EXPECT_TRUE(cap.Contains("NoSuchFont"));
    EXPECT_TRUE(cap.Contains((dir / "NoSuchFont.ttf").string()));

    cap.Clear();
    req.font = "Broken";
    EXPECT_EQ(TextRasterizer::Render(req).texture, nullptr);
    req.text = "Hello once more";
    EXPECT_EQ(TextRasterizer::Render(req).texture, nullptr);
    EXPECT_EQ(cap.Count(LogLevel::Error), 1);
    EXPECT_TRUE(cap.Contains((dir / "Broken.ttf").string()));

    // A text mesh with that font draws nothing.
    MakeCamera(1);
    GameObject& go = GameObject::Create("label");
    auto& tm = go.AddComponent<TextMesh>();
    tm.SetText("Hello");
    tm.SetFont("Broken");
    Render();
    // Steps of 7 both ways make 29 x 29 probes in place of 40000, and the assert stops at the
    // first one that is not black.
    for (int y = 0; y < 200; y += 7)
        for (int x = 0; x < 200; x += 7) ASSERT_EQ(Pixel(x, y), kBlack);
    EXPECT_EQ(cap.Count(LogLevel::Error), 1);
    fs::remove_all(dir);
}

TEST_F(TextTest, TextMeshSitsOnItsAnchorAtItsWorldSize) {
    struct AnchorCase {
        TextAnchor anchor;
        int col, row;  // where the ink must be relative to the origin: -1 left/below, 0 across, 1 right/above
    };
    const AnchorCase cases[] = {
        {TextAnchor::LowerLeft, 1, 1},    {TextAnchor::UpperLeft, 1, -1},  {TextAnchor::MiddleCenter, 0, 0},
        {TextAnchor::UpperRight, -1, -1}, {TextAnchor::LowerRight, -1, 1},
    };
    for (const AnchorCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.anchor));
        MakeCamera(1);
        GameObject& go = GameObject::Create("label");
        auto& tm = go.AddComponent<TextMesh>();
        tm.SetText("HH");
        tm.SetFontSize(40);
        tm.SetCharacterSize(0.1f);  // 0.4 units = 40 pixels a line
        tm.SetAnchor(c.anchor);
        tm.SetColor({0, 1, 0, 1});
        Render();
        int x0 = 200, x1 = -1, y0 = 200, y1 = -1;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 200; ++x)
                if (Pixel(x, y).g > 128) x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
        // Comes first because an empty box, with y1 - y0 = -201, would pass the upper limit below.
        ASSERT_GE(x1, 0) << "nothing drawn";
        EXPECT_LT(y1 - y0, 40);  // capitals fit in one line's height
        EXPECT_GT(y1 - y0, 15);
        // The origin is pixel 100: ink from 105 to 150 gives 1, from 50 to 95 gives -1, and from
        // 80 to 120 straddles it and gives 0.
        auto side = [](int lo, int hi) { return lo >= 100 ? 1 : (hi < 100 ? -1 : 0); };
        EXPECT_EQ(side(x0, x1), c.col);
        EXPECT_EQ(side(y0, y1), c.row);
        Rect b = tm.bounds();
        EXPECT_GT(b.width, 0.2f);
        // In world units, so 0.35 to 0.59 passes: a line's full height may be somewhat more than
        // the 0.4 of the font size.
        EXPECT_NEAR(b.height, 0.47f, 0.12f);
        // The label must go before the next anchor is tried, or its ink would widen the measured
        // box.
        World::Get().Clear();
    }
}

}  // namespace
