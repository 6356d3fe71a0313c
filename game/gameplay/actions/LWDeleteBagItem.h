#pragma once
// Takes one item, or the whole pile, of a kind out of the bag.
#include "engine/fsm/ParamCodecs.h"
#include "engine/fsm/StateAction.h"

namespace lockwyn {

class LWDeleteBagItem : public engine::fsm::StateAction {
public:
    engine::fsm::FsmInt itemID;
    engine::fsm::FsmBool deleteAll{false};

    static void describe(engine::TypeBuilder<LWDeleteBagItem>& b);
    void OnEnter() override;
};

}  // namespace lockwyn
