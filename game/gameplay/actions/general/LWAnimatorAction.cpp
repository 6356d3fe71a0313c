/*
 * Looks up an object's animator for the derived actions and, in freeze, poses the object and holds
 * it there.
 */
#include "game/gameplay/actions/general/LWAnimatorAction.h"

namespace lockwyn {

engine::Animator* LWAnimatorAction::findAnimator(engine::GameObject& go) {
    engine::Animator* a = go.GetComponent<engine::Animator>();
    // Assigned even when null, so a failed lookup drops the animator kept from an earlier entry.
    animator = engine::WeakRef<engine::Animator>(a);
    if (!a && !m_Warned) {
        m_Warned = true;
        LogWarning(go.Path() + " has no Animator");
    }
    return a;
}

void LWAnimatorAction::freeze(float normalizedTime) {
    engine::GameObject* go = gameObject.Value();
    if (!go) return;
    engine::Animator* a = findAnimator(*go);
    if (!a) return;
    a->Play(stateName.Value(), layerValue(), normalizedTime);
    // A zero-length update applies the state just played; it has to come before the animator is
    // switched off.
    a->Update(0);
    a->SetEnabled(false);
}

}  // namespace lockwyn
