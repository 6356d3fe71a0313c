// The desktop SDK's ads are really drawn: a placeholder where the banner stands, and a
// full-screen overlay with its close button over the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <SDL.h>

#include "engine/platform/Screen.h"
#include "engine/render/Font.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextRasterizer.h"
#include "engine/render/Texture.h"
#include "sdk/bridge/JVPluginSDKMgr.h"
#include "sdk/desktop/DesktopAdNetwork.h"
#include "sdk/desktop/DesktopAdsRenderer.h"

namespace {

// Ads are drawn by a software renderer into a plain memory surface, so the tests can read back
// single pixels. The fixture makes its network the active one and installs the ads renderer; each
// test loads and shows a unit, asks Describe() where things should be and compares the colours
// found there. The width leaves 20 pixels on each side of a 320 pixel banner.
constexpr int kW = 360, kH = 640;

class DesktopAdsRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Screen::SetSize(kW, kH);
        // Four bytes per pixel, which the Uint32 reads in the tests depend on.
        surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
        Jova::DesktopAdNetwork::SetActive(&net);
        Jova::DesktopAdsRenderer::Install();
    }
    // The order matters: the drawing hook and the active network go first, then cached text, fonts
    // and textures while the renderer still exists, then the renderer, and last the surface it
    // draws into.
    void TearDown() override {
        Jova::DesktopAdsRenderer::Uninstall();
        Jova::DesktopAdNetwork::SetActive(nullptr);
        net.WaitUntilDelivered();
        engine::TextRasterizer::ClearCache();
        engine::Font::ClearAll();
        engine::Texture::RendererDestroyed(renderer);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
        // The screen size is shared by the whole process, so a different one is set for the tests
        // that follow.
        engine::Screen::SetSize(640, 1136);
    }
    // The colour at (x, y), origin bottom left.
    SDL_Color At(int x, int y) {
        // Every call draws a new frame, so the colour reflects the network's state at that moment.
        engine::RenderSystem::RenderFrame(renderer, kW, kH);
        // Surface rows run from the top, so y = 0 reads row 639. The pitch is in bytes and may
        // include padding, hence pitch / 4 and not kW.
        Uint32 px = static_cast<Uint32*>(surface->pixels)[(kH - 1 - y) * (surface->pitch / 4) + x];
        SDL_Color c;
        SDL_GetRGBA(px, surface->format, &c.r, &c.g, &c.b, &c.a);
        return c;
    }
    void LoadAndShow(const char* id) {
        net.Create(id);
        net.Load(id);
        // Well past the 0.1 s load delay, so the unit is ready when it is shown.
        net.Advance(1.0f);
        net.Show(id);
    }

    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    Jova::DesktopAdNetwork net{Jova::DesktopAdsConfig::Parse(R"({"loadDelay": 0.1})"), 1.0f};
};

TEST_F(DesktopAdsRendererTest, BannerPlaceholderIsDrawnWhereTheBannerStands) {
    LoadAndShow("banner");
    auto scene = net.Describe();
    ASSERT_EQ(scene.banners.size(), 1u);
    engine::Rect r = scene.banners[0].rect;
    // Near the left edge, away from the middle where the label is centred.
    SDL_Color inside = At(static_cast<int>(r.x + 3), static_cast<int>(r.center().y));
    EXPECT_GT(inside.r, 150) << "the yellow placeholder";
    EXPECT_GT(inside.g, 120);
    // The banner ends at y = 50, so this samples y = 90. The remainder keeps the row inside the
    // surface wherever the banner stands.
    SDL_Color outside = At(kW / 2, static_cast<int>(r.yMax() + 40) % kH);
    EXPECT_LT(outside.r, 40) << "the game's black screen elsewhere";
}

TEST_F(DesktopAdsRendererTest, OverlayCoversTheScreenWithARedCloseButton) {
    LoadAndShow("rewardedvideo");
    auto scene = net.Describe();
    ASSERT_TRUE(scene.overlay.has_value());
    engine::Rect close = scene.overlay->closeButton;
    SDL_Color button = At(static_cast<int>(close.x + 2), static_cast<int>(close.y + 2));
    EXPECT_GT(button.r, 180);
    EXPECT_LT(button.g, 90);
    SDL_Color corner = At(2, 2);
    EXPECT_LT(corner.r, 40);
    EXPECT_GT(corner.b, 0) << "the overlay's tint, not the bare clear colour";
    net.CloseOverlay();
    // At draws again here, so this sees the frame after the close.
    EXPECT_EQ(At(2, 2).b, 0) << "gone once closed";
}

TEST_F(DesktopAdsRendererTest, ThePlaceholderLabelIsDrawnAsItsTextImage) {
    LoadAndShow("banner");
    auto scene = net.Describe();
    ASSERT_EQ(scene.banners.size(), 1u);
    engine::Rect r = scene.banners[0].rect;
    // This image is compared with the screen pixel by pixel, so text, size and alignment have to
    // agree with what the ads renderer uses for the label.
    engine::TextRequest req;
    req.text = scene.banners[0].label;
    req.pixelSize = 20;
    req.alignment = engine::TextAlignment::Center;
    engine::TextImage img = engine::TextRasterizer::Render(req);
    ASSERT_TRUE(img.texture);
    engine::RenderSystem::RenderFrame(renderer, kW, kH);
    // Every solid pixel of the label's image is ink on screen, where the centred image lands
    // (a turned or mirrored label puts most of them on the yellow).
    int left = int(std::floor(r.center().x - img.width * 0.5f + 0.5f));
    // Adding 0.5 and taking the floor rounds to the nearest pixel. With the centre at y = 25 and
    // an image 24 high, the top edge is at 37 from the bottom, which is row 640 - 37 = 603.
    int top = kH - int(std::floor(r.center().y + img.height * 0.5f + 0.5f));
    int solid = 0, inked = 0;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            // Softer edge pixels are mixed with the yellow behind them and would not count as ink.
            if (img.texture->GetPixel(x, y).a < 220) continue;
            ++solid;
            // Image rows are matched from the top like surface rows, so y is not turned round
            // here.
            Uint32 px = static_cast<Uint32*>(surface->pixels)[(top + y) * (surface->pitch / 4) + left + x];
            SDL_Color c;
            SDL_GetRGBA(px, surface->format, &c.r, &c.g, &c.b, &c.a);
            if (c.r < 100 && c.g < 100) ++inked;
        }
    // Without this an empty image would pass the next check as 0 >= 0.
    ASSERT_GT(solid, 20);
    // At least nine tenths have to match, 90 of 100 for example; multiplying keeps it in whole
    // numbers.
    EXPECT_GE(inked * 10, solid * 9) << inked << " of " << solid << " solid label pixels are ink";
}

}  // namespace
