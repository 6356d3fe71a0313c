#pragma once
// Draws a sprite at its object's transform: the sprite's pivot sits on the object's position,
// its size is its pixels over its pixels-per-unit, turned and scaled with the transform.
// Flips mirror it around the pivot, as a negative scale would.
#include <memory>

#include "engine/math/Color.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer : public Renderer2D {
public:
    SpriteRenderer() = default;
    const char* TypeName() const override { return "SpriteRenderer"; }

    const std::shared_ptr<Sprite>& sprite() const { return m_Sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) {
        m_Sprite = std::move(sprite);
        MarkChanged();
    }
    Color color() const { return m_Color; }
    void SetColor(Color c) {
        m_Color = c;
        MarkChanged();
    }
    bool flipX() const { return m_FlipX; }
    void SetFlipX(bool on) {
        m_FlipX = on;
        MarkChanged();
    }
    bool flipY() const { return m_FlipY; }
    void SetFlipY(bool on) {
        m_FlipY = on;
        MarkChanged();
    }

    Rect bounds() const override;
    void Draw(RenderContext& ctx) override;
    bool Prepare(const RenderContext& ctx, PreparedQuad& out) const override;
    bool PrepareWorld(PreparedQuad& out, std::shared_ptr<const void>& keep) const override;
    bool drawKeepsScene() const override { return true; }

    // The four world corners (bottom-left, bottom-right, top-right, top-left of the sprite
    // before flipping); false without a sprite.
    bool WorldCorners(Vector3 out[4]) const;

    static void describe(TypeBuilder<SpriteRenderer>& b);

private:
    std::shared_ptr<Sprite> m_Sprite;
    Color m_Color = Color::white();
    bool m_FlipX = false;
    bool m_FlipY = false;
};

}  // namespace engine
