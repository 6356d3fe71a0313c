#pragma once
// SDL2_mixer, loaded the first time a sound is needed rather than at process start
// (engine/platform/RuntimeLibrary.h): its decoder chain (modplug, fluidsynth, pulse, jack...)
// costs several milliseconds of start-up, and a game that plays nothing shouldn't pay for it. <SDL_mixer.h> is used for its types and constants;
// every call goes through this table.
#include <SDL_mixer.h>

#include <string>

namespace engine {

struct MixerLibrary {
    int (SDLCALL* OpenAudio)(int frequency, Uint16 format, int channels, int chunksize) = nullptr;
    int (SDLCALL* Init)(int flags) = nullptr;
    int (SDLCALL* QuerySpec)(int* frequency, Uint16* format, int* channels) = nullptr;
    int (SDLCALL* AllocateChannels)(int numchans) = nullptr;
    Mix_Chunk* (SDLCALL* LoadWAV_RW)(SDL_RWops* src, int freesrc) = nullptr;
    void (SDLCALL* FreeChunk)(Mix_Chunk* chunk) = nullptr;
    int (SDLCALL* PlayChannelTimed)(int channel, Mix_Chunk* chunk, int loops, int ticks) = nullptr;
    int (SDLCALL* Volume)(int channel, int volume) = nullptr;
    void (SDLCALL* Pause)(int channel) = nullptr;
    void (SDLCALL* Resume)(int channel) = nullptr;
    int (SDLCALL* HaltChannel)(int channel) = nullptr;
    int (SDLCALL* Playing)(int channel) = nullptr;

    // Loads the library on the first call; null (with one error line, once) when it can't be
    // loaded or lacks a function we use. The table lives for the whole process.
    static const MixerLibrary* Get();
    // Get()'s loader: fills `table` from `file`; false with `error` naming it on failure.
    static bool LoadFrom(const char* file, MixerLibrary& table, std::string& error);
};

}  // namespace engine
