#pragma once
// SDL2_ttf, loaded at run time (engine/platform/RuntimeLibrary.h): with FreeType, HarfBuzz,
// GLib and Graphite behind it, it is the largest set of libraries the engine draws with.
// <SDL_ttf.h> is used for its declarations; every call goes through this table.
#include <SDL_ttf.h>

#include <string>

namespace engine {

struct TtfLibrary {
    TTF_Font* (SDLCALL* OpenFontRW)(SDL_RWops* src, int freesrc, int ptsize) = nullptr;
    void (SDLCALL* CloseFont)(TTF_Font* font) = nullptr;
    void (SDLCALL* SetFontStyle)(TTF_Font* font, int style) = nullptr;
    void (SDLCALL* SetFontHinting)(TTF_Font* font, int hinting) = nullptr;
    int (SDLCALL* FontAscent)(const TTF_Font* font) = nullptr;
    int (SDLCALL* FontDescent)(const TTF_Font* font) = nullptr;
    int (SDLCALL* FontLineSkip)(const TTF_Font* font) = nullptr;
    int (SDLCALL* GlyphIsProvided32)(TTF_Font* font, Uint32 ch) = nullptr;
    int (SDLCALL* GlyphMetrics32)(TTF_Font* font, Uint32 ch, int* minx, int* maxx, int* miny, int* maxy,
                                  int* advance) = nullptr;
    int (SDLCALL* SizeUTF8)(TTF_Font* font, const char* text, int* w, int* h) = nullptr;
    SDL_Surface* (SDLCALL* RenderUTF8_Blended)(TTF_Font* font, const char* text, SDL_Color fg) = nullptr;

    // Loads and initialises the library on the first call; null when that fails, with the
    // reason in Error() (logged once).
    static const TtfLibrary* Get();
    static const char* Error();
    // Get()'s loader: fills `table` from `file` and initialises it; false with `error` set.
    static bool LoadFrom(const char* file, TtfLibrary& table, std::string& error);
};

}  // namespace engine
