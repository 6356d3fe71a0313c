#pragma once
// Arms a scene object to accept bag items dropped on it (those whose use targets name it).
// An accepted drop writes the item's ID into an int variable of a named FSM on the target,
// decides whether the item is used up, and sends Event to this FSM. Leaving the state
// disarms the object: a later drop there finds nothing and the item goes back.
#include <memory>
#include <string>

#include "engine/fsm/FsmComponent.h"
#include "engine/fsm/ParamCodecs.h"
#include "engine/fsm/StateAction.h"
#include "framework/ui/drag/DragDataInfo.h"

namespace lockwyn {

class LWItemDropComponent;

class LWItemDrop : public engine::fsm::StateAction {
public:
    engine::fsm::FsmOwnerDefault gameObject;
    engine::fsm::FsmString fsmName = engine::fsm::FsmString::None();
    engine::fsm::FsmString variableName;
    engine::fsm::FsmBool isDeleteItem{true};
    engine::fsm::FsmEvent Event;

    static void describe(engine::TypeBuilder<LWItemDrop>& b);
    void OnEnter() override;
    void OnExit() override;

private:
    void onPointerClick(const std::shared_ptr<Jova::DragDataInfo>& dragDataInfo);

    engine::WeakRef<LWItemDropComponent> m_ItemDropComponent;
    engine::WeakRef<engine::GameObject> go;
    // The last FSM lookup by name, reused while the target and the name stay the same.
    engine::WeakRef<engine::GameObject> goLastFrame;
    std::string fsmNameLastFrame;
    engine::WeakRef<engine::fsm::FsmComponent> fsm;
};

}  // namespace lockwyn
