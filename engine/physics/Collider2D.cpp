/*
 * Enters a collider in the physics world while it is enabled and takes it out when it is disabled
 * or freed. Point tests go to the fixture that the world keeps for it.
 */
#include "engine/physics/Collider2D.h"

#include "engine/object/GameObject.h"
#include "engine/physics/PhysicsWorld2D.h"

namespace engine {

Collider2D::~Collider2D() {
    // Normally OnDisable did this; a collider freed without its hooks still leaves no fixture.
    if (PhysicsWorld2D* w = PhysicsWorld2D::Instance()) {
        w->triggers().EndOverlaps(*this, false);
        w->Unregister(*this);
    }
}

void Collider2D::OnEnable() { PhysicsWorld2D::Get().Register(*this); }

void Collider2D::OnDisable() {
    if (PhysicsWorld2D* w = PhysicsWorld2D::Instance()) w->Unregister(*this);
}

Rigidbody2D* Collider2D::attachedRigidbody() const { return PhysicsWorld2D::FindAttachedBody(*this); }

bool Collider2D::IsSimulated() const {
    // The object's mark is checked as well, since a component can be marked without its object and
    // the reverse.
    return m_Registered && !IsDestroyed() && !gameObject().IsDestroyed() && isActiveAndEnabled();
}

bool Collider2D::OverlapPoint(Vector2 worldPoint) const {
    // Syncing first brings the fixture up to date with its transform. Without a fixture the answer
    // is false.
    if (PhysicsWorld2D* w = PhysicsWorld2D::Instance()) w->Sync();
    return m_Fixture && m_Fixture->TestPoint(b2Vec2(worldPoint.x, worldPoint.y));
}

void Collider2D::describe(TypeBuilder<Collider2D>& b) {
    b.Name("Collider2D");
    b.Field("m_Offset", &Collider2D::m_Offset);
    b.Field("m_IsTrigger", &Collider2D::m_IsTrigger);
}

}  // namespace engine
