// A sprite at scale 1 on a whole-pixel position covers exactly its own pixel size, wherever it
// stands and whatever the screen: the camera's arithmetic must not cost it a row or a column,
// and sprites that touch share their edge without a gap or an overlap.
#include <cstdint>

#include "RenderFixture.h"

using namespace engine;
using namespace rendertest;

namespace {

struct Footprint {
    int count = 0, minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1;
};

class SpriteFootprintTest : public RenderFixture {
protected:
    // Pixels of colour `c` on the software surface (top-down rows, as SDL stores them).
    Footprint Measure(Color32 c) {
        Footprint f;
        std::uint32_t want = (std::uint32_t(c.a) << 24) | (std::uint32_t(c.r) << 16) | (std::uint32_t(c.g) << 8) | c.b;
        for (int y = 0; y < m_Surface->h; ++y) {
            auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(m_Surface->pixels) +
                                                               std::ptrdiff_t(y) * m_Surface->pitch);
            for (int x = 0; x < m_Surface->w; ++x)
                if (row[x] == want) {
                    ++f.count;
                    f.minX = std::min(f.minX, x), f.maxX = std::max(f.maxX, x);
                    f.minY = std::min(f.minY, y), f.maxY = std::max(f.maxY, y);
                }
        }
        return f;
    }
};

struct ScreenCase {
    int w, h;
};

TEST_F(SpriteFootprintTest, AWholePixelSpriteCoversExactlyItsSize) {
    // 100 pixels per unit on every screen: the camera shows h / 200 units above its centre.
    for (ScreenCase screen : {ScreenCase{200, 200}, ScreenCase{640, 1136}, ScreenCase{333, 517}}) {
        SCOPED_TRACE(testing::Message() << "screen " << screen.w << "x" << screen.h);
        World::Get().Clear();
        Texture::RendererDestroyed(m_Renderer);
        SDL_DestroyRenderer(m_Renderer);
        SDL_FreeSurface(m_Surface);
        Open(screen.w, screen.h);
        Camera& cam = MakeCamera(float(screen.h) / 200.0f);
        std::uint32_t seed = 7;
        auto next = [&seed] { return (seed = seed * 1664525u + 1013904223u) >> 8; };
        for (int i = 0; i < 40; ++i) {
            int px = 32 + int(next() % unsigned(screen.w - 64)), py = 32 + int(next() % unsigned(screen.h - 64));
            SCOPED_TRACE(testing::Message() << "centre at pixel " << px << "," << py);
            Vector3 world = cam.ScreenToWorldPoint({float(px), float(py), 10});
            SpriteRenderer& sr = MakeSprite("s", Solid(64, 64, kGreen), {world.x, world.y, 0});
            Render();
            Footprint f = Measure(kGreen);
            EXPECT_EQ(f.count, 64 * 64);
            EXPECT_EQ(f.maxX - f.minX + 1, 64);
            EXPECT_EQ(f.maxY - f.minY + 1, 64);
            EXPECT_EQ(f.minX, px - 32);
            EXPECT_EQ(f.maxY, screen.h - 1 - (py - 32));
            DestroyImmediate(&sr.gameObject());
        }
    }
}

TEST_F(SpriteFootprintTest, NeighboursShareTheirEdgeWithoutGapOrOverlap) {
    // A row of ten 7-pixel sprites at a third of a pixel past whole positions: every edge
    // rounds the same way for both sprites that meet there.
    MakeCamera(1);
    for (int i = 0; i < 10; ++i) {
        float x = (-50.0f + 7.0f * i + 0.33f) / 100.0f;
        MakeSprite("n" + std::to_string(i), Solid(7, 7, i % 2 ? kRed : kBlue), {x, 0.0033f, 0}, {0, 0});
    }
    Render();
    Footprint red = Measure(kRed), blue = Measure(kBlue);
    EXPECT_EQ(red.count + blue.count, 70 * 7);
    EXPECT_EQ(red.count, 35 * 7);
    EXPECT_EQ(std::min(red.minX, blue.minX), 50);
    EXPECT_EQ(std::max(red.maxX, blue.maxX), 119);
}

}  // namespace
