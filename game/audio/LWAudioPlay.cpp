/*
 * Hands the clip to the controller on entry and asks the same controller to stop it on exit.
 */
#include "game/audio/LWAudioPlay.h"

namespace lockwyn {

void LWAudioPlay::describe(engine::TypeBuilder<LWAudioPlay>& b) {
    b.Field("audioClip", &LWAudioPlay::audioClip)
        .Field("isLoop", &LWAudioPlay::isLoop)
        .Field("delayTime", &LWAudioPlay::delayTime)
        .Field("stopOnExit", &LWAudioPlay::stopOnExit);
}

void LWAudioPlay::OnEnter() {
    Finish();
    if (LWAudioCtrl* c = findCtrl()) c->PlaySoundFSMAction(clip(), delayTime.Value(), isLoop.Value());
}

void LWAudioPlay::OnExit() {
    if (!stopsOnExit()) return;
    // GetAlive gives null for a destroyed controller, and nothing is left to do then.
    if (LWAudioCtrl* c = m_LWAudioCtrl.GetAlive()) c->StopLoopSound(clip());
}

}  // namespace lockwyn
