#pragma once
// Puts a trigger target's first FSM into the state "s 3" when the dragged item reaches it.
#include "game/gameplay/bag/LWItemDragTriggerBase.h"

namespace lockwyn {

class OrnItemDragTrigger22 : public LWItemDragTriggerBase {
public:
    const char* TypeName() const override { return "OrnItemDragTrigger22"; }

    static void describe(engine::TypeBuilder<OrnItemDragTrigger22>& b);

protected:
    void onTargetEnter(engine::GameObject& target) override;
};

}  // namespace lockwyn
