// Sampling on a GPU renderer, in a real window (ctest runs this under Xvfb as part of
// "window-xvfb"; elsewhere it skips). A sprite shown one to one samples nearest: the picture
// its filter gives, for less work. A scaled one samples with its filter, also when its texture
// was shown one to one before it in the frame, and a filter changed between two draws applies
// to the second only.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <memory>
#include <vector>

#include "engine/platform/Backend.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

using namespace engine;

namespace {

constexpr int kSide = 200;

class GlFrames {
public:
    explicit GlFrames(SDL_Renderer* r) : m_Renderer(r) {}

    // A frame drawn through a context of its own (read back before it is shown).
    template <typename Draw>
    void Engine(Draw draw) {
        Begin();
        RenderContext ctx(m_Renderer, kSide, kSide);
        draw(ctx);
    }
    // The same rectangle drawn by hand from SDL's own copy of the pixels, sampled `mode`.
    void ByHand(const Texture& t, SDL_Rect dst, SDL_ScaleMode mode) {
        Begin();
        SDL_Texture* own = SDL_CreateTextureFromSurface(m_Renderer, t.surface());
        SDL_SetTextureScaleMode(own, mode);
        SDL_Rect sdl{dst.x, kSide - dst.y - dst.h, dst.w, dst.h};
        SDL_RenderCopy(m_Renderer, own, nullptr, &sdl);
        SDL_RenderFlush(m_Renderer);
        SDL_DestroyTexture(own);
    }
    // The pixels of a rectangle in engine coordinates (origin bottom left).
    std::vector<Uint32> Read(SDL_Rect r) {
        std::vector<Uint32> px(std::size_t(r.w) * r.h);
        SDL_Rect sdl{r.x, kSide - r.y - r.h, r.w, r.h};
        SDL_RenderReadPixels(m_Renderer, &sdl, SDL_PIXELFORMAT_ARGB8888, px.data(), r.w * 4);
        return px;
    }

private:
    void Begin() {
        SDL_RenderPresent(m_Renderer);
        SDL_SetRenderDrawColor(m_Renderer, 0, 0, 0, 255);
        SDL_RenderClear(m_Renderer);
    }
    SDL_Renderer* m_Renderer;
};

Rect ToRect(SDL_Rect r) { return Rect(float(r.x), float(r.y), float(r.w), float(r.h)); }

// A window of w x h with a GPU renderer; null, with the reason to skip in `why`, where there is
// no X display or only the software renderer. A window that won't open fails the test.
std::unique_ptr<Backend> OpenGpuWindow(int w, int h, std::string& why) {
    if (!std::getenv("LOCKWYN_XVFB") || !std::getenv("DISPLAY")) {
        why = "needs an X display (Xvfb)";
        return nullptr;
    }
    std::unique_ptr<Backend> backend = CreateSdlBackend();
    if (!backend->Open({w, h, "sampling"}, why)) {
        ADD_FAILURE() << why;
        return nullptr;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(backend->renderer(), &info);
    if (info.flags & SDL_RENDERER_SOFTWARE) {
        backend->Close();
        why = std::string("no GPU renderer on this display (") + info.name + ")";
        return nullptr;
    }
    return backend;
}

TEST(GlWindow, OneToOneDrawsSampleNearestAndScaledDrawsTheirFilter) {
    std::string why;
    std::unique_ptr<Backend> backend = OpenGpuWindow(kSide, kSide, why);
    if (!backend) GTEST_SKIP() << why;
    SDL_Renderer* r = backend->renderer();
    {
        // Red and blue texels side by side: a filtered enlargement blends them, nearest doesn't.
        auto tex = Texture::Create(8, 8, "checks");
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) tex->SetPixel(x, y, (x + y) % 2 ? Color32{255, 0, 0, 255} : Color32{0, 0, 255, 255});
        auto sprite = Sprite::Create(tex, {0.5f, 0.5f}, 100);
        auto mode = [&] {
            SDL_ScaleMode m = SDL_ScaleModeBest;
            SDL_GetTextureScaleMode(tex->Get(r), &m);
            return m;
        };
        const SDL_Rect same{20, 20, 8, 8}, scaled{60, 60, 64, 64}, scaledToo{130, 20, 64, 64};
        GlFrames frames(r);
        auto pixelsOf = [&](SDL_Rect where, SDL_ScaleMode m) {
            frames.ByHand(*tex, where, m);
            return frames.Read(where);
        };
        const auto sameByHand = pixelsOf(same, SDL_ScaleModeLinear);
        const auto scaledLinear = pixelsOf(scaled, SDL_ScaleModeLinear);
        const auto scaledNearest = pixelsOf(scaled, SDL_ScaleModeNearest);
        const auto tooLinear = pixelsOf(scaledToo, SDL_ScaleModeLinear);
        const auto tooNearest = pixelsOf(scaledToo, SDL_ScaleModeNearest);
        ASSERT_NE(scaledLinear, scaledNearest);  // else the cases below show nothing

        // One to one only: nearest, and the picture of a filtered copy.
        frames.Engine([&](RenderContext& ctx) { ctx.DrawSprite(*sprite, ToRect(same), Color::white()); });
        EXPECT_EQ(mode(), SDL_ScaleModeNearest);
        EXPECT_EQ(frames.Read(same), sameByHand);

        // One to one, then enlarged in the same frame: the enlargement is filtered.
        frames.Engine([&](RenderContext& ctx) {
            ctx.DrawSprite(*sprite, ToRect(same), Color::white());
            ctx.DrawSprite(*sprite, ToRect(scaled), Color::white());
        });
        EXPECT_EQ(frames.Read(same), sameByHand);
        EXPECT_EQ(frames.Read(scaled), scaledLinear);

        // Drawn scaled in the last frame: one to one keeps the filter (no switching back and
        // forth each frame); a frame later it samples nearest again.
        frames.Engine([&](RenderContext& ctx) { ctx.DrawSprite(*sprite, ToRect(same), Color::white()); });
        EXPECT_EQ(mode(), SDL_ScaleModeLinear);
        frames.Engine([&](RenderContext& ctx) { ctx.DrawSprite(*sprite, ToRect(same), Color::white()); });
        EXPECT_EQ(mode(), SDL_ScaleModeNearest);
        EXPECT_EQ(frames.Read(same), sameByHand);

        // The filter changed between two enlargements applies to the second only.
        frames.Engine([&](RenderContext& ctx) {
            ctx.DrawSprite(*sprite, ToRect(scaled), Color::white());
            tex->SetFilter(TextureFilter::Nearest);
            ctx.DrawSprite(*sprite, ToRect(scaledToo), Color::white());
        });
        EXPECT_EQ(frames.Read(scaled), scaledLinear);
        EXPECT_EQ(frames.Read(scaledToo), tooNearest);
        EXPECT_NE(tooLinear, tooNearest);
    }
    backend->Close();
}

// A window shrunk to fit the display scales every pixel: one to one in screen pixels is not one
// to one on the output, so sprites keep their filter (smooth, not dropped rows).
TEST(GlWindow, ScaledOutputKeepsTheFilter) {
    std::string why;
    std::unique_ptr<Backend> backend = OpenGpuWindow(640, 1136, why);
    if (!backend) GTEST_SKIP() << why;
    SDL_Renderer* r = backend->renderer();
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(r, &ow, &oh);
    if (oh >= 1136) {
        backend->Close();
        GTEST_SKIP() << "needs a display smaller than the window";
    }
    {
        auto tex = Texture::Create(8, 8, "plain");
        auto sprite = Sprite::Create(tex, {0.5f, 0.5f}, 100);
        for (int frame = 0; frame < 3; ++frame) {
            RenderContext ctx(r, 640, 1136);
            ctx.DrawSprite(*sprite, Rect(20, 20, 8, 8), Color::white());
        }
        SDL_ScaleMode m = SDL_ScaleModeBest;
        SDL_GetTextureScaleMode(tex->Get(r), &m);
        EXPECT_EQ(m, SDL_ScaleModeLinear);
    }
    backend->Close();
}

}  // namespace
