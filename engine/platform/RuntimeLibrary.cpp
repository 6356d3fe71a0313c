/*
 * Builds the platform's file name for a satellite library, opens it through SDL's object loader
 * and finds its functions by name, passing SDL's reason on when opening fails.
 */
#include "engine/platform/RuntimeLibrary.h"

#include <SDL.h>

namespace engine {

std::string RuntimeLibrary::FileName(const std::string& name) {
#ifdef __ANDROID__
    return "lib" + name + ".so";
#else
    return "lib" + name + "-2.0.so.0";
#endif
}

void* RuntimeLibrary::Open(const char* file, std::string& error) {
    void* handle = SDL_LoadObject(file);
    if (!handle) error = std::string("can't load ") + file + " (" + SDL_GetError() + ")";
    return handle;
}

void* RuntimeLibrary::Binder::Find(const char* name) const { return SDL_LoadFunction(m_Handle, name); }

}  // namespace engine
