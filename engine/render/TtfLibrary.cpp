/*
 * Opens SDL2_ttf at run time, looks its functions up by name and starts the library. The result is
 * kept by RuntimeLibrary::Once, and Get() hands out the table only when loading succeeded, so
 * callers test for null and then ask Error() for the reason.
 */
#include "engine/render/TtfLibrary.h"

#include "engine/platform/RuntimeLibrary.h"

namespace engine {
namespace {

const RuntimeLibrary::Loaded<TtfLibrary>& LoadedTtfLibrary() {
    return RuntimeLibrary::Once<TtfLibrary>("SDL2_ttf", "fonts", "no text can be drawn");
}

}  // namespace

// `error` must come in empty, since any text in it at the end counts as a failure.
bool TtfLibrary::LoadFrom(const char* file, TtfLibrary& table, std::string& error) {
    void* library = RuntimeLibrary::Open(file, error);
    if (!library) return false;
    RuntimeLibrary::Binder bind(library);
    int (SDLCALL* init)() = nullptr;
    int (SDLCALL* wasInit)() = nullptr;
    bind("TTF_Init", init);
    bind("TTF_WasInit", wasInit);
    bind("TTF_OpenFontRW", table.OpenFontRW);
    bind("TTF_CloseFont", table.CloseFont);
    bind("TTF_SetFontStyle", table.SetFontStyle);
    bind("TTF_SetFontHinting", table.SetFontHinting);
    bind("TTF_FontAscent", table.FontAscent);
    bind("TTF_FontDescent", table.FontDescent);
    bind("TTF_FontLineSkip", table.FontLineSkip);
    bind("TTF_GlyphIsProvided32", table.GlyphIsProvided32);
    bind("TTF_GlyphMetrics32", table.GlyphMetrics32);
    bind("TTF_SizeUTF8", table.SizeUTF8);
    bind("TTF_RenderUTF8_Blended", table.RenderUTF8_Blended);
    // Names are checked first because `wasInit` and `init` may be null when a lookup failed.
    if (!bind.complete()) error = std::string(file) + " lacks " + bind.missing();
    else if (!wasInit() && init() != 0) error = std::string(file) + ": " + SDL_GetError();
    if (!error.empty()) {
        SDL_UnloadObject(library);
        // The pointers lead into the library just unloaded, so none may stay in the table.
        table = TtfLibrary{};
        return false;
    }
    return true;  // stays loaded (and initialised) for the whole process
}

const TtfLibrary* TtfLibrary::Get() { return LoadedTtfLibrary().ok ? &LoadedTtfLibrary().table : nullptr; }

const char* TtfLibrary::Error() { return LoadedTtfLibrary().error.c_str(); }

}  // namespace engine
