#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

// A circle; a non-uniform scale takes the larger of the two axes.
class CircleCollider2D : public Collider2D {
public:
    const char* TypeName() const override { return "CircleCollider2D"; }

    float radius() const { return m_Radius; }
    void SetRadius(float radius) { m_Radius = radius < 0 ? 0 : radius; }

    static void describe(TypeBuilder<CircleCollider2D>& b);

protected:
    void SizeShape(Vector2 scale, ShapeParams& out) const override;

private:
    float m_Radius = 0.5f;
};

}  // namespace engine
