/*
 * Opens the mixer library at run time and binds its functions by name, all or nothing: one missing
 * function makes the whole load fail. Get hands out the table only after a successful load, so
 * callers test one pointer for null and not each function.
 */
#include "engine/audio/MixerLibrary.h"

#include <SDL.h>

#include <string>

#include "engine/platform/RuntimeLibrary.h"

namespace engine {

bool MixerLibrary::LoadFrom(const char* file, MixerLibrary& table, std::string& error) {
    void* library = RuntimeLibrary::Open(file, error);
    if (!library) return false;
    RuntimeLibrary::Binder bind(library);
    bind("Mix_OpenAudio", table.OpenAudio);
    bind("Mix_Init", table.Init);
    bind("Mix_QuerySpec", table.QuerySpec);
    bind("Mix_AllocateChannels", table.AllocateChannels);
    bind("Mix_LoadWAV_RW", table.LoadWAV_RW);
    bind("Mix_FreeChunk", table.FreeChunk);
    bind("Mix_PlayChannelTimed", table.PlayChannelTimed);
    bind("Mix_Volume", table.Volume);
    bind("Mix_Pause", table.Pause);
    bind("Mix_Resume", table.Resume);
    bind("Mix_HaltChannel", table.HaltChannel);
    bind("Mix_Playing", table.Playing);
    if (!bind.complete()) {
        error = std::string(file) + " lacks " + bind.missing();
        SDL_UnloadObject(library);
        // Some pointers may already have been bound, and they would point into the library just
        // unloaded.
        table = MixerLibrary{};
        return false;
    }
    // The library stays loaded: clips and channels may be released during static teardown.
    return true;
}

const MixerLibrary* MixerLibrary::Get() {
    const auto& loaded = RuntimeLibrary::Once<MixerLibrary>("SDL2_mixer", "audio", "sounds keep time silently");
    return loaded.ok ? &loaded.table : nullptr;
}

}  // namespace engine
