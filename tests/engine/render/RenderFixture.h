#pragma once
// An offscreen software renderer of a given size with the screen set to match, and helpers to
// read back pixels in engine coordinates (origin bottom left).
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/math/Color.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/ProjectSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

namespace rendertest {

using namespace engine;

class RenderFixture : public ::testing::Test {
protected:
    void Open(int w, int h) {
        m_Surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(m_Surface, nullptr);
        m_Renderer = SDL_CreateSoftwareRenderer(m_Surface);
        ASSERT_NE(m_Renderer, nullptr);
        Screen::SetSize(w, h);
    }
    void SetUp() override {
        ProjectSettings::SetSortingLayers({"Background", "Default", "Scene", "Item", "Drag", "JVUILayer", "Top"});
        Open(200, 200);
    }
    void TearDown() override {
        World::Get().Clear();
        RenderSystem::ClearPasses();
        ProjectSettings::Reset();
        if (m_Renderer) {
            Texture::RendererDestroyed(m_Renderer);
            SDL_DestroyRenderer(m_Renderer);
        }
        if (m_Surface) SDL_FreeSurface(m_Surface);
        Screen::SetSize(640, 1136);
    }

    void Render() { RenderSystem::RenderFrame(m_Renderer, m_Surface->w, m_Surface->h); }

    // The pixel covering engine point (x + 0.5, y + 0.5).
    Color32 Pixel(int x, int y) {
        SDL_Rect r{x, m_Surface->h - 1 - y, 1, 1};
        Uint32 p = 0;
        SDL_RenderReadPixels(m_Renderer, &r, SDL_PIXELFORMAT_ARGB8888, &p, 4);
        return {Uint8(p >> 16), Uint8(p >> 8), Uint8(p), Uint8(p >> 24)};
    }

    // A camera at (x, y, -10) showing `size` units above and below its centre.
    Camera& MakeCamera(float size, Vector3 pos = {0, 0, -10}, Color background = Color::black()) {
        GameObject& go = GameObject::Create("Main Camera");
        go.SetTag("MainCamera");
        go.transform().SetPosition(pos);
        Camera& cam = go.AddComponent<Camera>();
        cam.SetOrthographicSize(size);
        cam.SetBackgroundColor(background);
        return cam;
    }

public:
    // A texture of one colour, or of four quadrants (top-left, top-right, bottom-left,
    // bottom-right as seen in the image).
    static std::shared_ptr<Texture> Solid(int w, int h, Color32 c) { return Quadrants(w, h, c, c, c, c); }
    static std::shared_ptr<Texture> Quadrants(int w, int h, Color32 tl, Color32 tr, Color32 bl, Color32 br) {
        auto t = Texture::Create(w, h, "quadrants");
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) t->SetPixel(x, y, y < h / 2 ? (x < w / 2 ? tl : tr) : (x < w / 2 ? bl : br));
        return t;
    }

protected:
    SpriteRenderer& MakeSprite(const std::string& name, std::shared_ptr<Texture> tex, Vector3 pos,
                               Vector2 pivot = {0.5f, 0.5f}) {
        GameObject& go = GameObject::Create(name);
        go.transform().SetPosition(pos);
        auto& sr = go.AddComponent<SpriteRenderer>();
        sr.SetSprite(Sprite::Create(std::move(tex), pivot, 100));
        return sr;
    }

    SDL_Surface* m_Surface = nullptr;
    SDL_Renderer* m_Renderer = nullptr;
};

inline constexpr Color32 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
    kYellow{255, 255, 0, 255}, kBlack{0, 0, 0, 255}, kWhite{255, 255, 255, 255};

}  // namespace rendertest
