#include "engine/audio/MixerLibrary.h"

#include <SDL.h>

#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr const char* kLibraryName = "libSDL2_mixer-2.0.so.0";

template <typename Fn>
bool Bind(void* library, const char* name, Fn& slot, std::string& missing) {
    slot = reinterpret_cast<Fn>(SDL_LoadFunction(library, name));
    if (!slot && missing.empty()) missing = name;
    return slot != nullptr;
}

}  // namespace

bool MixerLibrary::LoadFrom(const char* file, MixerLibrary& table) {
    void* library = SDL_LoadObject(file);
    if (!library) {
        Log::Error(std::string("audio: can't load ") + file + " (" + SDL_GetError() +
                   "): sounds keep time silently");
        return false;
    }
    std::string missing;
    Bind(library, "Mix_OpenAudio", table.OpenAudio, missing);
    Bind(library, "Mix_Init", table.Init, missing);
    Bind(library, "Mix_QuerySpec", table.QuerySpec, missing);
    Bind(library, "Mix_AllocateChannels", table.AllocateChannels, missing);
    Bind(library, "Mix_LoadWAV_RW", table.LoadWAV_RW, missing);
    Bind(library, "Mix_FreeChunk", table.FreeChunk, missing);
    Bind(library, "Mix_PlayChannelTimed", table.PlayChannelTimed, missing);
    Bind(library, "Mix_Volume", table.Volume, missing);
    Bind(library, "Mix_Pause", table.Pause, missing);
    Bind(library, "Mix_Resume", table.Resume, missing);
    Bind(library, "Mix_HaltChannel", table.HaltChannel, missing);
    Bind(library, "Mix_Playing", table.Playing, missing);
    if (!missing.empty()) {
        Log::Error(std::string("audio: ") + file + " lacks " + missing + ": sounds keep time silently");
        SDL_UnloadObject(library);
        table = MixerLibrary{};
        return false;
    }
    // The library stays loaded: clips and channels may be released during static teardown.
    return true;
}

const MixerLibrary* MixerLibrary::Get() {
    static MixerLibrary table;
    static const bool loaded = LoadFrom(kLibraryName, table);
    return loaded ? &table : nullptr;
}

}  // namespace engine
