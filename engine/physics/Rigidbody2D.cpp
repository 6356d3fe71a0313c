/*
 * Passes reads and changes to the Box2D body while one exists and to pending fields otherwise.
 * Enabling creates the body with the pending velocities, and disabling stores its velocities back
 * there. Other settings are plain fields that the world copies to the body at each sync. Angular
 * velocity is in degrees here and in radians in Box2D.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/math/Angles.h"
#include "engine/object/Transform.h"
#include "engine/physics/PhysicsWorld2D.h"

namespace engine {

Rigidbody2D::~Rigidbody2D() {
    // Asks Instance(), not Get(), so teardown can't create a world; Unregister returns at once if
    // OnDisable already ran.
    if (PhysicsWorld2D* w = PhysicsWorld2D::Instance()) w->Unregister(*this);
}

void Rigidbody2D::OnEnable() { PhysicsWorld2D::Get().Register(*this); }

void Rigidbody2D::OnDisable() {
    if (PhysicsWorld2D* w = PhysicsWorld2D::Instance()) w->Unregister(*this);
}

void Rigidbody2D::SetMass(float mass) {
    // Zero, negative and NaN masses all fail the comparison and become 0.0001.
    m_Mass = mass > 0.0001f ? mass : 0.0001f;
    m_MassDirty = true;
}

Vector2 Rigidbody2D::velocity() const {
    if (!m_Body) return m_PendingVelocity;
    b2Vec2 v = m_Body->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vector2 v) {
    if (!m_Body) {
        m_PendingVelocity = v;
        return;
    }
    m_Body->SetLinearVelocity(b2Vec2(v.x, v.y));
}

float Rigidbody2D::angularVelocity() const {
    return m_Body ? m_Body->GetAngularVelocity() * kRad2Deg : m_PendingAngularVelocity;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (!m_Body) {
        m_PendingAngularVelocity = degreesPerSecond;
        return;
    }
    m_Body->SetAngularVelocity(degreesPerSecond * kDeg2Rad);
}

// Calls between two syncs add up, so two forces of (1, 0) act as one of (2, 0).
void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    // Applied at the next sync, after the body type and mass are up to date.
    if (mode == ForceMode2D::Impulse) m_PendingImpulse += force;
    else m_PendingForce += force;
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (mode == ForceMode2D::Impulse && m_Body) {
        m_Body->ApplyAngularImpulse(torque, true);
        return;
    }
    m_PendingTorque += torque;
}

Vector2 Rigidbody2D::position() const {
    if (!m_Body) {
        Vector3 p = transform().position();
        return {p.x, p.y};
    }
    b2Vec2 p = m_Body->GetPosition();
    return {p.x, p.y};
}

bool Rigidbody2D::IsAwake() const { return m_Body && m_Body->IsAwake(); }

void Rigidbody2D::WakeUp() {
    if (m_Body) m_Body->SetAwake(true);
}

void Rigidbody2D::describe(TypeBuilder<Rigidbody2D>& b) {
    b.Name("Rigidbody2D");
    b.Field("m_BodyType", &Rigidbody2D::m_BodyType);
    b.Field("m_GravityScale", &Rigidbody2D::m_GravityScale);
    // Goes through SetMass so that a value set by reflection gets the same minimum and marks the
    // mass dirty.
    b.Property<float>("m_Mass", [](const Rigidbody2D& r) { return r.m_Mass; },
                      [](Rigidbody2D& r, const float& m) { r.SetMass(m); });
    b.Field("m_LinearDrag", &Rigidbody2D::m_Drag);
    b.Field("m_AngularDrag", &Rigidbody2D::m_AngularDrag);
    b.Field("m_FreezeRotation", &Rigidbody2D::m_FreezeRotation);
}

}  // namespace engine
