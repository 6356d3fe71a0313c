#pragma once
// Shows a hint while the dragged item is over a trigger target, and puts the target's first
// FSM into the state "s 2" when the item reaches it.
#include "game/gameplay/bag/LWItemDragTriggerBase.h"

namespace lockwyn {

class OrnItemDragTrigger : public LWItemDragTriggerBase {
public:
    const char* TypeName() const override { return "OrnItemDragTrigger"; }

    engine::WeakRef<engine::GameObject> tip;

    static void describe(engine::TypeBuilder<OrnItemDragTrigger>& b);

protected:
    void Start() override;
    void onTargetEnter(engine::GameObject& target) override;
    void onTargetExit(engine::GameObject& target) override;
};

}  // namespace lockwyn
