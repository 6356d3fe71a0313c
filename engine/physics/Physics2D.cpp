/*
 * Answers point and ray queries against the 2D colliders and passes settings and stepping on to
 * the physics world. A query syncs the world, gathers candidate fixtures from Box2D, narrows them
 * with Answerable and an exact test, and then sorts, so that the result doesn't depend on Box2D's
 * own order. Ties fall back on the order in which colliders joined the world.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Engine.h"
#include "engine/core/Time.h"
#include "engine/object/GameObject.h"
#include "engine/physics/PhysicsWorld2D.h"

namespace engine {
namespace {

constexpr float kLongRay = 1e5f;  // stands in for an endless in-plane ray

struct FixtureCollector : b2QueryCallback {
    std::vector<b2Fixture*> found;
    bool ReportFixture(b2Fixture* f) override {
        found.push_back(f);
        // True tells Box2D to go on with the query; false would end it at the first fixture.
        return true;
    }
};

struct RayCollector : b2RayCastCallback {
    struct Hit {
        b2Fixture* fixture;
        b2Vec2 point, normal;
        float fraction;
    };
    std::vector<Hit> hits;
    float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        hits.push_back({f, point, normal, fraction});
        return 1;  // keep going: we want every hit
    }
};

bool InMask(const Collider2D& c, int layerMask) {
    int layer = c.gameObject().layer();
    // A shift by 32 or more is undefined, so layers outside 0 to 31 match no mask. Layer 5 needs
    // bit 5: mask 32 shifted right by 5 gives 1.
    if (layer < 0 || layer > 31) return false;
    return (static_cast<unsigned>(layerMask) >> layer) & 1u;
}

// The live collider of a fixture that a query may answer.
Collider2D* Answerable(b2Fixture* f, int layerMask) {
    Collider2D* c = PhysicsWorld2D::ColliderOf(f);
    // Colliders that are marked destroyed may still have a fixture until they are flushed, so
    // IsSimulated is asked too.
    if (!c || !c->IsSimulated() || !InMask(*c, layerMask)) return nullptr;
    if (c->isTrigger() && !PhysicsWorld2D::Get().queriesHitTriggers) return nullptr;
    return c;
}

Signal<>::Id s_PhysicsHookId = 0;

}  // namespace

Vector2 Physics2D::gravity() { return PhysicsWorld2D::Get().gravity(); }
void Physics2D::SetGravity(Vector2 g) { PhysicsWorld2D::Get().SetGravity(g); }
bool Physics2D::queriesHitTriggers() { return PhysicsWorld2D::Get().queriesHitTriggers; }
void Physics2D::SetQueriesHitTriggers(bool on) { PhysicsWorld2D::Get().queriesHitTriggers = on; }

void Physics2D::SyncTransforms() { PhysicsWorld2D::Get().Sync(); }
void Physics2D::Update(float deltaTime) { PhysicsWorld2D::Get().Update(deltaTime); }
void Physics2D::Simulate(float step) { PhysicsWorld2D::Get().Step(step); }
void Physics2D::Reset() { PhysicsWorld2D::Get().ResetSettings(); }

void Physics2D::Install() {
    Signal<>& hook = Engine::Get().Hooks(FramePhase::Physics);
    hook.Replace(s_PhysicsHookId, [] { Physics2D::Update(Time::deltaTime()); });
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, int layerMask) {
    PhysicsWorld2D& w = PhysicsWorld2D::Get();
    w.Sync();
    FixtureCollector q;
    b2AABB box;
    // The tiny box is a coarse search that can also report fixtures merely near the point;
    // TestPoint below decides.
    box.lowerBound.Set(point.x - 1e-4f, point.y - 1e-4f);
    box.upperBound.Set(point.x + 1e-4f, point.y + 1e-4f);
    w.world().QueryAABB(&q, box);
    std::vector<Collider2D*> out;
    for (b2Fixture* f : q.found)
        if (Collider2D* c = Answerable(f, layerMask); c && f->TestPoint(b2Vec2(point.x, point.y))) out.push_back(c);
    // Stable answer: the order the colliders joined the world.
    std::sort(out.begin(), out.end(), [](Collider2D* a, Collider2D* b) { return a->m_EnableSeq < b->m_EnableSeq; });
    // Works because equal pointers share one m_EnableSeq and so lie side by side after the sort.
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
    auto all = OverlapPointAll(point, layerMask);
    return all.empty() ? nullptr : all.front();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    std::vector<RaycastHit2D> out;
    Vector2 dir = direction.Normalized();
    // Written as a negated comparison so that a NaN distance is turned away along with negative
    // ones.
    if (dir == Vector2{} || !(distance >= 0)) return out;
    PhysicsWorld2D& w = PhysicsWorld2D::Get();
    w.Sync();
    float length = std::isfinite(distance) ? distance : kLongRay;

    // Shapes that hold the origin: Box2D's ray cast skips them, a pointer wants them.
    for (Collider2D* c : OverlapPointAll(origin, layerMask)) {
        RaycastHit2D h;
        h.collider = WeakRef<Collider2D>(c);
        h.point = Vector3(origin.x, origin.y, 0);
        // There is no surface point to take a normal from inside a shape, so it faces back along
        // the ray.
        h.normal = -dir;
        out.push_back(h);
    }
    // Box2D asserts on a ray without length, so at distance 0 just the shapes holding the origin
    // are answered.
    if (length > 0) {
        RayCollector rc;
        Vector2 end = origin + dir * length;
        w.world().RayCast(&rc, b2Vec2(origin.x, origin.y), b2Vec2(end.x, end.y));
        for (auto& hit : rc.hits) {
            Collider2D* c = Answerable(hit.fixture, layerMask);
            if (!c) continue;
            bool seen = false;
            // Skips colliders that already have an entry, such as those found around the origin,
            // so each gets one hit.
            for (auto& o : out) seen = seen || o.collider.Get() == c;
            if (seen) continue;
            RaycastHit2D h;
            h.collider = WeakRef<Collider2D>(c);
            h.point = Vector3(hit.point.x, hit.point.y, 0);
            h.normal = {hit.normal.x, hit.normal.y};
            // Box2D's fraction is relative to the length cast: 0.25 of a ray of length 8 is a
            // distance of 2.
            h.distance = hit.fraction * length;
            out.push_back(h);
        }
    }
    for (auto& h : out) h.fraction = std::isfinite(distance) && distance > 0 ? h.distance / distance : 0;
    // Stable, so hits at equal distance keep the order they were added in, shapes around the
    // origin first.
    std::stable_sort(out.begin(), out.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
    return out;
}

std::vector<RaycastHit2D> Physics2D::GetRayIntersectionAll(Vector3 origin, Vector3 direction, float distance,
                                                           int maxResults, int layerMask) {
    Vector3 dir = direction.Normalized();
    std::vector<RaycastHit2D> out;
    if (dir == Vector3{} || !(distance >= 0)) return out;
    // A ray almost parallel to the plane has no usable crossing, and dividing by dir.z below would
    // blow up, so it is cast within the plane instead.
    if (std::fabs(dir.z) < 1e-6f) {
        out = RaycastAll({origin.x, origin.y}, {dir.x, dir.y}, distance, layerMask);
        if (maxResults > 0 && static_cast<int>(out.size()) > maxResults) out.resize(maxResults);
        return out;
    }

    PhysicsWorld2D& w = PhysicsWorld2D::Get();
    w.Sync();
    // Candidates: the shapes under the ray's shadow on the plane when it is bounded, else all.
    std::vector<Collider2D*> candidates;
    // Such a ray covers a single point of the plane, so the box search works for it even when the
    // distance is infinite.
    bool straightDown = std::fabs(dir.x) < 1e-7f && std::fabs(dir.y) < 1e-7f;
    if (straightDown || std::isfinite(distance)) {
        Vector3 end = straightDown ? origin : origin + dir * distance;
        FixtureCollector q;
        b2AABB box;
        box.lowerBound.Set(std::min(origin.x, end.x) - 1e-4f, std::min(origin.y, end.y) - 1e-4f);
        box.upperBound.Set(std::max(origin.x, end.x) + 1e-4f, std::max(origin.y, end.y) + 1e-4f);
        w.world().QueryAABB(&q, box);
        for (b2Fixture* f : q.found)
            if (Collider2D* c = Answerable(f, layerMask)) candidates.push_back(c);
    } else {
        for (const auto& ref : w.colliders())
            if (Collider2D* c = ref.Get(); c && c->m_Fixture && Answerable(c->m_Fixture, layerMask)) candidates.push_back(c);
    }

    struct Ranked {
        RaycastHit2D hit;
        std::uint64_t seq;
    };
    std::vector<Ranked> ranked;
    for (Collider2D* c : candidates) {
        if (!c->m_Fixture) continue;
        float z = c->transform().position().z;
        // Each collider is taken as lying flat at its own z. From origin z -10 with dir.z 1, a
        // collider at z 0 is met at t = 10; a negative t lies behind the origin.
        float t = (z - origin.z) / dir.z;
        if (t < 0 || t > distance) continue;
        Vector3 p = origin + dir * t;
        if (!c->m_Fixture->TestPoint(b2Vec2(p.x, p.y))) continue;
        Ranked r;
        r.hit.collider = WeakRef<Collider2D>(c);
        r.hit.point = p;
        r.hit.distance = t;
        r.hit.fraction = std::isfinite(distance) && distance > 0 ? t / distance : 0;
        r.seq = c->m_EnableSeq;
        ranked.push_back(r);
    }
    std::sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
        // Nearest first, then the earlier to join. Sorting must come before the cut to maxResults,
        // or nearer hits could be lost.
        return a.hit.distance != b.hit.distance ? a.hit.distance < b.hit.distance : a.seq < b.seq;
    });
    // Entries of one collider have the same distance and seq, so the sort has put them next to
    // each other.
    ranked.erase(std::unique(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) { return a.seq == b.seq; }),
                 ranked.end());
    // Zero or a negative maxResults means no limit.
    if (maxResults > 0 && static_cast<int>(ranked.size()) > maxResults) ranked.resize(maxResults);
    out.reserve(ranked.size());
    for (auto& r : ranked) out.push_back(r.hit);
    return out;
}

}  // namespace engine
