// A real window scaled to fit the desktop, on an X display (ctest runs this under Xvfb as
// "window-xvfb"; elsewhere it skips).
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/platform/Backend.h"
#include "engine/render/Screenshot.h"

using namespace engine;

namespace {

TEST(ScaledWindow, ScreenshotsHaveTheScreensSizeWhateverTheWindowsSize) {
    if (!std::getenv("LOCKWYN_XVFB") || !std::getenv("DISPLAY")) GTEST_SKIP() << "needs an X display (Xvfb)";
    std::unique_ptr<Backend> backend = CreateSdlBackend();
    std::string error;
    ASSERT_TRUE(backend->Open({640, 1136, "scaled"}, error)) << error;
    SDL_Renderer* r = backend->renderer();
    SDL_Window* window = SDL_RenderGetWindow(r);
    // As opened (shrunk to the display), at the size a desktop with a panel gives it, and at
    // sizes whose scale rounds the logical viewport to fewer pixels than SDL reads back.
    for (auto [ww, wh] : {std::pair{0, 0}, std::pair{541, 961}, std::pair{300, 532}, std::pair{302, 536},
                          std::pair{305, 541}, std::pair{333, 500}}) {
        SCOPED_TRACE(std::to_string(ww) + "x" + std::to_string(wh));
        if (ww > 0) SDL_SetWindowSize(window, ww, wh);
        SDL_PumpEvents();
        backend->PollEvents();
        int ow = 0, oh = 0;
        SDL_GetRendererOutputSize(r, &ow, &oh);
        EXPECT_LT(oh, 1136);  // the window really is scaled
        SDL_SetRenderDrawColor(r, 255, 0, 0, 255);
        SDL_RenderClear(r);
        SDL_SetRenderDrawColor(r, 0, 255, 0, 255);
        SDL_Rect quarter{0, 0, 320, 568};  // the top-left quarter
        SDL_RenderFillRect(r, &quarter);
        // Twice: a write past the buffer shows at the latest when the second one is freed.
        for (int shot = 0; shot < 2; ++shot) {
            std::string path =
                (std::filesystem::temp_directory_path() / ("lockwyn-scaled-" + std::to_string(shot) + ".png")).string();
            ASSERT_EQ(Screenshot::Save(r, path), "");
            SDL_Surface* png = IMG_Load(path.c_str());
            ASSERT_NE(png, nullptr);
            SDL_Surface* argb = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_ARGB8888, 0);
            EXPECT_EQ(argb->w, 640);
            EXPECT_EQ(argb->h, 1136);
            auto at = [&](int x, int y) { return static_cast<Uint32*>(argb->pixels)[y * argb->pitch / 4 + x]; };
            EXPECT_EQ(at(100, 100), 0xFF00FF00u);
            EXPECT_EQ(at(600, 1000), 0xFFFF0000u);
            EXPECT_EQ(at(400, 100), 0xFFFF0000u);
            SDL_FreeSurface(argb);
            SDL_FreeSurface(png);
            std::filesystem::remove(path);
        }
        SDL_RenderPresent(r);
    }
    backend->Close();
}

}  // namespace
