/*
 * Scales a circle by the larger axis, ignoring sign, so it stays round: radius 0.5 at scale (-3,
 * 2) gives 1.5.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

namespace engine {

void CircleCollider2D::SizeShape(Vector2 scale, ShapeParams& out) const {
    out.kind = 1;
    out.radius = m_Radius * std::max(std::fabs(scale.x), std::fabs(scale.y));
}

void CircleCollider2D::describe(TypeBuilder<CircleCollider2D>& b) {
    b.Base<Collider2D>();
    b.Name("CircleCollider2D");
    b.Field("m_Radius", &CircleCollider2D::m_Radius);
}

}  // namespace engine
