// Not the peer: the demo's first frame drawn by hand with SDL2, SDL2_image and SDL2_ttf and
// nothing else (the same four pictures, the same texts and fonts, one present). It is the least
// any program built on these libraries does for that frame, so it shows the floor under
// `lockwyn --headless --frames 1` and how much of the difference to the bare peer is the
// libraries' own work.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "first_frame_signal.h"

namespace {

SDL_Texture* Picture(SDL_Renderer* r, const std::string& file, SDL_BlendMode blend) {
    SDL_Surface* s = IMG_Load(file.c_str());
    if (!s) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
    SDL_FreeSurface(s);
    if (t) SDL_SetTextureBlendMode(t, blend);
    return t;
}

// The cheapest way FreeType reads a font: from mapped memory, unhinted.
TTF_Font* Font(const char* file, int size) {
    int fd = ::open(file, O_RDONLY | O_CLOEXEC);
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0) return nullptr;
    void* data = ::mmap(nullptr, std::size_t(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    ::close(fd);
    if (data == MAP_FAILED) return nullptr;
    TTF_Font* f = TTF_OpenFontRW(SDL_RWFromConstMem(data, int(st.st_size)), 1, size);
    if (f) TTF_SetFontHinting(f, TTF_HINTING_NONE);
    return f;
}

void Draw(SDL_Renderer* r, SDL_Texture* t, int cx, int cy, float scale, double angle, SDL_RendererFlip flip) {
    int w = 0, h = 0;
    SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
    SDL_Rect dst{cx - int(w * scale / 2), cy - int(h * scale / 2), int(w * scale), int(h * scale)};
    SDL_RenderCopyEx(r, t, nullptr, &dst, angle, nullptr, flip);
}

void Text(SDL_Renderer* r, TTF_Font* f, const char* text, SDL_Color c, int cx, int cy) {
    SDL_Surface* s = TTF_RenderUTF8_Blended(f, text, c);
    if (!s) return;
    SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
    SDL_Rect dst{cx - s->w / 2, cy - s->h / 2, s->w, s->h};
    SDL_RenderCopy(r, t, nullptr, &dst);
    SDL_DestroyTexture(t);
    SDL_FreeSurface(s);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    const std::string pictures = std::string(argv[1]) + "/Resources/Demo/";
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 640, 1136, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return 1;
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer || TTF_Init() != 0) return 1;
    SDL_Texture* background = Picture(renderer, pictures + "background.png", SDL_BLENDMODE_NONE);  // opaque
    SDL_Texture* door = Picture(renderer, pictures + "door.png", SDL_BLENDMODE_BLEND);
    SDL_Texture* key = Picture(renderer, pictures + "key.png", SDL_BLENDMODE_BLEND);
    SDL_Texture* star = Picture(renderer, pictures + "star.png", SDL_BLENDMODE_BLEND);
    TTF_Font* latin = Font("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 64);
    TTF_Font* cjk = Font("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", 30);
    if (!background || !door || !key || !star || !latin || !cjk) return 1;

    SDL_SetRenderDrawColor(renderer, 14, 20, 40, 255);
    SDL_RenderClear(renderer);
    Draw(renderer, background, 320, 568, 2.0f, 0, SDL_FLIP_NONE);
    Draw(renderer, door, 320, 688, 1.0f, 0, SDL_FLIP_NONE);
    Draw(renderer, key, 120, 928, 1.0f, -20, SDL_FLIP_NONE);
    Draw(renderer, star, 550, 398, 0.8f, 0, SDL_FLIP_HORIZONTAL);
    Text(renderer, latin, "Lockwyn", {255, 229, 138, 255}, 320, 128);
    Text(renderer, cjk, "Escape · 密室逃脱 · 密室逃脫", {255, 255, 255, 255}, 320, 228);
    Text(renderer, cjk, "脱出ゲーム · 방탈출", {255, 255, 255, 255}, 320, 266);
    SDL_RenderPresent(renderer);
    SignalFirstFrame();
    if (argc > 2) IMG_SavePNG(surface, argv[2]);  // to look at what it drew

    TTF_CloseFont(latin);
    TTF_CloseFont(cjk);
    TTF_Quit();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    SDL_Quit();
    return 0;
}
