#pragma once
// The 2D physics world (Box2D underneath): gravity, the fixed step, trigger notices and the
// point and ray queries that pointer raycasters use.
//
// Units: one world unit is one metre. Bodies follow the transforms of their objects: static and
// kinematic bodies and colliders without a body are moved to their transforms before each step,
// dynamic bodies write their position and z rotation back after it.
//
// Nobody outside engine/physics/ sees a Box2D pointer: queries answer collider handles.
#include <limits>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/object/Object.h"

namespace engine {

class Collider2D;

struct RaycastHit2D {
    WeakRef<Collider2D> collider;
    Vector3 point;       // where the ray meets the collider (for 3D rays: on the collider's z plane)
    Vector2 normal;      // surface normal for in-plane rays; (0, 0) for rays crossing the plane
    float distance = 0;  // along the (normalised) ray from its origin
    float fraction = 0;  // distance / the query's maximum distance (0 when that is infinite)
};

class Physics2D {
public:
    static constexpr int AllLayers = ~0;
    static constexpr float kFixedStep = 1.0f / 60.0f;

    static Vector2 gravity();
    // Takes effect at the next step; wakes sleeping bodies so they feel it.
    static void SetGravity(Vector2 gravity);

    // Triggers answer queries unless this is switched off.
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool on);

    // Colliders (enabled, on active objects, whose object's layer is in `layerMask`) that hold
    // the world point. Order: the order colliders were enabled in.
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point, int layerMask = AllLayers);
    static Collider2D* OverlapPoint(Vector2 point, int layerMask = AllLayers);

    // Colliders that the 3D ray `origin + t * direction` (direction normalised inside,
    // 0 <= t <= distance) meets, nearest first, at most `maxResults` of them (0: no limit).
    // A ray that crosses the z = const planes (a camera looking along z) meets a collider where
    // it passes the collider's own z plane, at the collider's transform's world z. A ray lying in
    // a plane (direction.z == 0) is cast in 2D through the shapes, whatever their z.
    static std::vector<RaycastHit2D> GetRayIntersectionAll(Vector3 origin, Vector3 direction,
                                                          float distance = std::numeric_limits<float>::infinity(),
                                                          int maxResults = 0, int layerMask = AllLayers);

    // In-plane 2D raycast, nearest first.
    static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction,
                                                float distance = std::numeric_limits<float>::infinity(),
                                                int layerMask = AllLayers);

    // Moves bodies and shapes to their transforms now (queries do this themselves first).
    static void SyncTransforms();

    // Runs the fixed steps that `deltaTime` (scaled seconds) pays for, kFixedStep each, at
    // most a few per frame. The engine calls this in its physics phase.
    static void Update(float deltaTime);
    // One step of `step` seconds: sync, simulate, write back, deliver trigger notices.
    static void Simulate(float step);

    // Installs Update into the engine's physics phase (once).
    static void Install();

    // Removes every body and pending state (tests); gravity back to (0, -9.81).
    static void Reset();
};

}  // namespace engine
