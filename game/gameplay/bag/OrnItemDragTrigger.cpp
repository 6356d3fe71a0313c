/*
 * Ties a hint object to the contact notices that the base class lets through, and pushes the
 * touched target's FSM on entry.
 */
#include "game/gameplay/bag/OrnItemDragTrigger.h"

#include "engine/fsm/FsmComponent.h"
#include "engine/object/GameObject.h"

namespace lockwyn {

void OrnItemDragTrigger::Start() {
    // Hidden from the start, so the hint stays out of sight until a target is reached.
    if (engine::GameObject* t = tip.Get()) t->SetActive(false);
}

void OrnItemDragTrigger::onTargetEnter(engine::GameObject& target) {
    if (engine::GameObject* t = tip.Get()) t->SetActive(true);
    if (engine::fsm::FsmComponent* fsm = engine::fsm::FsmComponent::Find(target, {})) fsm->SetState("s 2");
}

void OrnItemDragTrigger::onTargetExit(engine::GameObject&) {
    // Only the hint is undone; the target's FSM is left in whatever state it has.
    if (engine::GameObject* t = tip.Get()) t->SetActive(false);
}

void OrnItemDragTrigger::describe(engine::TypeBuilder<OrnItemDragTrigger>& b) {
    b.Name("OrnItemDragTrigger");
    b.Base<LWItemDragTriggerBase>();
    b.Field("tip", &OrnItemDragTrigger::tip);
}

}  // namespace lockwyn
