#pragma once
// Internal to engine/physics: which collider pairs overlap with a trigger among them, and the
// enter and exit notices when that set changes. Pairs are keyed by the colliders' enable
// sequence numbers, so a collider that is switched off and on again starts afresh.
#include <cstdint>
#include <vector>

#include "engine/object/Object.h"

namespace engine {

class Collider2D;
class PhysicsWorld2D;

class TriggerTracker2D {
public:
    // Recomputes the overlapping pairs and delivers exits, then enters.
    void Update(PhysicsWorld2D& physics);
    // A collider leaves the world: its overlaps end now, with exit notices when `notify`.
    void EndOverlaps(const Collider2D& c, bool notify);
    void Clear() { m_Pairs.clear(); }
    std::size_t PairCount() const { return m_Pairs.size(); }

private:
    struct Pair {
        std::uint64_t keyA = 0, keyB = 0;  // enable sequence numbers, keyA < keyB
        WeakRef<Collider2D> a, b;
        bool entered = false;
        bool operator<(const Pair& o) const { return keyA != o.keyA ? keyA < o.keyA : keyB < o.keyB; }
        bool SameKey(const Pair& o) const { return keyA == o.keyA && keyB == o.keyB; }
    };
    Pair* Find(const Pair& key);
    static void Notify(Collider2D& self, Collider2D& other, bool enter);

    std::vector<Pair> m_Pairs;  // sorted by key
};

}  // namespace engine
