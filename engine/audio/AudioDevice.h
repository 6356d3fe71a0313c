#pragma once
// The mixer device behind audio sources. Opened on first use: a real device when the engine
// runs with a window and sound is available; otherwise (headless, SDL_AUDIODRIVER=dummy, or no
// device) it is silent: clips still decode on SDL's dummy driver, and sources keep time by the
// frame clock without playing anything.
#include <string>

struct Mix_Chunk;

namespace engine {

class AudioDevice {
public:
    // Opens the device if not yet done; false when clips can't even be decoded.
    static bool EnsureOpen();
    static bool IsOpen();
    // True when nothing is heard and sources end by the clock alone.
    static bool IsSilent();

    // Forces silence before the device opens (tests, --headless set late). No effect after.
    static void ForceSilent();

    // Mixer channels, one per playing source (audible mode only).
    static int PlayOnNewChannel(Mix_Chunk* chunk, bool loop, float volume);
    static void SetVolume(int channel, float volume);
    static void Pause(int channel);
    static void Resume(int channel);
    static void Halt(int channel);  // frees the channel
    static bool ChannelPlaying(int channel);

    // Sample format of the open device (for clip lengths).
    static bool QuerySpec(int& frequency, int& channels, int& bytesPerSample);
};

}  // namespace engine
