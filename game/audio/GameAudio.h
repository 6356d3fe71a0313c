#pragma once
// Registers the audio controller (for scenes) and the audio state actions (for graphs).
namespace lockwyn {

void InstallGameAudio();

}  // namespace lockwyn
