#pragma once
// Draws the frame, in FramePhase::Render:
//  1. every enabled camera, by ascending depth: clears (with its background colour, when its
//     clear flags say so), then draws the enabled Renderer2D components on active objects of
//     its culling mask between its clip planes, sorted by sorting layer (the project's list
//     order), sorting order, then distance (farther first);
//  2. the passes, by ascending order (equal orders in the order they were added) — the UI
//     canvases draw here, through the main camera;
//  3. the post effects, the same way (a camera's vignette, full-screen overlays).
// Without any camera the screen is cleared to black.
//
// Extension points:
//  - AddPass(order, fn): fn(RenderContext&) runs after the scene renderers; ctx.camera() is
//    the main camera (or null). Screen-space canvases use it.
//  - AddPostEffect(order, fn): the same, after every pass.
//  - Deriving from Renderer2D: a component drawn among the scene's sprites, sorted with them.
#include <cstdint>
#include <functional>
#include <string>

struct SDL_Renderer;

namespace engine {

class RenderContext;

class RenderSystem {
public:
    // Registers the render components, reads `assetsDir`/ProjectSettings.json, points fonts at
    // `assetsDir`/Resources/Fonts and hooks RenderFrame into the frame. Safe to call again
    // (e.g. after Engine::Shutdown cleared the hooks).
    static void Install(const std::string& assetsDir);
    static void RegisterComponents();

    // Draws one frame on the engine backend's renderer at the screen's size.
    static void RenderFrame();
    static void RenderFrame(SDL_Renderer* renderer, int width, int height);

    using Pass = std::function<void(RenderContext&)>;
    using PassId = std::uint64_t;
    static PassId AddPass(int order, Pass pass);
    static PassId AddPostEffect(int order, Pass pass);
    static void RemovePass(PassId id);  // either kind; unknown ids are ignored
    static void ClearPasses();

    struct FrameStats {
        int cameras = 0;
        int renderersDrawn = 0;
        int drawCalls = 0;
        int recordsWorkedOut = 0;  // renderers whose kept record changed since the last frame
    };
    static const FrameStats& lastFrame();

    // Unturned cameras draw from the renderers' kept records (the default) while no enabled
    // renderer's Draw may change the scene. Off, every camera walks the renderers afresh each
    // frame: the records' check in tests, and their measure in benchmarks.
    static void SetDrawFromRecords(bool on);
};

}  // namespace engine
