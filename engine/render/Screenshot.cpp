#include "engine/render/Screenshot.h"

#include <SDL.h>

#include <cmath>
#include <filesystem>

#include "engine/app/Engine.h"
#include "engine/render/ImageLibrary.h"

namespace engine {

std::string Screenshot::Save(const std::string& path) {
    Backend* b = Engine::Get().backend();
    if (!b || !b->renderer()) return "screenshot " + path + ": nothing is being drawn (no renderer)";
    return Save(b->renderer(), path);
}

std::string Screenshot::Save(SDL_Renderer* renderer, const std::string& path) {
    auto fail = [&](const std::string& why) { return "screenshot " + path + ": " + why; };
    if (!renderer) return fail("no renderer");
    if (path.empty()) return "screenshot: no file name";

    int lw = 0, lh = 0, w = 0, h = 0;
    SDL_RenderGetLogicalSize(renderer, &lw, &lh);
    if (lw > 0 && lh > 0) {
        // A window scaled to the desktop: read the drawn viewport at the window's pixels...
        SDL_Rect vp;
        float sx = 1, sy = 1;
        SDL_RenderGetViewport(renderer, &vp);
        SDL_RenderGetScale(renderer, &sx, &sy);
        w = int(std::floor(double(vp.w) * sx));
        h = int(std::floor(double(vp.h) * sy));
    } else if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0) {
        return fail(SDL_GetError());
    }
    if (w <= 0 || h <= 0) return fail("nothing drawn yet");
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
    if (!shot) return fail(SDL_GetError());
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB24, shot->pixels, shot->pitch) != 0) {
        std::string why = SDL_GetError();
        SDL_FreeSurface(shot);
        return fail(why);
    }
    if (lw > 0 && lh > 0 && (w != lw || h != lh)) {
        // ...and bring the picture to the screen's own size, as the headless one has it.
        SDL_Surface* sized = SDL_CreateRGBSurfaceWithFormat(0, lw, lh, 24, SDL_PIXELFORMAT_RGB24);
        if (!sized || SDL_BlitScaled(shot, nullptr, sized, nullptr) != 0) {
            std::string why = SDL_GetError();
            SDL_FreeSurface(shot);
            SDL_FreeSurface(sized);
            return fail(why);
        }
        SDL_FreeSurface(shot);
        shot = sized;
    }
    std::error_code ec;
    auto parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    const ImageLibrary* image = ImageLibrary::Get();
    if (!image) {
        SDL_FreeSurface(shot);
        return fail(ImageLibrary::Error());
    }
    if (image->SavePNG(shot, path.c_str()) != 0) {
        std::string why = SDL_GetError();
        SDL_FreeSurface(shot);
        return fail(why.empty() ? "cannot write the file" : why);
    }
    SDL_FreeSurface(shot);
    return {};
}

}  // namespace engine
