#pragma once
// SDL2_image, loaded at run time (engine/platform/RuntimeLibrary.h): its decoders pull in
// libtiff, libwebp, libjpeg and their own dependencies, which would otherwise all be mapped
// before main(). <SDL_image.h> is used for its declarations; every call goes through this table.
#include <SDL_image.h>

#include <string>

namespace engine {

struct ImageLibrary {
    SDL_Surface* (SDLCALL* Load)(const char* file) = nullptr;
    int (SDLCALL* SavePNG)(SDL_Surface* surface, const char* file) = nullptr;
    int (SDLCALL* SaveJPG)(SDL_Surface* surface, const char* file, int quality) = nullptr;

    // Loads the library on the first call; null when it can't be loaded or lacks a function we
    // use, with the reason in Error() (logged once).
    static const ImageLibrary* Get();
    static const char* Error();
    // Get()'s loader: fills `table` from `file`; false with `error` set on failure.
    static bool LoadFrom(const char* file, ImageLibrary& table, std::string& error);
};

}  // namespace engine
