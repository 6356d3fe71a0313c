#pragma once
// Base of the components on a drag entry that react while the dragged item passes over scene
// objects. The entry's 2D trigger collider reports what it touches; only objects named in the
// item's Triggers list count, and the subclasses hear just those. The entry's collider is for
// those notices only: the 2D raycaster must look through it, or the entry under the finger
// would be the target of every drop.
#include <memory>

#include "engine/object/Behaviour.h"
#include "engine/physics/TriggerHandler2D.h"
#include "engine/reflect/JsonCodec.h"
#include "framework/ui/input/IJVRaycastFilter.h"
#include "game/data/records/BagItemVo.h"

namespace engine {
class GameObject;
}

namespace lockwyn {

class LWItemDragTriggerBase : public engine::Behaviour, public engine::ITriggerHandler2D, public Jova::IJVRaycastFilter {
public:
    const char* TypeName() const override { return "LWItemDragTriggerBase"; }

    std::shared_ptr<BagItemVo> m_BagItemVo;
    void SetBagItemVo(std::shared_ptr<BagItemVo> bagItemVo) { m_BagItemVo = std::move(bagItemVo); }

    void OnTriggerEnter2D(engine::Collider2D& other) final;
    void OnTriggerExit2D(engine::Collider2D& other) final;
    bool IsRaycastValid() override { return false; }

    static void describe(engine::TypeBuilder<LWItemDragTriggerBase>& b);

protected:
    virtual void onTargetEnter(engine::GameObject& target) { (void)target; }
    virtual void onTargetExit(engine::GameObject& target) { (void)target; }
    void OnDestroy() override { m_BagItemVo.reset(); }

private:
    bool counts(const engine::GameObject& target) const;
};

}  // namespace lockwyn
