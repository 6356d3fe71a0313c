#pragma once

namespace engine {

// Registers the AudioSource component and the audio clip loader (.wav, then .ogg).
void RegisterAudioTypes();

}  // namespace engine
