#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

// An axis-aligned box in the object's local space (rotated with it).
class BoxCollider2D : public Collider2D {
public:
    const char* TypeName() const override { return "BoxCollider2D"; }

    Vector2 size() const { return m_Size; }
    void SetSize(Vector2 size) { m_Size = size; }

    static void describe(TypeBuilder<BoxCollider2D>& b);

protected:
    void SizeShape(Vector2 scale, ShapeParams& out) const override;

private:
    Vector2 m_Size{1, 1};
};

}  // namespace engine
