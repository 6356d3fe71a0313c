/*
 * Reads the clip parameter on entry and does nothing more than finish when there is no audio
 * manager.
 */
#include "game/audio/LWAudioStop.h"

#include "engine/audio/AudioClip.h"
#include "framework/audio/JVAudioManager.h"

namespace lockwyn {

void LWAudioStop::OnEnter() {
    Finish();
    if (auto* m = Jova::JVAudioManager::SP()) m->StopSound(audioClip.Value().Resource<engine::AudioClip>());
}

}  // namespace lockwyn
