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

    // The buffer has the renderer's real output size and the read names that whole rectangle:
    // SDL clips the read to the viewport inside it, so it can never write past the buffer
    // (sizes worked out from the logical viewport and scale may round a pixel smaller).
    int w = 0, h = 0, lw = 0, lh = 0;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0) return fail(SDL_GetError());
    if (w <= 0 || h <= 0) return fail("nothing drawn yet");
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
    if (!shot) return fail(SDL_GetError());
    SDL_FillRect(shot, nullptr, 0);
    const SDL_Rect whole{0, 0, w, h};
    if (SDL_RenderReadPixels(renderer, &whole, SDL_PIXELFORMAT_RGB24, shot->pixels, shot->pitch) != 0) {
        std::string why = SDL_GetError();
        SDL_FreeSurface(shot);
        return fail(why);
    }
    SDL_RenderGetLogicalSize(renderer, &lw, &lh);
    if (lw > 0 && lh > 0 && (w != lw || h != lh)) {
        // A window scaled to the desktop: the drawn viewport, in output pixels, brought to the
        // screen's own size, as the headless one has it.
        SDL_Rect vp;
        float sx = 1, sy = 1;
        SDL_RenderGetViewport(renderer, &vp);
        SDL_RenderGetScale(renderer, &sx, &sy);
        SDL_Rect drawn{int(std::lround(double(vp.x) * sx)), int(std::lround(double(vp.y) * sy)),
                       int(std::lround(double(vp.w) * sx)), int(std::lround(double(vp.h) * sy))};
        if (!SDL_IntersectRect(&drawn, &whole, &drawn)) drawn = whole;
        SDL_Surface* sized = SDL_CreateRGBSurfaceWithFormat(0, lw, lh, 24, SDL_PIXELFORMAT_RGB24);
        if (!sized || SDL_BlitScaled(shot, &drawn, sized, nullptr) != 0) {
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
