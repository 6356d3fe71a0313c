/*
 * Turns a box's size and world scale into half extents, ignoring the scale's sign: size 2 at scale
 * -3 gives 3.
 */
#include "engine/physics/BoxCollider2D.h"

#include <cmath>

namespace engine {

void BoxCollider2D::SizeShape(Vector2 scale, ShapeParams& out) const {
    out.kind = 0;
    out.half = {std::fabs(m_Size.x * scale.x) * 0.5f, std::fabs(m_Size.y * scale.y) * 0.5f};
}

void BoxCollider2D::describe(TypeBuilder<BoxCollider2D>& b) {
    b.Base<Collider2D>();
    b.Name("BoxCollider2D");
    b.Field("m_Size", &BoxCollider2D::m_Size);
}

}  // namespace engine
