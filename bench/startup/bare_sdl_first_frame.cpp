// The peer of the start-up benchmark: the least an SDL2 program does to present one frame
// offscreen, as the headless backend does (a surface, the software renderer, clear, present).
// Like the game, it reports the first presented frame on LOCKWYN_FIRST_FRAME_FD.
#include <SDL.h>

#include "first_frame_signal.h"

int main(int, char**) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 640, 1136, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return 1;
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) return 1;
    SDL_SetRenderDrawColor(renderer, 14, 20, 40, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    SignalFirstFrame();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    SDL_Quit();
    return 0;
}
