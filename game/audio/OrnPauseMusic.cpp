/*
 * Sets the volume through the audio manager; without one, entry only finishes the action.
 */
#include "game/audio/OrnPauseMusic.h"

#include "framework/audio/JVAudioManager.h"

namespace lockwyn {

void OrnPauseMusic::OnEnter() {
    Finish();
    if (auto* m = Jova::JVAudioManager::SP()) m->SetMusicVolume(isPlay.Value() ? kPlayVolume : 0);
}

}  // namespace lockwyn
