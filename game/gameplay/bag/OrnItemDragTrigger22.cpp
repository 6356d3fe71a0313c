/*
 * Reacts to entry alone: a target without an FSM is passed over, and leaving falls to the base
 * class's empty hook.
 */
#include "game/gameplay/bag/OrnItemDragTrigger22.h"

#include "engine/fsm/FsmComponent.h"
#include "engine/object/GameObject.h"

namespace lockwyn {

void OrnItemDragTrigger22::onTargetEnter(engine::GameObject& target) {
    if (engine::fsm::FsmComponent* fsm = engine::fsm::FsmComponent::Find(target, {})) fsm->SetState("s 3");
}

void OrnItemDragTrigger22::describe(engine::TypeBuilder<OrnItemDragTrigger22>& b) {
    b.Name("OrnItemDragTrigger22");
    b.Base<LWItemDragTriggerBase>();
}

}  // namespace lockwyn
