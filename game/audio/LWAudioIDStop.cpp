/*
 * Resolves the ID to a clip as the controller does, then stops it at the manager, past the
 * controller's own record.
 */
#include "game/audio/LWAudioIDStop.h"

#include "framework/audio/JVAudioManager.h"
#include "game/audio/LWAudioCtrl.h"

namespace lockwyn {

void LWAudioIDStop::OnEnter() {
    Finish();
    auto* m = Jova::JVAudioManager::SP();
    if (!m) return;
    if (LWAudioCtrl::Clip clip = LWAudioCtrl::LoadSoundID(audioID.Value())) m->StopSound(clip);
}

}  // namespace lockwyn
