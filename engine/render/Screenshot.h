#pragma once
// Saves what has been drawn so far in this frame (call it after rendering, before the frame is
// presented: FramePhase::PostRender or later) as a PNG.
#include <string>

struct SDL_Renderer;

namespace engine {

class Screenshot {
public:
    // Reads back the engine backend's renderer. Answers "" on success, else the reason,
    // naming the path. Missing folders on the way to `path` are made.
    static std::string Save(const std::string& path);
    static std::string Save(SDL_Renderer* renderer, const std::string& path);
};

}  // namespace engine
