#pragma once
// Internal to engine/physics: the Box2D world, the registered bodies and colliders, the sync
// between transforms and bodies, the fixed step and the trigger bookkeeping.
#include <cstdint>
#include <memory>
#include <vector>

#include <box2d/box2d.h>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/TriggerTracker2D.h"

namespace engine {

class PhysicsWorld2D {
public:
    // The world, made on first use. Instance() answers null once it is gone (process exit).
    static PhysicsWorld2D& Get();
    static PhysicsWorld2D* Instance();
    ~PhysicsWorld2D();

    b2World& world() { return *m_World; }

    void Register(Collider2D& c);
    void Unregister(Collider2D& c);  // drops its fixture and ends its overlaps
    void Register(Rigidbody2D& rb);
    void Unregister(Rigidbody2D& rb);

    void Sync();
    void Step(float step);
    void Update(float deltaTime);
    void ResetSettings();

    Vector2 gravity() const { return m_Gravity; }
    void SetGravity(Vector2 g);
    bool queriesHitTriggers = true;

    const std::vector<WeakRef<Collider2D>>& colliders() const { return m_Colliders; }
    TriggerTracker2D& triggers() { return m_Triggers; }

    // The collider a fixture belongs to (null for none or one being destroyed).
    static Collider2D* ColliderOf(const b2Fixture* f);
    static Rigidbody2D* RigidbodyOf(const b2Body* b);
    // The nearest enabled body on the collider's object or its parents (cached per hierarchy).
    Rigidbody2D* AttachedBody(Collider2D& c);
    static Rigidbody2D* FindAttachedBody(const Collider2D& c);

private:
    PhysicsWorld2D();
    void SyncBody(Rigidbody2D& rb);
    void SyncCollider(Collider2D& c);
    void ApplyMass(Rigidbody2D& rb);
    void WriteBack(Rigidbody2D& rb);
    void DropFixture(Collider2D& c);
    void DropOwnBody(Collider2D& c);

    std::unique_ptr<b2World> m_World;
    std::vector<WeakRef<Collider2D>> m_Colliders;
    std::vector<WeakRef<Rigidbody2D>> m_Bodies;
    TriggerTracker2D m_Triggers;
    Vector2 m_Gravity{0, -9.81f};
    float m_Accumulator = 0;
    std::uint64_t m_BodyEpoch = 1;
    std::uint64_t m_NextSeq = 1;
    bool m_Stepping = false;
};

// Packs an object handle into Box2D's user data word and back.
std::uintptr_t PackHandle(const Object& o);
Object* UnpackHandle(std::uintptr_t word);

float ZAngleRadians(const Transform& t);

}  // namespace engine
