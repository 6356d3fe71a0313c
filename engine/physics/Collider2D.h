#pragma once
// Base of the 2D colliders. A collider belongs to the nearest enabled Rigidbody2D on its own
// object or a parent; without one it is a static shape that follows its transform.
#include <cstdint>

#include "engine/math/Vector.h"
#include "engine/object/Component.h"
#include "engine/reflect/JsonCodec.h"

class b2Body;
class b2Fixture;
class b2Shape;

namespace engine {

class Rigidbody2D;
class PhysicsWorld2D;
class TriggerTracker2D;
class Physics2D;

class Collider2D : public Component {
public:
    ~Collider2D() override;

    // Centre of the shape in the object's local space (scaled with the transform).
    Vector2 offset() const { return m_Offset; }
    void SetOffset(Vector2 offset) { m_Offset = offset; }
    bool isTrigger() const { return m_IsTrigger; }
    void SetIsTrigger(bool trigger) { m_IsTrigger = trigger; }

    // The body this collider moves with, or null for a static shape.
    Rigidbody2D* attachedRigidbody() const;

    // Whether the world point lies inside the shape (as placed at the last sync).
    bool OverlapPoint(Vector2 worldPoint) const;

    // Whether the collider takes part in the world now (enabled, active, not destroyed).
    bool IsSimulated() const;

    static void describe(TypeBuilder<Collider2D>& b);

protected:
    Collider2D() = default;
    void OnEnable() override;
    void OnDisable() override;

    // Shape parameters in the collider's own placement: world scale applied, offset included.
    struct ShapeParams {
        int kind = 0;        // 0 box, 1 circle
        Vector2 center;      // in the frame of the body the fixture sits on
        float angle = 0;     // radians, relative to that body
        Vector2 half;        // box half extents
        float radius = 0;    // circle
        bool sensor = false;
        bool operator==(const ShapeParams&) const = default;
    };
    // Fills kind, half/radius for a scale of `scale` (centre and angle are filled by the caller).
    virtual void SizeShape(Vector2 scale, ShapeParams& out) const = 0;

    Vector2 m_Offset{};
    bool m_IsTrigger = false;

private:
    friend class PhysicsWorld2D;
    friend class TriggerTracker2D;
    friend class Physics2D;
    // Physics state; only engine/physics touches it.
    b2Body* m_OwnBody = nullptr;     // the static body of a collider without a Rigidbody2D
    b2Fixture* m_Fixture = nullptr;
    b2Body* m_FixtureBody = nullptr;  // the body m_Fixture sits on
    ShapeParams m_Built{};
    WeakRef<Rigidbody2D> m_CachedBody;
    std::uint64_t m_CachedBodyEpoch = 0;
    const void* m_CachedParent = nullptr;
    std::uint64_t m_EnableSeq = 0;
    bool m_Registered = false;
};

}  // namespace engine
