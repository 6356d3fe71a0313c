/*
 * Places brush marks on request and remembers them, so that marks are neither too many nor too
 * close together. The pool publishes itself through a static weak reference on Awake, and a pool
 * that awakes later replaces it.
 */
#include "game/gameplay/levels/lv25hbPool.h"

#include <cmath>

#include "engine/math/Quaternion.h"
#include "engine/resource/ResourceCodec.h"
#include "engine/scene/TemplateInstantiate.h"

namespace lockwyn {

engine::WeakRef<lv25hbPool> lv25hbPool::Init;

void lv25hbPool::describe(engine::TypeBuilder<lv25hbPool>& b) {
    b.Field("m_prefab", &lv25hbPool::m_prefab)
        .Field("MaxCount", &lv25hbPool::MaxCount)
        .Field("radius", &lv25hbPool::radius)
        .Field("brushesPool", &lv25hbPool::brushesPool);
}

void lv25hbPool::Awake() { Init = engine::WeakRef<lv25hbPool>(this); }

void lv25hbPool::InstanceBrush(float x, float y) {
    // Counts entries, not living marks: a destroyed mark still uses up the limit but no longer
    // blocks its spot.
    if (PooNum() >= MaxCount) return;
    for (const auto& mark : brushesPool) {
        engine::GameObject* go = mark.Get();
        if (!go) continue;
        const engine::Vector3 p = go->transform().position();
        // The limit itself counts as too close: with radius 5, a mark at (0, 0) refuses the point
        // (3, 4).
        if (std::hypot(p.x - x, p.y - y) <= radius) return;
    }
    if (!m_prefab) return;
    engine::GameObject* go = engine::Instantiate(m_prefab, &transform());
    if (!go) return;
    // World rotation and position are set, so the pool's own placement as parent does not shift or
    // turn the mark.
    go->transform().SetRotation(engine::Quaternion::identity());
    go->transform().SetPosition({x, y, 0});
    brushesPool.emplace_back(go);
}

}  // namespace lockwyn
