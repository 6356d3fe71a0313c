#pragma once
// What a draw call needs: the renderer, the screen size, the camera drawing now, and the
// drawing primitives every renderer uses (scene sprites, text meshes, UI canvases, post
// effects). All positions given to it are screen pixels with the origin at the bottom left;
// the context flips them for SDL.
//
// The vertex-stream path (DrawTriangles) is the general one: any triangle list with a texture
// (or none), per-vertex colours that multiply the texture, and texture coordinates 0..1 with
// the origin at the texture's top-left (Sprite::uvRect gives a sprite's). UI images with mesh
// modifiers, sliced sprites and grey images (draw Texture::Greyscale()) go through it.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

struct SDL_Renderer;
struct SDL_Rect;

namespace engine {

class Camera;
class Texture;
struct Sprite;

struct Vertex2D {
    Vector2 position;  // screen pixels, origin bottom left
    Color32 color;     // multiplies the texture (or is the colour, without one)
    Vector2 uv;        // 0..1, origin top-left of the texture
};

enum class BlendMode { Alpha, Additive, Multiply, Opaque };

// A sprite's quad worked out ahead of its turn to be drawn: the texture, the corners on screen
// (bottom-left, bottom-right, top-right, top-left), the texture's pixels it shows and the tint.
// No texture: nothing to draw. One cache line, as the camera keeps one per sprite each frame.
struct alignas(64) PreparedQuad {
    Texture* texture = nullptr;
    Vector2 corners[4];
    int srcX = 0, srcY = 0, srcW = 0, srcH = 0;
    Color32 color;
};

class RenderContext {
public:
    RenderContext(SDL_Renderer* renderer, int width, int height);

    SDL_Renderer* renderer() const { return m_Renderer; }
    int width() const { return m_Width; }
    int height() const { return m_Height; }

    // The camera drawing now (null in passes that draw without one). Its placement and the
    // screen size are taken when it is set: every point of one camera's drawing maps alike.
    Camera* camera() const { return m_Camera; }
    void SetCamera(Camera* camera);
    // World point to screen pixels through the current camera (the identity without one).
    Vector2 WorldToScreen(Vector3 world) const {
        if (!m_Camera) return {world.x, world.y};
        if (m_CameraUnturned)
            return {(world.x - m_CameraPos.x) * m_PixelsPerUnit + m_HalfWidth,
                    (world.y - m_CameraPos.y) * m_PixelsPerUnit + m_HalfHeight};
        return TurnedWorldToScreen(world);
    }

    // Fills the whole target (or the clip rectangle, when one is set) with `color`.
    void Clear(Color color);

    // A triangle list: `indices` pick vertices three at a time (empty: the vertices in order).
    void DrawTriangles(Texture* texture, std::span<const Vertex2D> vertices, std::span<const int> indices = {},
                       BlendMode blend = BlendMode::Alpha);
    // A textured quad from four corners in the order bottom-left, bottom-right, top-right,
    // top-left, showing `uv` of the texture (origin top-left), tinted by `color`.
    void DrawQuad(Texture* texture, const Vector2 corners[4], Rect uv, Color color, BlendMode blend = BlendMode::Alpha);
    // The same for a sprite's pixels: its rectangle of its texture, not texture coordinates.
    void DrawQuad(const Sprite& sprite, const Vector2 corners[4], Color color);
    // DrawQuad in two steps: the quad worked out (no texture in `out` when there is nothing to
    // draw), then drawn. The texture must live until then.
    static void PrepareQuad(const Sprite& sprite, const Vector2 corners[4], Color color, PreparedQuad& out);
    void DrawPrepared(const PreparedQuad& quad);
    // A sprite's pixels over a screen rectangle (no turn); flips mirror it.
    void DrawSprite(const Sprite& sprite, Rect screen, Color color, bool flipX = false, bool flipY = false);
    void FillRect(Rect screen, Color color, BlendMode blend = BlendMode::Alpha);

    // Clipping to a screen rectangle; pushes intersect with the current one.
    void PushClip(Rect screen);
    void PopClip();
    bool clipped() const { return !m_Clips.empty(); }
    Rect clipRect() const;

    // Counts of this context's submissions (for tests and the frame's statistics).
    int drawCalls() const { return m_DrawCalls; }
    int triangles() const { return m_Triangles; }

private:
    // A quad showing `src` of the texture, in pixels (`uv` on the triangle path, taken when
    // the quad is neither upright nor a quarter turn, or has no texture).
    void DrawTexturedQuad(Texture* texture, const Vector2 corners[4], const SDL_Rect& src, Rect uv, Color32 c,
                          BlendMode blend);
    Vector2 TurnedWorldToScreen(Vector3 world) const;
    void ApplyClip();
    void SetBlend(BlendMode blend);
    float FlipY(float y) const { return float(m_Height) - y; }

    SDL_Renderer* m_Renderer;
    int m_Width, m_Height;
    Camera* m_Camera = nullptr;
    bool m_CameraUnturned = false;
    bool m_OutputUnscaled = false;  // a pixel here is a pixel of the output (no logical scaling)
    std::uint64_t m_Frame;          // counts contexts: one a frame
    Vector3 m_CameraPos;
    float m_PixelsPerUnit = 0, m_HalfWidth = 0, m_HalfHeight = 0;
    std::vector<Rect> m_Clips;
    int m_DrawCalls = 0;
    int m_Triangles = 0;
};

}  // namespace engine
