#pragma once
// A backend is the small table of platform operations the engine runs on: a window or an
// offscreen surface with its renderer, input and lifecycle events, audio, and the clock.
#include <memory>
#include <string>

struct SDL_Renderer;

namespace engine {

struct BackendConfig {
    int width = 640;
    int height = 1136;
    std::string title = "Lockwyn";
};

class Backend {
public:
    virtual ~Backend() = default;
    virtual const char* Name() const = 0;
    virtual bool IsHeadless() const = 0;

    virtual bool Open(const BackendConfig& config, std::string& error) = 0;
    virtual void Close() = 0;

    // The renderer everything draws with (the GPU one, or software on an offscreen surface).
    virtual SDL_Renderer* renderer() = 0;
    // Changes the screen size (window or surface); Screen reports the new size.
    virtual void Resize(int width, int height) = 0;

    // Turns pending platform events into Input events and Application notices.
    virtual void PollEvents() = 0;
    virtual void Present() = 0;
    // Seconds the coming frame advances the clock by (fixed 1/60 when headless).
    virtual float NextFrameDelta() = 0;
};

std::unique_ptr<Backend> CreateSdlBackend();
std::unique_ptr<Backend> CreateHeadlessBackend();

}  // namespace engine
