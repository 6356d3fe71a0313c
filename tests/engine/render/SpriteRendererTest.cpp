// Sprites land on the pixels their pivot, flips and turn say. The screen is 200 x 200 with
// 100 pixels per unit and the world origin at pixel (100, 100); the sprite is 20 x 10 pixels
// at 100 pixels per unit, so one sprite pixel is one screen pixel.
#include "RenderFixture.h"
#include "engine/core/Log.h"

using namespace engine;
using namespace rendertest;

namespace {

struct SpriteProbe {
    int x, y;  // engine pixel coordinates
    Color32 expected;
};

// The pivot stands at the world origin, pixel (100, 100), in every case, and flips, turn and scale
// work around it. With a bottom-left pivot the unscaled sprite covers x 100 to 119 and y 100 to
// 109, with y growing upwards, so the image's top half is at 105 to 109.
struct PlacementCase {
    const char* what;
    Vector2 pivot;
    bool flipX, flipY;
    // Degrees, counter-clockwise. A quarter turn takes an offset (x, y) from the pivot to (-y, x):
    // the centre of pixel (102, 107) is at offset (2.5, 7.5), goes to (-7.5, 2.5) and lands in
    // pixel (92, 102).
    float turnZ;
    Vector3 scale;
    std::vector<SpriteProbe> probes;
};

// The image: top-left red, top-right green, bottom-left blue, bottom-right yellow (10 x 5 each).
const PlacementCase kPlacements[] = {
    {"pivot bottom-left", {0, 0}, false, false, 0, {1, 1, 1},
     {{102, 107, kRed}, {117, 107, kGreen}, {102, 102, kBlue}, {117, 102, kYellow}, {99, 102, kBlack}, {102, 99, kBlack},
      {120, 102, kBlack}, {102, 110, kBlack}}},
    {"pivot centre", {0.5f, 0.5f}, false, false, 0, {1, 1, 1},
     {{91, 102, kRed}, {108, 102, kGreen}, {91, 97, kBlue}, {108, 97, kYellow}, {89, 100, kBlack}, {110, 100, kBlack},
      {100, 105, kBlack}, {100, 94, kBlack}}},
    {"pivot top-right", {1, 1}, false, false, 0, {1, 1, 1},
     {{82, 97, kRed}, {97, 97, kGreen}, {82, 92, kBlue}, {97, 92, kYellow}, {100, 97, kBlack}, {97, 100, kBlack}}},
    {"flip x mirrors around the pivot", {0, 0}, true, false, 0, {1, 1, 1},
     {{97, 107, kRed}, {82, 107, kGreen}, {97, 102, kBlue}, {82, 102, kYellow}, {102, 102, kBlack}}},
    {"flip y mirrors around the pivot", {0, 0}, false, true, 0, {1, 1, 1},
     {{102, 92, kRed}, {117, 92, kGreen}, {102, 97, kBlue}, {117, 97, kYellow}, {102, 102, kBlack}}},
    {"both flips", {0, 0}, true, true, 0, {1, 1, 1}, {{97, 92, kRed}, {82, 92, kGreen}, {97, 97, kBlue}, {82, 97, kYellow}}},
    {"a quarter turn", {0, 0}, false, false, 90, {1, 1, 1},
     {{92, 102, kRed}, {92, 117, kGreen}, {97, 102, kBlue}, {97, 117, kYellow}, {102, 102, kBlack}}},
    {"three quarter turns", {0, 0}, false, false, 270, {1, 1, 1},
     {{107, 97, kRed}, {107, 82, kGreen}, {102, 97, kBlue}, {102, 82, kYellow}, {102, 102, kBlack}}},
    {"a quarter turn of a flipped sprite", {0, 0}, false, true, 90, {1, 1, 1},
     {{107, 102, kRed}, {107, 117, kGreen}, {102, 102, kBlue}, {102, 117, kYellow}, {97, 102, kBlack}}},
    {"an eighth turn", {0.5f, 0.5f}, false, false, 45, {1, 1, 1},
     {{94, 98, kRed}, {105, 101, kYellow}, {103, 109, kGreen}, {103, 111, kBlack}}},
    {"scaled twice", {0, 0}, false, false, 0, {2, 2, 1},
     {{105, 115, kRed}, {135, 115, kGreen}, {105, 105, kBlue}, {135, 105, kYellow}, {141, 105, kBlack}}},
    {"negative scale is a flip", {0, 0}, false, false, 0, {-1, 1, 1}, {{97, 107, kRed}, {82, 107, kGreen}}},
};

class SpriteRendererTest : public RenderFixture {};

// Draws one sprite per row of the table and reads single pixels back. The coloured probes show
// which quarter of the image went where; the black ones lie outside the sprite and catch one that
// is too large or shifted.
TEST_F(SpriteRendererTest, PivotFlipsAndTurnPlaceThePixels) {
    for (const PlacementCase& c : kPlacements) {
        SCOPED_TRACE(c.what);
        MakeCamera(1);
        auto tex = Quadrants(20, 10, kRed, kGreen, kBlue, kYellow);
        SpriteRenderer& sr = MakeSprite("s", tex, {0, 0, 0}, c.pivot);
        sr.SetFlipX(c.flipX);
        sr.SetFlipY(c.flipY);
        sr.transform().SetEulerAngles({0, 0, c.turnZ});
        sr.transform().SetLocalScale(c.scale);
        Render();
        for (const SpriteProbe& p : c.probes) {
            SCOPED_TRACE(testing::Message() << "pixel " << p.x << "," << p.y);
            EXPECT_EQ(Pixel(p.x, p.y), p.expected);
        }
        // Without this the sprite and camera of this row would still be in the world when the next
        // row renders.
        World::Get().Clear();
    }
}

TEST_F(SpriteRendererTest, BoundsFollowPivotPixelsPerUnitAndTurn) {
    auto tex = Solid(40, 20, kRed);
    GameObject& go = GameObject::Create("s");
    go.transform().SetPosition({3, 1, 0});
    auto& sr = go.AddComponent<SpriteRenderer>();
    // The pivot sits a quarter along the width of 2, so the left edge is 3 - 0.25 * 2 = 2.5; the
    // bottom edge is the pivot's own y.
    sr.SetSprite(Sprite::Create(tex, {0.25f, 0}, 20));  // 2 x 1 units
    Rect b = sr.bounds();
    EXPECT_FLOAT_EQ(b.x, 2.5f);
    EXPECT_FLOAT_EQ(b.y, 1);
    EXPECT_FLOAT_EQ(b.width, 2);
    EXPECT_FLOAT_EQ(b.height, 1);
    // Relative to the pivot the corners span x -0.5 to 1.5 and y 0 to 1. After the turn they span
    // x -1 to 0 and y -0.5 to 1.5, which around (3, 1) gives a box at (2, 0.5) of size 1 x 2.
    go.transform().SetEulerAngles({0, 0, 90});
    b = sr.bounds();
    EXPECT_NEAR(b.x, 2, 1e-5f);
    EXPECT_NEAR(b.y, 0.5f, 1e-5f);
    EXPECT_NEAR(b.width, 1, 1e-5f);
    EXPECT_NEAR(b.height, 2, 1e-5f);
}

TEST_F(SpriteRendererTest, ColourTintsAndClearColourDrawsNothing) {
    MakeCamera(1);
    SpriteRenderer& sr = MakeSprite("s", Solid(20, 20, kWhite), {0, 0, 0});
    sr.SetColor({1, 0, 0, 1});
    Render();
    EXPECT_EQ(Pixel(100, 100), kRed);
    sr.SetColor({1, 1, 1, 0.5f});
    Render();
    Color32 half = Pixel(100, 100);
    // White at half alpha over black gives about 0.5 * 255 = 128; the margin of 2 allows for
    // rounding in the blend.
    EXPECT_NEAR(half.r, 128, 2);
    EXPECT_NEAR(half.g, 128, 2);
    sr.SetColor(Color::clear());
    Render();
    EXPECT_EQ(Pixel(100, 100), kBlack);
}

TEST_F(SpriteRendererTest, AnAtlasRectDrawsOnlyItsPart) {
    MakeCamera(1);
    auto sheet = Quadrants(20, 20, kRed, kGreen, kBlue, kYellow);
    GameObject& go = GameObject::Create("s");
    auto& sr = go.AddComponent<SpriteRenderer>();
    // The rect counts y down from the top of the sheet, unlike the screen probes: y 0 picks green,
    // where counting from the bottom would give yellow.
    sr.SetSprite(Sprite::Create(sheet, {10, 0, 10, 10}, {0, 0}));  // the green top-right quarter
    Render();
    EXPECT_EQ(Pixel(101, 101), kGreen);
    EXPECT_EQ(Pixel(108, 108), kGreen);
    EXPECT_EQ(Pixel(111, 101), kBlack);
    EXPECT_EQ(Pixel(101, 111), kBlack);
}

TEST_F(SpriteRendererTest, TexturesFollowANewRenderer) {
    MakeCamera(1);
    MakeSprite("s", Solid(20, 20, kGreen), {0, 0, 0});
    Render();
    EXPECT_EQ(Pixel(100, 100), kGreen);
    // What the headless backend's resize does: a new renderer, the old one destroyed.
    Texture::RendererDestroyed(m_Renderer);
    // SDL_DestroyRenderer frees the textures made with that renderer, so the engine's textures are
    // told beforehand. The surface goes last because the renderer draws into it.
    SDL_DestroyRenderer(m_Renderer);
    SDL_FreeSurface(m_Surface);
    m_Renderer = nullptr;
    m_Surface = nullptr;
    Open(300, 300);
    Render();
    // The centre of a 300 x 300 screen is pixel 150. The sprite and its texture are still the ones
    // from before, so the image must have reached the new renderer without the test setting it
    // again.
    EXPECT_EQ(Pixel(150, 150), kGreen);
}

TEST_F(SpriteRendererTest, ASpriteWithoutPixelsDrawsNothingAndSaysNothing) {
    LogCapture cap;
    MakeCamera(1);
    GameObject& go = GameObject::Create("empty");
    auto& sr = go.AddComponent<SpriteRenderer>();
    Render();  // no sprite at all
    // Built by hand with a rect but no texture, so the size looks usable and the missing texture
    // alone must stop the drawing.
    auto sprite = std::make_shared<Sprite>();
    sprite->rect = {0, 0, 10, 10};
    sr.SetSprite(sprite);  // a sprite whose texture failed to load
    Render();
    EXPECT_EQ(Pixel(100, 100), kBlack);
    EXPECT_EQ(cap.Count(LogLevel::Error), 0);
    EXPECT_FALSE(sr.isVisible());
}

}  // namespace
