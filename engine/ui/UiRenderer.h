#pragma once
// Draws the canvases after the scene: lays them out, then draws each graphic's mesh through
// the render context's vertex-stream path, clipped by the masks above it, canvases in order of
// sorting layer, then sorting order.
namespace engine {

class Canvas;
class RenderContext;

class UiRenderer {
public:
    // Adds the canvas pass to the render system (again after the passes were cleared).
    static void Install();
    static void Uninstall();

    static void DrawCanvases(RenderContext& ctx);
    static void DrawCanvas(RenderContext& ctx, Canvas& canvas);

    // Graphics drawn in the last frame (tests, statistics).
    static int lastGraphicsDrawn();
};

}  // namespace engine
