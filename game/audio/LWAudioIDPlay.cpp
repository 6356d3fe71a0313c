/*
 * Hands the ID, delay and loop flag to the controller on entry and, for a loop, uses the ID again
 * as the key to stop it.
 */
#include "game/audio/LWAudioIDPlay.h"

namespace lockwyn {

void LWAudioIDPlay::describe(engine::TypeBuilder<LWAudioIDPlay>& b) {
    b.Field("audioID", &LWAudioIDPlay::audioID)
        .Field("isLoop", &LWAudioIDPlay::isLoop)
        .Field("delayTime", &LWAudioIDPlay::delayTime)
        .Field("stopOnExit", &LWAudioIDPlay::stopOnExit);
}

void LWAudioIDPlay::OnEnter() {
    Finish();
    if (LWAudioCtrl* c = findCtrl()) c->PlaySFXFSMAction(audioID.Value(), delayTime.Value(), isLoop.Value());
}

void LWAudioIDPlay::OnExit() {
    if (!stopsOnExit()) return;
    // Uses only the controller already found, so leaving the state never adds one.
    if (LWAudioCtrl* c = m_LWAudioCtrl.GetAlive()) c->StopLoopSFX(audioID.Value());
}

}  // namespace lockwyn
