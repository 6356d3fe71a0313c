/*
 * Listens for drops on a target object between entry and exit. Entry finds or adds the drop
 * component and hooks the handler; a drop then writes the item's ID into the named FSM, sets the
 * payload's delete flag and sends the event. The target, its component and the FSM are held by
 * weak references, which are checked before use because they may be gone by then.
 */
#include "game/gameplay/actions/LWItemDrop.h"

#include "engine/object/GameObject.h"
#include "game/gameplay/bag/LWItemDragDataObject.h"
#include "game/gameplay/bag/LWItemDropComponent.h"

namespace lockwyn {

namespace {
using DropHandler = LWItemDropComponent::VoidDelegate;
}

void LWItemDrop::describe(engine::TypeBuilder<LWItemDrop>& b) {
    b.Field("gameObject", &LWItemDrop::gameObject)
        .Field("fsmName", &LWItemDrop::fsmName)
        .Field("variableName", &LWItemDrop::variableName)
        .Field("isDeleteItem", &LWItemDrop::isDeleteItem)
        .Field("Event", &LWItemDrop::Event);
}

void LWItemDrop::OnEnter() {
    engine::GameObject* target = gameObject.Value();
    go = engine::WeakRef<engine::GameObject>(target);
    if (target) {
        LWItemDropComponent* drop = target->GetComponent<LWItemDropComponent>();
        if (!drop) drop = &target->AddComponent<LWItemDropComponent>();
        const DropHandler handler = DropHandler::Of<&LWItemDrop::onPointerClick>(this);
        // Re-entered without an exit: one subscription, not two.
        if (m_ItemDropComponent.Get() == drop) drop->OnDropHandle -= handler;
        drop->RaycasetValid = true;
        drop->OnDropHandle += handler;
        m_ItemDropComponent = engine::WeakRef<LWItemDropComponent>(drop);
    }
    Finish();
}

void LWItemDrop::OnExit() {
    LWItemDropComponent* drop = m_ItemDropComponent.Get();
    // Forgotten before the null check, so a second exit does nothing and the next entry subscribes
    // afresh.
    m_ItemDropComponent.Reset();
    if (!drop) return;
    drop->RaycasetValid = false;
    drop->OnDropHandle -= DropHandler::Of<&LWItemDrop::onPointerClick>(this);
}

void LWItemDrop::onPointerClick(const std::shared_ptr<Jova::DragDataInfo>& dragDataInfo) {
    std::shared_ptr<LWItemDragDataObject> payload =
        dragDataInfo ? dragDataInfo->Data.AsData<LWItemDragDataObject>() : nullptr;
    // A drop without a bag item record is ignored: no event goes out and no flag is set.
    if (!payload || !payload->Vo) return;
    if (!fsmName.IsNone()) {
        engine::GameObject* target = go.Get();
        const std::string& name = fsmName.Value();
        // A failed search leaves the cached FSM null, so the next drop searches again even with
        // the same target and name.
        if (target != goLastFrame.Get() || name != fsmNameLastFrame || !fsm.Get()) {
            goLastFrame = engine::WeakRef<engine::GameObject>(target);
            fsmNameLastFrame = name;
            fsm = engine::WeakRef<engine::fsm::FsmComponent>(target ? engine::fsm::FsmComponent::Find(*target, name) : nullptr);
        }
        engine::fsm::FsmComponent* found = fsm.Get();
        if (!found) {
            LogWarning("Could not find FSM: " + name);
            // Returning here skips the delete flag and the event, while a missing variable below
            // only warns and the drop still counts.
            return;
        }
        if (engine::fsm::FsmVariable* v = found->FindVariable(variableName.Value(), engine::fsm::VarType::Int))
            v->Set(payload->Vo->ID);
        else
            LogWarning("Could not find variable: " + variableName.Value());
    }
    payload->IsDelete = isDeleteItem.Value();
    SendEvent(Event);
}

}  // namespace lockwyn
