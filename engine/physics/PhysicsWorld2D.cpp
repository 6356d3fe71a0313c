/*
 * Keeps a Box2D world in agreement with the engine's transforms. Registered components are held as
 * weak references; Sync corrects their bodies and fixtures, Step simulates and writes moved bodies
 * back, and the trigger tracker runs last. Update pays for fixed steps out of an accumulator of
 * frame time. Sync handles bodies, then colliders, then masses, because a fixture needs its body
 * and a mass needs the finished set of fixtures. Box2D's user data holds packed object handles
 * instead of pointers, so each way back from Box2D goes through the object registry.
 */
#include "engine/physics/PhysicsWorld2D.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Angles.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"

namespace engine {
namespace {

// Differences up to this size count as rounding, picked up when a placement goes through the
// transform and back, and don't teleport a moving body.
constexpr float kPositionEpsilon = 1e-4f;
constexpr float kAngleEpsilon = 1e-4f;
constexpr float kMinExtent = 0.0005f;  // Box2D needs some area to compute a mass
// Five steps of 1/60 s limit one Update to about 0.083 s of simulation.
constexpr int kMaxStepsPerFrame = 5;

// Lets Instance() answer without creating the world, which Get() would do.
bool s_Alive = false;

// The remainder folds the difference into -pi..pi, so 3.1 and -3.1 are about 0.083 apart, not 6.2.
float AngleDelta(float a, float b) { return std::fabs(std::remainder(a - b, 2.0f * 3.14159265358979f)); }

bool Near(Vector2 a, Vector2 b, float eps) { return std::fabs(a.x - b.x) <= eps && std::fabs(a.y - b.y) <= eps; }

b2BodyType ToBox2D(RigidbodyType2D t) {
    switch (t) {
        case RigidbodyType2D::Kinematic: return b2_kinematicBody;
        case RigidbodyType2D::Static: return b2_staticBody;
        default: return b2_dynamicBody;
    }
}

Vector2 Rotate(Vector2 v, float angle) {
    float c = std::cos(angle), s = std::sin(angle);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}

}  // namespace

// The generation fills the upper 32 bits and the slot index the lower: generation 3, slot 5
// becomes 0x300000005. This relies on a 64-bit word.
std::uintptr_t PackHandle(const Object& o) {
    return (static_cast<std::uintptr_t>(o.SlotGeneration()) << 32) | static_cast<std::uintptr_t>(o.SlotIndex());
}

Object* UnpackHandle(std::uintptr_t word) {
    auto generation = static_cast<std::uint32_t>(word >> 32);
    auto index = static_cast<std::uint32_t>(word & 0xffffffffu);
    // Box2D leaves user data at 0 when none is set, so generation 0 means no object.
    if (generation == 0) return nullptr;
    return ObjectRegistry::Instance().Resolve(index, generation);
}

float ZAngleRadians(const Transform& t) {
    Quaternion q = t.rotation();
    // 2D objects turn about z only: skip the full Euler decomposition.
    if (std::fabs(q.x) < 1e-6f && std::fabs(q.y) < 1e-6f) {
        // A turn by a about z is stored as z = sin(a/2), w = cos(a/2), hence the doubled half
        // angle.
        float a = 2.0f * std::atan2(q.z, q.w);
        // The doubled angle can lie outside -pi..pi: z and w both -0.707 give -270 degrees, folded
        // here to 90.
        return std::remainder(a, 2.0f * 3.14159265358979f);
    }
    return q.EulerAngles().z * kDeg2Rad;
}

PhysicsWorld2D& PhysicsWorld2D::Get() {
    static auto& world = *new PhysicsWorld2D();  // never freed (static teardown)
    return world;
}

PhysicsWorld2D* PhysicsWorld2D::Instance() { return s_Alive ? &Get() : nullptr; }

PhysicsWorld2D::PhysicsWorld2D() {
    m_World = std::make_unique<b2World>(b2Vec2(m_Gravity.x, m_Gravity.y));
    s_Alive = true;
}

PhysicsWorld2D::~PhysicsWorld2D() {
    // Components freed after this (static teardown) see Instance() == null and leave Box2D alone.
    s_Alive = false;
}

Collider2D* PhysicsWorld2D::ColliderOf(const b2Fixture* f) {
    if (!f) return nullptr;
    return dynamic_cast<Collider2D*>(UnpackHandle(const_cast<b2Fixture*>(f)->GetUserData().pointer));
}

Rigidbody2D* PhysicsWorld2D::RigidbodyOf(const b2Body* b) {
    if (!b) return nullptr;
    // The private static body of a lone collider carries the collider's handle, so the cast yields
    // null for it.
    return dynamic_cast<Rigidbody2D*>(UnpackHandle(const_cast<b2Body*>(b)->GetUserData().pointer));
}

void PhysicsWorld2D::SetGravity(Vector2 g) {
    if (g == m_Gravity) return;
    m_Gravity = g;
    m_World->SetGravity(b2Vec2(g.x, g.y));
    // Resting bodies sleep and would not notice the new pull.
    for (b2Body* b = m_World->GetBodyList(); b; b = b->GetNext())
        if (b->GetType() == b2_dynamicBody) b->SetAwake(true);
}

void PhysicsWorld2D::ResetSettings() {
    m_Triggers.Clear();
    m_Accumulator = 0;
    queriesHitTriggers = true;
    SetGravity({0, -9.81f});
}

// --- registration ---

void PhysicsWorld2D::Register(Collider2D& c) {
    if (c.m_Registered) return;
    c.m_Registered = true;
    // Numbers only grow and a re-enabled collider gets a new one, so the list stays in enable
    // order and trigger pairs can use the number as a key.
    c.m_EnableSeq = m_NextSeq++;
    // The world's epoch starts at 1, so 0 forces a fresh lookup in AttachedBody.
    c.m_CachedBodyEpoch = 0;
    m_Colliders.push_back(WeakRef<Collider2D>(&c));
}

void PhysicsWorld2D::Unregister(Collider2D& c) {
    if (!c.m_Registered) return;
    // Must come before the fixture goes: the notices find the attached body's object through
    // m_FixtureBody.
    m_Triggers.EndOverlaps(c, true);
    DropFixture(c);
    DropOwnBody(c);
    c.m_Registered = false;
    std::erase_if(m_Colliders, [&](const WeakRef<Collider2D>& r) { return r == WeakRef<Collider2D>(&c); });
}

void PhysicsWorld2D::Register(Rigidbody2D& rb) {
    if (rb.m_Registered) return;
    rb.m_Registered = true;
    // Outdates the cached body of every collider, since this one may now be the nearest for some
    // of them.
    ++m_BodyEpoch;
    Transform& t = rb.transform();
    Vector3 p = t.position();
    float angle = ZAngleRadians(t);
    b2BodyDef def;
    def.type = ToBox2D(rb.m_BodyType);
    def.position.Set(p.x, p.y);
    def.angle = angle;
    def.gravityScale = rb.m_GravityScale;
    def.linearDamping = rb.m_Drag;
    def.angularDamping = rb.m_AngularDrag;
    def.fixedRotation = rb.m_FreezeRotation;
    def.linearVelocity.Set(rb.m_PendingVelocity.x, rb.m_PendingVelocity.y);
    def.angularVelocity = rb.m_PendingAngularVelocity * kDeg2Rad;
    def.userData.pointer = PackHandle(rb);
    rb.m_Body = m_World->CreateBody(&def);
    // Recording the starting placement as already written keeps the next sync from taking it for a
    // move.
    rb.m_WrittenPosition = {p.x, p.y};
    rb.m_WrittenAngle = angle;
    rb.m_MassDirty = true;
    rb.m_PendingVelocity = {};
    rb.m_PendingAngularVelocity = 0;
    m_Bodies.push_back(WeakRef<Rigidbody2D>(&rb));
    // Colliders that were static shapes move onto the body at the next sync.
}

void PhysicsWorld2D::Unregister(Rigidbody2D& rb) {
    if (!rb.m_Registered) return;
    rb.m_Registered = false;
    ++m_BodyEpoch;
    if (rb.m_Body) {
        // Saved so that enabling the component again resumes the motion; the placement is read
        // from the transform then.
        b2Vec2 v = rb.m_Body->GetLinearVelocity();
        rb.m_PendingVelocity = {v.x, v.y};
        rb.m_PendingAngularVelocity = rb.m_Body->GetAngularVelocity() * kRad2Deg;
        // Box2D frees a body's fixtures with it: detach our colliders first.
        for (auto& ref : m_Colliders)
            if (Collider2D* c = ref.Get(); c && c->m_FixtureBody == rb.m_Body) DropFixture(*c);
        m_World->DestroyBody(rb.m_Body);
        rb.m_Body = nullptr;
    }
    std::erase_if(m_Bodies, [&](const WeakRef<Rigidbody2D>& r) { return r == WeakRef<Rigidbody2D>(&rb); });
}

void PhysicsWorld2D::DropFixture(Collider2D& c) {
    if (!c.m_Fixture) return;
    // The body's computed mass included this fixture, so the configured mass has to be applied
    // again.
    if (Rigidbody2D* rb = RigidbodyOf(c.m_FixtureBody)) rb->m_MassDirty = true;
    c.m_FixtureBody->DestroyFixture(c.m_Fixture);
    c.m_Fixture = nullptr;
    c.m_FixtureBody = nullptr;
}

void PhysicsWorld2D::DropOwnBody(Collider2D& c) {
    if (!c.m_OwnBody) return;
    // Destroying the body would free the fixture too and leave m_Fixture dangling.
    if (c.m_FixtureBody == c.m_OwnBody) DropFixture(c);
    m_World->DestroyBody(c.m_OwnBody);
    c.m_OwnBody = nullptr;
}

// The search starts at the collider's own object and climbs, so the nearest usable body wins;
// disabled bodies are passed over.
Rigidbody2D* PhysicsWorld2D::FindAttachedBody(const Collider2D& c) {
    for (Transform* t = &c.transform(); t; t = t->parent()) {
        GameObject& go = t->gameObject();
        for (int i = 0; i < go.ComponentCount(); ++i) {
            auto* rb = dynamic_cast<Rigidbody2D*>(go.ComponentAt(i));
            if (rb && !rb->IsDestroyed() && rb->m_Body && rb->isActiveAndEnabled()) return rb;
        }
    }
    return nullptr;
}

Rigidbody2D* PhysicsWorld2D::AttachedBody(Collider2D& c) {
    const void* parent = c.transform().parent();
    // The parent pointer is only compared, never followed, so it may outlive its transform.
    if (c.m_CachedBodyEpoch != m_BodyEpoch || c.m_CachedParent != parent) {
        c.m_CachedBody = WeakRef<Rigidbody2D>(FindAttachedBody(c));
        c.m_CachedBodyEpoch = m_BodyEpoch;
        c.m_CachedParent = parent;
    }
    Rigidbody2D* rb = c.m_CachedBody.Get();
    return rb && rb->m_Body && !rb->IsDestroyed() ? rb : nullptr;
}

// --- sync ---

void PhysicsWorld2D::SyncBody(Rigidbody2D& rb) {
    b2Body* b = rb.m_Body;
    if (!b) return;
    b2BodyType type = ToBox2D(rb.m_BodyType);
    if (b->GetType() != type) {
        // SetType recomputes the mass from the fixtures, which overwrites the configured one.
        b->SetType(type);
        rb.m_MassDirty = true;
    }
    if (b->GetGravityScale() != rb.m_GravityScale) {
        b->SetGravityScale(rb.m_GravityScale);
        // A sleeping body isn't integrated and would ignore the new scale.
        b->SetAwake(true);
    }
    if (b->GetLinearDamping() != rb.m_Drag) b->SetLinearDamping(rb.m_Drag);
    if (b->GetAngularDamping() != rb.m_AngularDrag) b->SetAngularDamping(rb.m_AngularDrag);
    if (b->IsFixedRotation() != rb.m_FreezeRotation) {
        // Like SetType, this makes Box2D recompute the mass.
        b->SetFixedRotation(rb.m_FreezeRotation);
        rb.m_MassDirty = true;
    }

    Transform& t = rb.transform();
    Vector3 p3 = t.position();
    Vector2 p{p3.x, p3.y};
    float angle = ZAngleRadians(t);
    if (type != b2_staticBody) {
        // Someone moved the object since the body last wrote it: teleport. (A kinematic body
        // moved by its velocity writes back like a dynamic one.)
        if (!Near(p, rb.m_WrittenPosition, kPositionEpsilon) || AngleDelta(angle, rb.m_WrittenAngle) > kAngleEpsilon) {
            b->SetTransform(b2Vec2(p.x, p.y), angle);
            // A body asleep at its old place would otherwise hang at the new one without falling.
            b->SetAwake(true);
            rb.m_WrittenPosition = p;
            rb.m_WrittenAngle = angle;
        }
    } else {
        // The simulation never moves a static body, so an exact comparison with the body itself is
        // enough and no tolerance is needed.
        b2Vec2 bp = b->GetPosition();
        if (!Near(p, {bp.x, bp.y}, 0) || AngleDelta(angle, b->GetAngle()) > 0) b->SetTransform(b2Vec2(p.x, p.y), angle);
        rb.m_WrittenPosition = p;
        rb.m_WrittenAngle = angle;
    }
    if (rb.m_PendingForce != Vector2{} || rb.m_PendingImpulse != Vector2{} || rb.m_PendingTorque != 0) {
        if (type == b2_dynamicBody) {
            b->ApplyForceToCenter(b2Vec2(rb.m_PendingForce.x, rb.m_PendingForce.y), true);
            b->ApplyLinearImpulseToCenter(b2Vec2(rb.m_PendingImpulse.x, rb.m_PendingImpulse.y), true);
            b->ApplyTorque(rb.m_PendingTorque, true);
        }
        // Cleared for every body type: what was added to a kinematic or static body is dropped,
        // not saved for a later switch to dynamic.
        rb.m_PendingForce = {};
        rb.m_PendingImpulse = {};
        rb.m_PendingTorque = 0;
    }
}

void PhysicsWorld2D::SyncCollider(Collider2D& c) {
    Transform& t = c.transform();
    Vector3 scale3 = t.lossyScale();
    Vector2 scale{scale3.x, scale3.y};
    Collider2D::ShapeParams sp;
    c.SizeShape(scale, sp);
    sp.half = {std::max(sp.half.x, kMinExtent), std::max(sp.half.y, kMinExtent)};
    if (sp.kind == 1) sp.radius = std::max(sp.radius, kMinExtent);
    sp.sensor = c.m_IsTrigger;

    b2Body* target = nullptr;
    Rigidbody2D* rb = AttachedBody(c);
    if (rb) {
        target = rb->m_Body;
        // The collider may have had a private static body until now; its fixture goes with it and
        // is rebuilt on the new target below.
        DropOwnBody(c);
        if (&rb->gameObject() == &c.gameObject()) {
            // Box2D bodies have no scale, so the offset is scaled before it becomes a position in
            // the body's frame.
            sp.center = Vector2::Scale(c.m_Offset, scale);
        } else {
            // A collider below its body: its shape sits at its place relative to the body.
            Vector3 wc = t.TransformPoint(Vector3(c.m_Offset.x, c.m_Offset.y, 0));
            Transform& bt = rb->transform();
            Vector3 bp = bt.position();
            float bodyAngle = ZAngleRadians(bt);
            // Turning the world offset back by the body's angle gives body coordinates: with the
            // body at (2, 0) turned 90 degrees and the collider at (2, 1), the offset (0, 1)
            // becomes (1, 0).
            sp.center = Rotate(Vector2{wc.x - bp.x, wc.y - bp.y}, -bodyAngle);
            sp.angle = std::remainder(ZAngleRadians(t) - bodyAngle, 2.0f * 3.14159265358979f);
        }
    } else {
        Vector3 p = t.position();
        float angle = ZAngleRadians(t);
        // Without a rigidbody the collider gets a static body of its own, reused and moved along
        // until a rigidbody takes over.
        if (!c.m_OwnBody) {
            b2BodyDef def;
            def.type = b2_staticBody;
            def.position.Set(p.x, p.y);
            def.angle = angle;
            def.userData.pointer = PackHandle(c);
            c.m_OwnBody = m_World->CreateBody(&def);
        } else {
            b2Vec2 bp = c.m_OwnBody->GetPosition();
            // SetTransform also refreshes the fixtures' broad-phase boxes, so it is skipped for
            // colliders that stay put.
            if (bp.x != p.x || bp.y != p.y || c.m_OwnBody->GetAngle() != angle)
                c.m_OwnBody->SetTransform(b2Vec2(p.x, p.y), angle);
        }
        target = c.m_OwnBody;
        sp.center = Vector2::Scale(c.m_Offset, scale);
    }

    if (c.m_Fixture) {
        const auto& built = c.m_Built;
        // Rebuilding destroys the fixture's contacts, so tiny differences are tolerated. The
        // comparison is with the values last built, so slow changes add up: at 0.000004 per sync,
        // the third one triggers a rebuild.
        bool same = c.m_FixtureBody == target && built.kind == sp.kind && built.sensor == sp.sensor &&
                    Near(built.center, sp.center, 1e-5f) && std::fabs(built.angle - sp.angle) <= 1e-5f &&
                    Near(built.half, sp.half, 1e-5f) && std::fabs(built.radius - sp.radius) <= 1e-5f;
        if (same) return;
        DropFixture(c);
    }

    b2PolygonShape box;
    b2CircleShape circle;
    b2Shape* shape = nullptr;
    if (sp.kind == 1) {
        circle.m_p.Set(sp.center.x, sp.center.y);
        circle.m_radius = sp.radius;
        shape = &circle;
    } else {
        box.SetAsBox(sp.half.x, sp.half.y, b2Vec2(sp.center.x, sp.center.y), sp.angle);
        // Triggers report true overlaps, without the contact skin of solid shapes.
        if (sp.sensor) box.m_radius = 0;
        shape = &box;
    }
    b2FixtureDef fd;
    fd.shape = shape;
    // Only sets how mass is shared between a body's fixtures; ApplyMass scales the total
    // afterwards.
    fd.density = 1;
    fd.friction = 0.4f;
    fd.isSensor = sp.sensor;
    fd.userData.pointer = PackHandle(c);
    // Box2D clones the shape, so the local box and circle may go out of scope.
    c.m_Fixture = target->CreateFixture(&fd);
    c.m_FixtureBody = target;
    c.m_Built = sp;
    // CreateFixture recomputes the body's mass from density, so the configured value must be
    // restored at the end of the sync.
    if (rb) rb->m_MassDirty = true;
}

void PhysicsWorld2D::ApplyMass(Rigidbody2D& rb) {
    rb.m_MassDirty = false;
    b2Body* b = rb.m_Body;
    if (!b || b->GetType() != b2_dynamicBody) return;
    // Starts from the density-based mass, so repeated calls don't scale an already scaled value.
    b->ResetMassData();
    b2MassData md;
    b->GetMassData(&md);
    if (md.mass <= 0) return;
    // Scaling mass and inertia alike keeps the mass distribution: a 2 by 3 box computes to mass 6,
    // so a configured mass of 3 gives k = 0.5 and halves the inertia.
    float k = rb.m_Mass / md.mass;
    md.mass = rb.m_Mass;
    md.I *= k;
    b->SetMassData(&md);
}

void PhysicsWorld2D::Sync() {
    // Box2D locks the world while it steps; bodies and fixtures can't be created, destroyed or
    // moved then.
    if (m_Stepping) return;
    for (std::size_t i = 0; i < m_Bodies.size(); ++i)
        if (Rigidbody2D* rb = m_Bodies[i].Get(); rb && !rb->IsDestroyed()) SyncBody(*rb);
    for (std::size_t i = 0; i < m_Colliders.size(); ++i)
        if (Collider2D* c = m_Colliders[i].Get(); c && !c->IsDestroyed()) SyncCollider(*c);
    for (std::size_t i = 0; i < m_Bodies.size(); ++i)
        if (Rigidbody2D* rb = m_Bodies[i].Get(); rb && rb->m_MassDirty) ApplyMass(*rb);
}

void PhysicsWorld2D::WriteBack(Rigidbody2D& rb) {
    b2Body* b = rb.m_Body;
    // A sleeping body hasn't moved, and a static one takes its placement from the transform.
    if (!b || b->GetType() == b2_staticBody || !b->IsAwake()) return;
    b2Vec2 p = b->GetPosition();
    float angle = b->GetAngle();
    Transform& t = rb.transform();
    if (!Near({p.x, p.y}, rb.m_WrittenPosition, 0)) {
        Vector3 old = t.position();
        // The simulation knows no depth, so the object keeps its z.
        t.SetPosition({p.x, p.y, old.z});
    }
    if (!rb.m_FreezeRotation && AngleDelta(angle, rb.m_WrittenAngle) > 0) {
        // Only z is replaced; the tilt about x and y stays.
        Vector3 e = t.eulerAngles();
        e.z = angle * kRad2Deg;
        t.SetEulerAngles(e);
    }
    // The next SyncBody compares the transform with these values to tell a move by other code from
    // this write.
    rb.m_WrittenPosition = {p.x, p.y};
    rb.m_WrittenAngle = angle;
}

void PhysicsWorld2D::Step(float step) {
    Sync();
    m_Stepping = true;
    // 8 velocity and 3 position iterations for the solver.
    m_World->Step(step, 8, 3);
    m_Stepping = false;
    for (std::size_t i = 0; i < m_Bodies.size(); ++i)
        if (Rigidbody2D* rb = m_Bodies[i].Get(); rb && !rb->IsDestroyed()) WriteBack(*rb);
    // Runs after the write-back and outside the stepping flag, so handlers see the new transforms
    // and may disable colliders or run queries.
    m_Triggers.Update(*this);
}

void PhysicsWorld2D::Update(float deltaTime) {
    if (deltaTime <= 0) return;
    m_Accumulator += deltaTime;
    int steps = 0;
    // The slack lets a frame of 1/60 s that rounds slightly short still get its step. A frame of
    // 0.04 s runs two steps and carries about 0.0067 s over.
    while (m_Accumulator + 1e-6f >= Physics2D::kFixedStep && steps < kMaxStepsPerFrame) {
        Step(Physics2D::kFixedStep);
        m_Accumulator -= Physics2D::kFixedStep;
        ++steps;
    }
    // A long stall doesn't turn into a burst of catch-up steps.
    if (steps == kMaxStepsPerFrame) m_Accumulator = 0;
    // A step taken on the slack can leave a tiny negative rest.
    if (m_Accumulator < 0) m_Accumulator = 0;
}

}  // namespace engine
