// The renderer sets a texture's blend mode and tint only when they change from the last draw
// of that texture. A frame drawn that way must match, pixel for pixel, the same frame drawn by
// hand with every state set before every copy, in the first frame and in later ones.
#include <cstdint>
#include <vector>

#include "RenderFixture.h"

using namespace engine;
using namespace rendertest;

namespace {

struct Placed {
    int texture;  // index into the fixture's textures
    int x, y;     // bottom-left corner in engine pixels
};

// Overlapping sprites, several in a row from one texture, so that a tint or blend left over
// from the previous draw would show.
const Placed kScene[] = {{0, 10, 10}, {0, 20, 15}, {1, 25, 20}, {0, 30, 25}, {0, 40, 30},
                         {2, 45, 35}, {2, 55, 40}, {0, 60, 45}, {1, 65, 50}, {1, 70, 55}};

// Tints per frame: frame 2 repeats frame 1 (the state the last draw left is that of the
// first draw only for some textures), frame 3 changes them.
const Color kTints[3][std::size(kScene)] = {
    {Color::white(), {1, 0, 0, 1}, Color::white(), {1, 1, 1, 0.5f}, {0, 1, 0, 0.5f}, Color::white(), {1, 1, 1, 0.25f},
     Color::white(), {0, 0, 1, 1}, {0, 0, 1, 1}},
    {Color::white(), {1, 0, 0, 1}, Color::white(), {1, 1, 1, 0.5f}, {0, 1, 0, 0.5f}, Color::white(), {1, 1, 1, 0.25f},
     Color::white(), {0, 0, 1, 1}, {0, 0, 1, 1}},
    {{0, 1, 0, 0.5f}, {0, 1, 0, 0.5f}, {1, 1, 1, 0.75f}, Color::white(), {1, 0, 1, 1}, {1, 1, 1, 0.25f}, Color::white(),
     {1, 1, 1, 0.5f}, Color::white(), {1, 1, 0, 1}},
};

class DrawStateTest : public RenderFixture {
protected:
    void MakeTextures() {
        // Soft-edged (blends), half-transparent, and fully opaque (drawn without blending
        // when its tint is opaque too).
        auto soft = Texture::Create(20, 20, "soft");
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x) soft->SetPixel(x, y, {200, std::uint8_t(10 * x), std::uint8_t(10 * y), std::uint8_t(6 * (x + y) + 10)});
        m_Textures = {soft, Solid(20, 20, {90, 160, 220, 128}), Quadrants(20, 20, kRed, kGreen, kBlue, kYellow)};
    }

    std::vector<std::uint32_t> Read() {
        std::vector<std::uint32_t> px(std::size_t(m_Surface->w) * m_Surface->h);
        SDL_RenderReadPixels(m_Renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), m_Surface->w * 4);
        return px;
    }

    // The frame by hand: its own SDL textures, every state set before every copy.
    std::vector<std::uint32_t> DrawByHand(const Color* tints) {
        std::vector<SDL_Texture*> own;
        for (auto& t : m_Textures) own.push_back(SDL_CreateTextureFromSurface(m_Renderer, t->surface()));
        SDL_SetRenderDrawColor(m_Renderer, 0, 0, 0, 255);
        SDL_RenderClear(m_Renderer);
        for (std::size_t i = 0; i < std::size(kScene); ++i) {
            const Placed& p = kScene[i];
            Color32 c = Color32::From(tints[i]);
            SDL_Texture* t = own[std::size_t(p.texture)];
            bool opaque = m_Textures[std::size_t(p.texture)]->isOpaque() && c.a == 255;
            SDL_SetTextureBlendMode(t, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_SetTextureColorMod(t, c.r, c.g, c.b);
            SDL_SetTextureAlphaMod(t, c.a);
            SDL_Rect dst{p.x, m_Surface->h - p.y - 20, 20, 20};
            SDL_RenderCopy(m_Renderer, t, nullptr, &dst);
        }
        std::vector<std::uint32_t> px = Read();
        for (auto* t : own) SDL_DestroyTexture(t);
        return px;
    }

    std::vector<std::shared_ptr<Texture>> m_Textures;
};

TEST_F(DrawStateTest, FramesMatchTheSameFrameWithEveryStateSet) {
    MakeTextures();
    MakeCamera(1);
    std::vector<SpriteRenderer*> sprites;
    for (std::size_t i = 0; i < std::size(kScene); ++i) {
        const Placed& p = kScene[i];
        SpriteRenderer& sr = MakeSprite("s" + std::to_string(i), m_Textures[std::size_t(p.texture)],
                                        {float(p.x - 100) / 100, float(p.y - 100) / 100, 0}, {0, 0});
        sr.SetSortingOrder(int(i));
        sprites.push_back(&sr);
    }
    for (int frame = 0; frame < 3; ++frame) {
        SCOPED_TRACE(testing::Message() << "frame " << frame + 1);
        for (std::size_t i = 0; i < sprites.size(); ++i) sprites[i]->SetColor(kTints[frame][i]);
        Render();
        std::vector<std::uint32_t> engine = Read();
        std::vector<std::uint32_t> byHand = DrawByHand(kTints[frame]);
        int differing = 0;
        for (std::size_t i = 0; i < engine.size(); ++i) differing += engine[i] != byHand[i];
        EXPECT_EQ(differing, 0);
        // The frame drew something of every sprite: the comparison is not of two empty screens.
        EXPECT_EQ(RenderSystem::lastFrame().renderersDrawn, int(std::size(kScene)));
        EXPECT_NE(engine[std::size_t(m_Surface->h - 1 - 60) * m_Surface->w + 80], 0xFF000000u);
    }
}

}  // namespace
