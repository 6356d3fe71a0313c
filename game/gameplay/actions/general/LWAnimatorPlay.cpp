/*
 * Looks the animator up once on entry; play() then works from the weak reference, so later frames
 * need no new search.
 */
#include "game/gameplay/actions/general/LWAnimatorPlay.h"

namespace lockwyn {

void LWAnimatorPlay::describe(engine::TypeBuilder<LWAnimatorPlay>& b) {
    b.Field("gameObject", &LWAnimatorPlay::gameObject)
        .Field("stateName", &LWAnimatorPlay::stateName)
        .Field("layer", &LWAnimatorPlay::layer)
        .Field("normalizedTime", &LWAnimatorPlay::normalizedTime)
        .Field("everyFrame", &LWAnimatorPlay::everyFrame);
}

void LWAnimatorPlay::OnEnter() {
    engine::GameObject* go = gameObject.Value();
    // Without an object the action finishes even with everyFrame, since there is nothing to play.
    if (!go || !everyFrame) Finish();
    if (!go) return;
    if (engine::Animator* a = findAnimator(*go); a && !a->enabled()) a->SetEnabled(true);
    play();
}

void LWAnimatorPlay::play() {
    // The animator may be destroyed between frames; the check turns later updates into no-ops.
    engine::Animator* a = animator.GetAlive();
    if (!a) return;
    a->Play(stateName.Value(), layerValue(),
            normalizedTime.IsNone() ? engine::Animator::kKeepTime : normalizedTime.Value());
}

}  // namespace lockwyn
