#pragma once
// The base of the animator state actions (LWAnimatorPlay, LWAnimatorStop, LWAnimatorStopStart):
// the object and state to play, and the animator found on entry. An object without an animator
// is left alone, with one warning per action.
#include "engine/animation/Animator.h"
#include "engine/fsm/ParamCodecs.h"
#include "engine/fsm/StateAction.h"

namespace lockwyn {

class LWAnimatorAction : public engine::fsm::StateAction {
public:
    engine::fsm::FsmOwnerDefault gameObject;
    engine::fsm::FsmString stateName;
    engine::fsm::FsmInt layer = engine::fsm::FsmInt::None();  // none: -1, the first layer with the state

protected:
    // The animator of `go`, kept in `animator`; null (warned once) when it has none.
    engine::Animator* findAnimator(engine::GameObject& go);
    int layerValue() const { return layer.IsNone() ? -1 : layer.Value(); }
    // Plays the state at `normalizedTime`, applies the pose now and switches the animator off,
    // so the object stays in that pose.
    void freeze(float normalizedTime);

    engine::WeakRef<engine::Animator> animator;

private:
    bool m_Warned = false;
};

}  // namespace lockwyn
