/*
 * Packs small images into shared square textures and tells the caller where each one landed.
 * Place() takes the first page with the image's filter and enough room, or makes a new one, then
 * reserves a cell on it and copies the pixels in. The mode, the renderer kind and the page list
 * live in one process-wide state without a lock. Space on a page is only handed out, not taken
 * back, until Clear() drops the list.
 */
#include "engine/render/TexturePages.h"

#include <SDL.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {
namespace {

// Shelves: images fill a row left to right; a new row starts below the tallest so far.
struct Page {
    std::shared_ptr<Texture> texture;
    TextureFilter filter;
    int x = 0, y = 0, rowHeight = 0;

    // Must hold before Reserve() is called, which checks only the width. That suffices: if the
    // height fails in the current row, it fails in the row below too.
    bool Fits(int w, int h) const {
        if (x + w <= TexturePages::kPageSide && y + h <= TexturePages::kPageSide) return true;
        return y + rowHeight + h <= TexturePages::kPageSide && w <= TexturePages::kPageSide;
    }
    // Answers the top-left of the reserved cell.
    SDL_Point Reserve(int w, int h) {
        // Cells of 258 pixels fit seven to a row (1806); an eighth would end at 2064, past 2048,
        // so it starts a new row at y = 258.
        if (x + w > TexturePages::kPageSide) {
            x = 0;
            y += rowHeight;
            rowHeight = 0;
        }
        SDL_Point at{x, y};
        x += w;
        rowHeight = std::max(rowHeight, h);
        return at;
    }
};

struct PagesData {
    TexturePages::Mode mode = TexturePages::Mode::Auto;
    bool gpu = false;
    std::vector<Page> pages;
};

PagesData& PagesState() {
    static auto* s = new PagesData();  // pages may be asked for while the process exits
    return *s;
}

// Copies the image into the cell at `at` (which has kPadding around it) and repeats its
// outermost rows and columns into the padding.
void Blit(const Texture& image, Texture& page, SDL_Point at) {
    SDL_Surface* src = image.surface();
    SDL_Surface* dst = page.surface();
    const int p = TexturePages::kPadding, w = image.width(), h = image.height();
    SDL_LockSurface(src);
    SDL_LockSurface(dst);
    auto srcRow = [&](int y) {
        return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(src->pixels) + std::ptrdiff_t(y) * src->pitch);
    };
    // Runs over the padding too, clamping the source index: with padding 1 and height 3, y goes
    // from -1 to 3 and reads rows 0, 0, 1, 2, 2.
    for (int y = -p; y < h + p; ++y) {
        const Uint32* in = srcRow(std::clamp(y, 0, h - 1));
        auto* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(dst->pixels) +
                                              std::ptrdiff_t(at.y + p + y) * dst->pitch) + at.x + p;
        for (int x = -p; x < w + p; ++x) out[x] = in[std::clamp(x, 0, w - 1)];
    }
    SDL_UnlockSurface(dst);
    SDL_UnlockSurface(src);
    // The page may already have a copy on the renderer, which would lack the new image without
    // this.
    page.MarkDirty();
}

}  // namespace

void TexturePages::SetMode(Mode mode) { PagesState().mode = mode; }

void TexturePages::SetRenderer(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    // A null renderer or a failed query counts as no GPU, so Auto doesn't pack.
    PagesState().gpu = renderer && SDL_GetRendererInfo(renderer, &info) == 0 && info.name &&
              std::string_view(info.name) != "software";
}

bool TexturePages::enabled() {
    const PagesData& s = PagesState();
    return s.mode == Mode::Always || (s.mode == Mode::Auto && s.gpu);
}

std::shared_ptr<Texture> TexturePages::Place(const Texture& image, Rect& where) {
    // Whenever null is answered, `where` is left untouched.
    if (!enabled() || !image.surface()) return nullptr;
    const int w = image.width(), h = image.height();
    if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) return nullptr;
    const int cellW = w + 2 * kPadding, cellH = h + 2 * kPadding;
    PagesData& s = PagesState();
    Page* page = nullptr;
    for (Page& candidate : s.pages)
        if (candidate.filter == image.filter() && candidate.Fits(cellW, cellH)) {
            page = &candidate;
            break;
        }
    if (!page) {
        auto texture = Texture::Create(kPageSide, kPageSide, "page " + std::to_string(s.pages.size()));
        if (!texture || !texture->surface()) return nullptr;
        texture->SetFilter(image.filter());
        s.pages.push_back({texture, image.filter()});
        page = &s.pages.back();
    }
    SDL_Point at = page->Reserve(cellW, cellH);
    Blit(image, *page->texture, at);
    where = Rect(float(at.x + kPadding), float(at.y + kPadding), float(w), float(h));
    return page->texture;
}

int TexturePages::pageCount() { return static_cast<int>(PagesState().pages.size()); }

void TexturePages::Clear() { PagesState().pages.clear(); }

}  // namespace engine
