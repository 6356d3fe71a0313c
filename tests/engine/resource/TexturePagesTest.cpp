// Single-file sprites packed onto shared pages keep their own pixels, size and pivot; the
// page repeats each image's edge around it; sliced sprites and big images keep their texture.
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/TexturePages.h"
#include "engine/resource/Resources.h"
#include "engine/scene/FixtureTypes.h"

using namespace engine;

namespace {

// Forces packing on for sprites loaded in the tests and starts from no pages, so a page count in a
// test reflects that test's own loads and placements.
class TexturePagesTest : public fixture::AssetsTest {
protected:
    void SetUp() override {
        fixture::AssetsTest::SetUp();
        // Pages and mode are reached through static calls and so outlive the fixture object; what
        // an earlier test packed would otherwise shift the page counts and cell positions checked
        // below.
        TexturePages::Clear();
        TexturePages::SetMode(TexturePages::Mode::Always);
    }
    void TearDown() override {
        TexturePages::SetMode(TexturePages::Mode::Auto);
        TexturePages::Clear();
        fixture::AssetsTest::TearDown();
    }
    // Reads the PNG straight from disk instead of through Resources, giving an unpacked reference
    // image to compare a packed sprite's pixels with.
    static std::shared_ptr<Texture> FileTexture(const char* name) {
        std::string error;
        auto t = Texture::Load(std::string(fixture::Assets()) + "/Resources/Sprites/" + name + ".png", error);
        EXPECT_TRUE(t) << error;
        return t;
    }
};

TEST_F(TexturePagesTest, PackedSpritesShareAPageWithTheirOwnPixelsAndPlacement) {
    auto dot = Resources::Load<Sprite>("Sprites/dot");
    auto pivoted = Resources::Load<Sprite>("Sprites/pivoted");
    ASSERT_TRUE(dot && pivoted);
    // Equal texture pointers are the sign of a shared page; the sprites then differ by their rect
    // on it.
    EXPECT_EQ(dot->texture, pivoted->texture);
    EXPECT_EQ(TexturePages::pageCount(), 1);
    EXPECT_EQ(pivoted->pivot, Vector2(0, 0));
    EXPECT_EQ(pivoted->pixelsPerUnit, 32);

    for (const auto& [sprite, name] : {std::pair{dot, "dot"}, std::pair{pivoted, "pivoted"}}) {
        SCOPED_TRACE(name);
        auto original = FileTexture(name);
        ASSERT_EQ(sprite->rect.width, float(original->width()));
        ASSERT_EQ(sprite->rect.height, float(original->height()));
        int ox = int(sprite->rect.x), oy = int(sprite->rect.y), w = original->width(), h = original->height();
        // Both loops start at -1 and include w and h, so they cover the image and a one-pixel
        // frame. For the 4-pixel-wide dot, x = -1 clamps to column 0 and x = 4 to column 3.
        for (int y = -1; y <= h; ++y)
            for (int x = -1; x <= w; ++x) {
                // Inside: the image; in the one-pixel frame: its nearest edge pixel.
                Color32 want = original->GetPixel(std::clamp(x, 0, w - 1), std::clamp(y, 0, h - 1));
                ASSERT_EQ(sprite->texture->GetPixel(ox + x, oy + y), want) << "at " << x << "," << y;
            }
    }
}

TEST_F(TexturePagesTest, BigImagesAndTheSoftwareRendererKeepTheirOwnTexture) {
    // One pixel too many on one side is enough for a refusal, although the height of 4 would fit.
    auto big = Texture::Create(TexturePages::kMaxSide + 1, 4, "big");
    Rect where;
    EXPECT_FALSE(TexturePages::Place(*big, where));

    // Auto packs only once a GPU renderer is reported.
    TexturePages::SetMode(TexturePages::Mode::Auto);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* software = SDL_CreateSoftwareRenderer(surface);
    TexturePages::SetRenderer(software);
    EXPECT_FALSE(TexturePages::enabled());
    auto dot = Resources::Load<Sprite>("Sprites/dot");
    ASSERT_TRUE(dot);
    // A width of 4 is the image's own, not a page's, so the sprite kept its own texture.
    EXPECT_EQ(dot->texture->width(), 4);
    EXPECT_EQ(TexturePages::pageCount(), 0);
    // Withdrawn while the renderer still exists, so TexturePages is not left with a pointer to a
    // destroyed one.
    TexturePages::SetRenderer(nullptr);
    SDL_DestroyRenderer(software);
    SDL_FreeSurface(surface);
}

TEST_F(TexturePagesTest, AFullPageOpensAnother) {
    auto tile = Texture::Create(TexturePages::kMaxSide, TexturePages::kMaxSide, "tile");
    // (2048 / 258)^2 = 7 x 7 cells fit one page.
    Rect where;
    std::shared_ptr<Texture> first = TexturePages::Place(*tile, where), last;
    // With 49 cells to a page, tiles 1 to 49 fill the first and the 50th opens the second. Each
    // call overwrites the rect, so the checks below see the 50th tile's place.
    for (int i = 1; i < 50; ++i) last = TexturePages::Place(*tile, where);
    EXPECT_EQ(TexturePages::pageCount(), 2);
    EXPECT_NE(first, last);
    // The 50th tile takes column 0 of the new page: 1 + 0 * 258 = 1, where the leading 1 leaves
    // room for the repeated edge.
    EXPECT_EQ(where.x, 1 + 0 * (TexturePages::kMaxSide + 2));
    EXPECT_EQ(where.y, 1);
}

}  // namespace
