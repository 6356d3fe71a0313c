// The headless backend: no window. The software renderer draws into an offscreen surface (so
// screenshots work), every frame advances exactly 1/60 s, and input comes only from what tests
// and scripts inject. It stands for a phone: touch is supported.
#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Backend.h"
#include "engine/platform/Screen.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// Surface and renderer form a pair: both are set after a successful Open or Resize, and both are
// null before Open, after Close and after a failed Open.
class HeadlessBackend final : public Backend {
public:
    ~HeadlessBackend() override { Close(); }
    const char* Name() const override { return "headless"; }
    bool IsHeadless() const override { return true; }

    bool Open(const BackendConfig& config, std::string& error) override {
        // Reopening starts from nothing, so MakeTarget can overwrite both pointers without leaking
        // an earlier pair.
        Close();
        if (!MakeTarget(config.width, config.height, error)) return false;
        Screen::SetSize(config.width, config.height);
        Input::SetTouchSupported(true);
        return true;
    }

    void Close() override {
        if (m_Renderer) {
            // Textures belong to the renderer and die with it, so the texture code is told while
            // the pointer is still valid.
            Texture::RendererDestroyed(m_Renderer);
            SDL_DestroyRenderer(m_Renderer);
            m_Renderer = nullptr;
        }
        // The software renderer draws into this surface's pixels, so the surface is freed after
        // it.
        if (m_Surface) {
            SDL_FreeSurface(m_Surface);
            m_Surface = nullptr;
        }
    }

    SDL_Renderer* renderer() override { return m_Renderer; }

    // Makes a new surface and renderer (textures follow on their next draw); on failure the
    // old ones stay.
    void Resize(int width, int height) override {
        if (m_Surface && m_Surface->w == width && m_Surface->h == height) return;
        // The old pair is kept aside because MakeTarget writes the members; a failure puts it
        // back, and the old pair is freed once the new one exists.
        SDL_Surface* oldSurface = m_Surface;
        SDL_Renderer* oldRenderer = m_Renderer;
        m_Surface = nullptr;
        m_Renderer = nullptr;
        std::string error;
        if (!MakeTarget(width, height, error)) {
            Log::Error("resize: " + error);
            m_Surface = oldSurface;
            m_Renderer = oldRenderer;
            return;
        }
        if (oldRenderer) {
            Texture::RendererDestroyed(oldRenderer);
            SDL_DestroyRenderer(oldRenderer);
        }
        if (oldSurface) SDL_FreeSurface(oldSurface);
        Screen::SetSize(width, height);
    }

    void PollEvents() override {}
    void Present() override {
        if (m_Renderer) SDL_RenderPresent(m_Renderer);
    }
    float NextFrameDelta() override { return 1.0f / 60.0f; }

private:
    bool MakeTarget(int width, int height, std::string& error) {
        // The bounds are checked before allocating: 16384x16384 is accepted, while 0x100 or
        // 16385x100 leaves both members untouched and explains itself in the error.
        if (width <= 0 || height <= 0 || width > 16384 || height > 16384) {
            error = "headless screen " + std::to_string(width) + "x" + std::to_string(height) + " is out of range";
            return false;
        }
        m_Surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!m_Surface) {
            error = std::string("headless surface: ") + SDL_GetError();
            return false;
        }
        m_Renderer = SDL_CreateSoftwareRenderer(m_Surface);
        if (!m_Renderer) {
            error = std::string("headless renderer: ") + SDL_GetError();
            // Without a renderer the surface is no use, so the pair goes back to null together.
            SDL_FreeSurface(m_Surface);
            m_Surface = nullptr;
            return false;
        }
        // SDL's draw blend mode starts as none; with blending on, translucent fills mix with what
        // lies beneath. The target then starts opaque black.
        SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(m_Renderer, 0, 0, 0, 255);
        SDL_RenderClear(m_Renderer);
        return true;
    }

    SDL_Surface* m_Surface = nullptr;
    SDL_Renderer* m_Renderer = nullptr;
};

}  // namespace

std::unique_ptr<Backend> CreateHeadlessBackend() { return std::make_unique<HeadlessBackend>(); }

}  // namespace engine
