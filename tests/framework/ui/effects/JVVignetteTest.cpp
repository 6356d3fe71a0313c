#include "framework/ui/effects/JVVignetteComponent.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"

namespace {

using namespace engine;
using Jova::JVVignetteComponent;

// A 320 x 480 software-rendered frame of a camera (100 pixels per unit, looking at (0, 0))
// that clears to white, so every shaded pixel shows.
class JVVignetteTest : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::SetSize(kW, kH);
        surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
        GameObject& go = GameObject::Create("Main Camera");
        go.SetTag("MainCamera");
        camera = &go.AddComponent<Camera>();
        camera->SetOrthographicSize(kH / 200.0f);
        camera->SetBackgroundColor(Color::white());
        go.transform().SetPosition({0, 0, -10});
        vignette = &go.AddComponent<JVVignetteComponent>();
        World::Get().RunStarts();
    }
    void TearDown() override {
        World::Get().Clear();
        Texture::RendererDestroyed(renderer);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
        Screen::SetSize(640, 1136);
    }
    void Draw() {
        RenderSystem::RenderFrame(renderer, kW, kH);
        SDL_RenderPresent(renderer);
    }
    // Red channel at a screen point (origin bottom left): 255 untouched, 0 fully black.
    int Red(int x, int y) const {
        auto* row = static_cast<const std::uint8_t*>(surface->pixels) + (kH - 1 - y) * surface->pitch;
        return (reinterpret_cast<const std::uint32_t*>(row)[x] >> 16) & 0xFF;
    }

    static constexpr int kW = 320, kH = 480;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    Camera* camera = nullptr;
    JVVignetteComponent* vignette = nullptr;
};

TEST_F(JVVignetteTest, DarkensTheCornersAndNotTheCentre) {
    vignette->SetSmooth(0.2f);
    Draw();
    EXPECT_NEAR(vignette->uvPos().x, 0.5f, 1e-4f);
    EXPECT_NEAR(vignette->uvPos().y, 0.5f, 1e-4f);
    EXPECT_EQ(Red(kW / 2, kH / 2), 255);
    EXPECT_EQ(Red(kW / 2 + 40, kH / 2 - 40), 255);
    for (auto [x, y] : {std::pair{0, 0}, {kW - 1, 0}, {0, kH - 1}, {kW - 1, kH - 1}}) {
        SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
        EXPECT_LT(Red(x, y), 40);
    }
    // The edge is soft: half-way across it (the clear circle is a quarter of the height wide,
    // the edge a fifth) the white is half covered.
    const int mid = Red(kW / 2, kH / 2 + 168);
    EXPECT_NEAR(mid, 128, 20);
}

TEST_F(JVVignetteTest, FollowsItsWorldCentreColourAndIntensity) {
    // The centre on the top-left corner of the view: that corner stays clear, the opposite dark.
    vignette->SetCenterPos({-kW / 200.0f, kH / 200.0f});
    Draw();
    EXPECT_NEAR(vignette->uvPos().x, 0.0f, 1e-4f);
    EXPECT_NEAR(vignette->uvPos().y, 1.0f, 1e-4f);
    EXPECT_EQ(Red(1, kH - 2), 255);
    EXPECT_LT(Red(kW - 1, 0), 40);

    // At the least intensity nothing on the screen is shaded; at the most everything is.
    vignette->SetCenterPos({0, 0});
    vignette->SetIntensity(-5);
    Draw();
    EXPECT_EQ(Red(0, 0), 255);
    vignette->SetIntensity(5);
    Draw();
    EXPECT_EQ(Red(kW / 2 + 5, kH / 2 + 5), 0);

    // Switched off, it draws nothing.
    vignette->SetEnabled(false);
    Draw();
    EXPECT_EQ(Red(0, 0), 255);
}

TEST(JVVignetteIntensity, IsKeptWithinItsRange) {
    GameObject& go = GameObject::Create("Camera");
    auto& v = go.AddComponent<JVVignetteComponent>();
    for (auto [in, stored] : {std::pair{2.0f, 1.5f}, {-1.0f, -0.01f}, {0.7f, 0.7f}, {1.5f, 1.5f}}) {
        v.SetIntensity(in);
        EXPECT_FLOAT_EQ(v.Intensity(), stored) << in;
    }
    World::Get().Clear();
}

}  // namespace
