/*
 * Fills a new owner parameter from the current ParamContext, if there is one, and finds an FSM
 * through its object lookup.
 */
#include "engine/fsm/Params.h"

#include "engine/fsm/FsmComponent.h"
#include "engine/fsm/ParamContext.h"

namespace engine::fsm {

FsmOwnerDefault::FsmOwnerDefault() {
    if (ParamContext* pc = ParamContext::Current()) m_Owner = pc->owner();
}

FsmComponent* FsmComponentRef::Get() const {
    GameObject* go = m_Lookup.Resolve();
    return go ? FsmComponent::Find(*go, m_FsmName) : nullptr;
}

}  // namespace engine::fsm
