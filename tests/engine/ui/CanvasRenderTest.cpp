/*
 * Draws UI elements with SDL's software renderer into a memory surface and reads the pixels back,
 * which checks visible results without a window. A test builds elements under the fixture's
 * canvas, calls Draw, then samples single pixels or the lit shape of a region. The last two tests
 * draw nothing and check a sorting layer name and the scale arithmetic. Screen size, world, fonts
 * and text caches are global, so teardown resets them in a fixed order around the renderer's
 * destruction.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/object/RectTransform.h"
#include "engine/object/World.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Font.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/TextRasterizer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderer.h"

using namespace engine;

namespace {

// An overlay canvas on a 200 x 200 software-rendered surface.
class CanvasRenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before the canvas is placed, because the root canvas takes its rectangle from the
        // screen size.
        Screen::SetSize(kSize, kSize);
        surface = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
        GameObject& cv = GameObject::Create("Canvas", nullptr, true);
        canvas = &cv.AddComponent<Canvas>();
        // No frame loop runs here, so the canvas has to be placed by hand before elements are laid
        // out inside it.
        canvas->UpdateRootPlacement();
    }
    void TearDown() override {
        // Objects and caches are released while the renderer still exists, and textures are told
        // before it goes. The surface is freed last because the software renderer draws into it.
        World::Get().Clear();
        CanvasUpdateRegistry::Clear();
        TextRasterizer::ClearCache();
        Font::ClearAll();
        Texture::RendererDestroyed(renderer);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
        Screen::SetSize(640, 1136);
    }
    // Creates a child of the canvas with its rectangle set before the component is added. The
    // offset is from the canvas centre: anchored x of -50 puts the middle at screen x = 50. The
    // static_cast depends on the true argument, which asks for a RectTransform.
    template <class G>
    G& Element(Vector2 size, Vector2 anchored = {}) {
        GameObject& go = GameObject::Create("Element", &canvas->transform(), true);
        auto& rt = static_cast<RectTransform&>(go.transform());
        rt.SetSizeDelta(size);
        rt.SetAnchoredPosition(anchored);
        return go.AddComponent<G>();
    }
    void Draw() {
        // Clearing to black first means that a Draw shows just the present state, so a test can
        // draw repeatedly and compare.
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        RenderContext ctx(renderer, kSize, kSize);
        UiRenderer::DrawCanvases(ctx);
        // SDL may queue drawing commands; presenting flushes them to the surface, which Pixel
        // reads directly.
        SDL_RenderPresent(renderer);
    }
    // Pixel at screen point (x, y), origin bottom left.
    Color32 Pixel(int x, int y) const {
        // Surface rows run from the top, so y = 0 maps to row 199. The pitch is in bytes, hence
        // the byte pointer for the row step before the cast to 32-bit pixels.
        auto* row = static_cast<const std::uint8_t*>(surface->pixels) + (kSize - 1 - y) * surface->pitch;
        std::uint32_t p = reinterpret_cast<const std::uint32_t*>(row)[x];
        // ARGB8888 keeps alpha in the top byte and red, green and blue below it; the result is put
        // back in r, g, b, a order.
        return {std::uint8_t(p >> 16), std::uint8_t(p >> 8), std::uint8_t(p), std::uint8_t(p >> 24)};
    }
    // Every lit pixel of a region, as a string of 0/1 (the shape drawn there).
    std::string Shape(int x0, int y0, int w, int h) const {
        std::string s;
        // Looks at red alone, which is enough for white text on black. Rows go from the bottom up,
        // so two strings are comparable when their regions have the same size.
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x) s += Pixel(x, y).r > 128 ? '1' : '0';
        return s;
    }

    static constexpr int kSize = 200;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    Canvas* canvas = nullptr;
};

TEST_F(CanvasRenderTest, GreyKeywordDrawsTheImageInGrey) {
    auto tex = Texture::Create(4, 4, "red");
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) tex->SetPixel(x, y, {220, 30, 40, 255});
    Image& sprite = Element<Image>({60, 60}, {-50, 0});
    sprite.SetSprite(Sprite::Create(tex));
    // Has no sprite, so the test covers a flat coloured image as well as a textured one. The two
    // span x from 20 to 80 and from 120 to 180, with background between them.
    Image& plain = Element<Image>({60, 60}, {50, 0});
    plain.SetColor({0.1f, 0.8f, 0.2f, 1});

    Draw();
    EXPECT_GT(Pixel(50, 100).r, 200);  // drawn in colour first
    EXPECT_LT(Pixel(50, 100).g, 60);
    EXPECT_GT(Pixel(150, 100).g, 150);

    for (Image* img : {&sprite, &plain}) {
        auto m = Material::Create("JovaUI/Default");
        // The keyword is set on a fresh material for each image, after a first draw in colour, so
        // the change must show on elements that have already been drawn.
        m->EnableKeyword(Material::kGreyKeyword);
        img->SetMaterial(m);
    }
    Draw();
    for (Vector2 p : {Vector2{50, 100}, Vector2{150, 100}}) {
        Color32 c = Pixel(int(p.x), int(p.y));
        // Equal red, green and blue mean grey; the exact shade is left open apart from a lower
        // bound.
        EXPECT_EQ(c.r, c.g) << p.x;
        EXPECT_EQ(c.g, c.b) << p.x;
        EXPECT_GT(c.r, 30) << p.x;  // grey, not black
    }
    // Outside the images the background stays.
    EXPECT_EQ(Pixel(100, 10).r, 0);
}

TEST_F(CanvasRenderTest, CjkTextRendersRealGlyphs) {
    // Each script draws, and two different characters give two different shapes (a font
    // without the glyphs would draw the same box for both).
    Text& text = Element<Text>({180, 60});
    text.SetFontSize(32);
    text.SetAlignment(TextAnchor::MiddleCenter);
    text.SetColor(Color::white());
    std::vector<std::string> shapes;
    for (const char* s : {"中", "文", "日本", "한국어", "Hello"}) {
        text.SetText(s);
        Draw();
        // Exactly the text element's area: 180 by 60 centred on (100, 100) starts at (10, 70).
        std::string shape = Shape(10, 70, 180, 60);
        EXPECT_NE(shape.find('1'), std::string::npos) << s << " drew nothing";
        shapes.push_back(shape);
    }
    EXPECT_NE(shapes[0], shapes[1]);
    EXPECT_NE(shapes[2], shapes[3]);
}

TEST_F(CanvasRenderTest, MaskClipsChildrenToItsRect) {
    Image& panel = Element<Image>({200, 200});
    // A black backdrop over the whole canvas, so a clipped pixel must read exactly 0 in red.
    panel.SetColor(Color::black());
    // A red square 100 wide whose right half lies outside a 50 x 100 mask.
    GameObject& maskGo = GameObject::Create("Mask", &canvas->transform(), true);
    static_cast<RectTransform&>(maskGo.transform()).SetSizeDelta({50, 100});
    static_cast<RectTransform&>(maskGo.transform()).SetAnchoredPosition({-25, 0});
    maskGo.AddComponent<RectMask2D>();
    // The mask covers x from 50 to 100, and the child, centred on it, x from 25 to 125. So x = 60
    // lies in both, while x = 120 lies in the child alone and must be cut off.
    GameObject& child = GameObject::Create("Child", &maskGo.transform(), true);
    static_cast<RectTransform&>(child.transform()).SetSizeDelta({100, 100});
    child.AddComponent<Image>().SetColor(Color::red());
    Draw();
    EXPECT_GT(Pixel(60, 100).r, 200);   // inside the mask
    EXPECT_EQ(Pixel(120, 100).r, 0);    // clipped
}

TEST_F(CanvasRenderTest, UnknownSortingLayerIsReportedAndFallsBackToDefault) {
    // A refused name returns false and leaves a usable layer in place, which the next line checks.
    EXPECT_FALSE(canvas->SetSortingLayerName("NoSuchLayer"));
    EXPECT_EQ(canvas->sortingLayerName(), "Default");
    EXPECT_TRUE(canvas->SetSortingLayerName("Default"));
}

TEST_F(CanvasRenderTest, ScalerMatchesWidthOrHeight) {
    auto& scaler = canvas->gameObject().AddComponent<CanvasScaler>();
    scaler.SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution({640, 1136});
    struct Case {
        Vector2 screen;
        float match;
        float expected;
    };
    // Match 0 follows the width (1080 / 640 = 1.6875) and match 1 the height (1920 / 1136, about
    // 1.690). The other two screens have the reference proportions, so both ratios agree and the
    // match value makes no difference.
    for (Case c : {Case{{1080, 1920}, 0, 1080.0f / 640}, Case{{1080, 1920}, 1, 1920.0f / 1136},
                   Case{{320, 568}, 0.5f, 0.5f}, Case{{640, 1136}, 0.3f, 1.0f}}) {
        scaler.SetMatchWidthOrHeight(c.match);
        EXPECT_NEAR(scaler.ComputeScaleFactor(c.screen), c.expected, 1e-4f);
    }
    // Applied to the canvas: its rect is the screen in reference units.
    scaler.SetMatchWidthOrHeight(0);
    // Recomputed by hand after the scaler's settings change. The 200-pixel screen gives 200 / 640
    // = 0.3125, and 200 / 0.3125 brings the rect's width back to 640.
    canvas->UpdateRootPlacement();
    auto& rt = static_cast<RectTransform&>(canvas->transform());
    EXPECT_NEAR(canvas->scaleFactor(), 200.0f / 640, 1e-5f);
    EXPECT_NEAR(rt.rect().width, 640, 1e-3f);
}

}  // namespace
