#pragma once
// The brush marks of a painting level: marks are made from one template under this pool, at
// most MaxCount of them, and never within `radius` of an existing one. The pool of the running
// level is reachable as lv25hbPool::Init (the drag entry's LV25js paints through it).
#include <memory>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/reflect/JsonCodec.h"
#include "engine/resource/ObjectTemplate.h"

namespace lockwyn {

class lv25hbPool : public engine::Behaviour {
public:
    const char* TypeName() const override { return "lv25hbPool"; }
    static void describe(engine::TypeBuilder<lv25hbPool>& b);

    std::shared_ptr<const engine::ObjectTemplate> m_prefab;
    int MaxCount = 0;
    float radius = 0;
    std::vector<engine::WeakRef<engine::GameObject>> brushesPool;  // the marks made, in order
    // The pool made last; empty once it is gone.
    static engine::WeakRef<lv25hbPool> Init;

    int PooNum() const { return static_cast<int>(brushesPool.size()); }
    // Makes a mark at the world point (x, y, 0) unless the pool is full or a mark is that close.
    void InstanceBrush(float x, float y);

protected:
    void Awake() override;
};

}  // namespace lockwyn
