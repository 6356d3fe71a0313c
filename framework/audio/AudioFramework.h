#pragma once
// Hooks the audio manager into the director (created with the director's root object as its
// audio root, cleaned up after each frame) and registers JVAudioSource for scenes. The game
// module calls it once at start-up, before the director starts.
namespace Jova {

void InstallAudioFramework();

}  // namespace Jova
