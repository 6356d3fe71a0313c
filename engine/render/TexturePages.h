#pragma once
// Small sprites loaded as single files share texture pages on GPU renderers. Every texture
// switch ends one of SDL's draw batches, so sprites drawn one after another from one page cost
// far less than the same sprites from their own textures (the software renderer has no
// batches: there each file keeps its own texture).
//
// An image goes to a page when it is at most kMaxSide on both sides; pages are kept apart by
// filter. Each image is surrounded by a copy of its own edge pixels, so smooth scaling never
// samples a neighbour.
#include <memory>

#include "engine/math/Rect.h"

struct SDL_Renderer;

namespace engine {

class Texture;

class TexturePages {
public:
    static constexpr int kPageSide = 2048;
    static constexpr int kMaxSide = 256;
    static constexpr int kPadding = 1;

    // Auto packs on GPU renderers only (the backend says which it made); Always and Never are
    // for tests and measurements.
    enum class Mode { Auto, Always, Never };
    static void SetMode(Mode mode);
    // The backend reports the renderer it made, so Auto knows whether batches exist.
    static void SetRenderer(SDL_Renderer* renderer);
    static bool enabled();

    // Copies `image` onto a page with room and answers that page, with the image's rectangle
    // on it (pixels, from the top-left) in `where`; null when the image stays on its own.
    static std::shared_ptr<Texture> Place(const Texture& image, Rect& where);

    static int pageCount();
    // Forgets every page (sprites already placed keep theirs).
    static void Clear();
};

}  // namespace engine
