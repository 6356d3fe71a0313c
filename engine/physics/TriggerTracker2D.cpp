/*
 * Finds overlaps that involve a trigger after each step and turns the changes into enter and exit
 * notices. Update builds a new pair list from the world, compares it with the previous one, and
 * sends exits before enters. Pairs are keyed by the enable numbers of their two colliders, lower
 * first, and kept sorted for binary search. Handlers may change that list in mid-loop, so notices
 * run over copies and look pairs up again.
 */
#include "engine/physics/TriggerTracker2D.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/TriggerHandler2D.h"

namespace engine {
namespace {

// Collects every fixture whose fat box touches the query box.
struct TriggerFixtureCollector : b2QueryCallback {
    std::vector<b2Fixture*> found;
    bool ReportFixture(b2Fixture* f) override {
        found.push_back(f);
        // True tells Box2D to go on with the query.
        return true;
    }
};

}  // namespace

// The result points into m_Pairs and is valid only until the list changes, which a handler can
// cause.
TriggerTracker2D::Pair* TriggerTracker2D::Find(const Pair& key) {
    auto it = std::lower_bound(m_Pairs.begin(), m_Pairs.end(), key);
    return it != m_Pairs.end() && it->SameKey(key) ? &*it : nullptr;
}

void TriggerTracker2D::Update(PhysicsWorld2D& physics) {
    std::vector<Pair> now;
    TriggerFixtureCollector query;
    const auto& colliders = physics.colliders();
    for (std::size_t i = 0; i < colliders.size(); ++i) {
        Collider2D* a = colliders[i].Get();
        if (!a || !a->m_Fixture || !a->IsSimulated()) continue;
        b2Body* bodyA = a->m_FixtureBody;
        // Static shapes never meet each other; the moving side finds them.
        if (bodyA->GetType() == b2_staticBody) continue;
        query.found.clear();
        // The broad-phase boxes are larger than the shapes, so this only yields candidates;
        // b2TestOverlap below decides.
        physics.world().QueryAABB(&query, a->m_Fixture->GetAABB(0));
        for (b2Fixture* f : query.found) {
            Collider2D* b = PhysicsWorld2D::ColliderOf(f);
            if (!b || b == a || f != b->m_Fixture || !b->IsSimulated()) continue;
            if (!a->m_IsTrigger && !b->m_IsTrigger) continue;
            b2Body* bodyB = f->GetBody();
            if (bodyB == bodyA) continue;  // parts of one body don't trigger each other
            // Two moving sides: the pair is found once, from the earlier-enabled one.
            if (bodyB->GetType() != b2_staticBody && b->m_EnableSeq < a->m_EnableSeq) continue;
            if (!b2TestOverlap(a->m_Fixture->GetShape(), 0, f->GetShape(), 0, bodyA->GetTransform(), bodyB->GetTransform()))
                continue;
            Pair p;
            bool aFirst = a->m_EnableSeq < b->m_EnableSeq;
            // Ordering the numbers gives a pair the same key whichever side finds it: a moving
            // collider 7 over a static collider 2 is stored as (2, 7).
            p.keyA = aFirst ? a->m_EnableSeq : b->m_EnableSeq;
            p.keyB = aFirst ? b->m_EnableSeq : a->m_EnableSeq;
            p.a = WeakRef<Collider2D>(aFirst ? a : b);
            p.b = WeakRef<Collider2D>(aFirst ? b : a);
            now.push_back(p);
        }
    }
    // Both unique and the binary search below need sorted input.
    std::sort(now.begin(), now.end());
    now.erase(std::unique(now.begin(), now.end(), [](const Pair& x, const Pair& y) { return x.SameKey(y); }), now.end());

    std::vector<Pair> left;
    for (const Pair& old : m_Pairs)
        if (!std::binary_search(now.begin(), now.end(), old)) left.push_back(old);
    // Pairs that go on overlapping keep their entered flag and so get no second enter notice. This
    // has to read the old list before it is replaced.
    for (Pair& p : now)
        if (const Pair* old = Find(p)) p.entered = old->entered;
    // Installed before any notice, so a collider disabled by a handler has its pairs removed from
    // the current list.
    m_Pairs = std::move(now);

    // Handlers may switch colliders off (which ends their pairs at once) or make new ones:
    // every notice re-checks its pair.
    for (const Pair& p : left) {
        // A pair whose enter was never sent gets no exit either.
        if (!p.entered) continue;
        Collider2D* a = p.a.Get();
        Collider2D* b = p.b.Get();
        if (!a || !b) continue;
        Notify(*a, *b, false);
        if (p.a.Get() && p.b.Get()) Notify(*b, *a, false);
    }
    // Copied out because a handler that disables a collider erases entries from m_Pairs.
    std::vector<Pair> fresh;
    for (const Pair& p : m_Pairs)
        if (!p.entered) fresh.push_back(p);
    for (const Pair& key : fresh) {
        Pair* p = Find(key);
        if (!p || p->entered) continue;
        WeakRef<Collider2D> refA = p->a, refB = p->b;
        Collider2D* a = refA.GetAlive();
        Collider2D* b = refB.GetAlive();
        if (!a || !b) continue;  // one side is going away: it never entered
        // Set before the first notice: if that handler disables a collider, EndOverlaps sees an
        // entered pair and sends the matching exit.
        p->entered = true;
        Notify(*a, *b, true);
        // The handler may have ended the pair (and with it `p`).
        Pair* still = Find(key);
        a = refA.Get();
        b = refB.Get();
        if (still && still->entered && a && b) Notify(*b, *a, true);
    }
}

void TriggerTracker2D::EndOverlaps(const Collider2D& c, bool notify) {
    std::vector<Pair> ended;
    // The pairs leave the list before any handler runs, so a handler that disables the other
    // collider can't end the same pair twice.
    std::erase_if(m_Pairs, [&](const Pair& p) {
        if (p.keyA != c.m_EnableSeq && p.keyB != c.m_EnableSeq) return false;
        ended.push_back(p);
        return true;
    });
    if (!notify) return;
    for (const Pair& p : ended) {
        if (!p.entered) continue;
        Collider2D* a = p.a.Get();
        Collider2D* b = p.b.Get();
        if (!a || !b) continue;
        Notify(*a, *b, false);
        if (p.a.Get() && p.b.Get()) Notify(*b, *a, false);
    }
}

void TriggerTracker2D::Notify(Collider2D& self, Collider2D& other, bool enter) {
    // Gathered up front as weak references, since a handler may add or destroy components during
    // the loop.
    std::vector<WeakRef<Component>> targets;
    auto collect = [&](GameObject& go) {
        for (int i = 0; i < go.ComponentCount(); ++i)
            if (dynamic_cast<ITriggerHandler2D*>(go.ComponentAt(i))) targets.emplace_back(go.ComponentAt(i));
    };
    GameObject& own = self.gameObject();
    collect(own);
    // A collider below its body also informs the body's object; the check against its own object
    // prevents double notices.
    if (Rigidbody2D* rb = PhysicsWorld2D::RigidbodyOf(self.m_FixtureBody); rb && &rb->gameObject() != &own)
        collect(rb->gameObject());
    WeakRef<Collider2D> otherRef(&other);
    for (auto& ref : targets) {
        Component* c = ref.GetAlive();
        // Checked just before each call, because an earlier handler may have disabled this
        // component.
        if (!c || !c->isActiveAndEnabled()) continue;
        Collider2D* o = otherRef.Get();
        if (!o) return;
        // Component and the handler interface are unrelated bases, so only a dynamic cast gets
        // from one to the other.
        auto* handler = dynamic_cast<ITriggerHandler2D*>(c);
        if (enter) handler->OnTriggerEnter2D(*o);
        else handler->OnTriggerExit2D(*o);
    }
}

}  // namespace engine
