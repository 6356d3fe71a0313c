/*
 * Binds three SDL2_image functions at run time. Get and Error both read the one load result that
 * LoadedImageLibrary shares, and LoadFrom fills its table with all the functions or none.
 */
#include "engine/render/ImageLibrary.h"

#include "engine/platform/RuntimeLibrary.h"

namespace engine {
namespace {

const RuntimeLibrary::Loaded<ImageLibrary>& LoadedImageLibrary() {
    return RuntimeLibrary::Once<ImageLibrary>("SDL2_image", "images", "no picture can be read or saved");
}

}  // namespace

bool ImageLibrary::LoadFrom(const char* file, ImageLibrary& table, std::string& error) {
    void* library = RuntimeLibrary::Open(file, error);
    if (!library) return false;
    RuntimeLibrary::Binder bind(library);
    bind("IMG_Load", table.Load);
    bind("IMG_SavePNG", table.SavePNG);
    bind("IMG_SaveJPG", table.SaveJPG);
    // One absent function fails the whole load, so callers needn't test single pointers.
    if (!bind.complete()) {
        error = std::string(file) + " lacks " + bind.missing();
        SDL_UnloadObject(library);
        // The pointers bound so far led into the library just unloaded.
        table = ImageLibrary{};
        return false;
    }
    return true;  // stays loaded for the whole process
}

const ImageLibrary* ImageLibrary::Get() { return LoadedImageLibrary().ok ? &LoadedImageLibrary().table : nullptr; }

const char* ImageLibrary::Error() { return LoadedImageLibrary().error.c_str(); }

}  // namespace engine
