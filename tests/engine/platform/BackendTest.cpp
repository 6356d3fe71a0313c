// The two backends: the headless one's fixed steps and offscreen target, and the SDL one's
// translation of platform events (run on SDL's dummy video driver).
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "engine/platform/Backend.h"
#include "engine/platform/Screen.h"
#include "engine/render/Screenshot.h"

using namespace engine;

namespace {

// Owns the backend under test and puts back what a test changed in Input, Application and Screen.
// Those are reached through static calls, so leftovers would carry over to the next test in the
// same process.
class BackendTest : public ::testing::Test {
protected:
    // SDL reads this variable when video starts, so it must be set before a backend opens. The
    // last argument, 0, keeps a driver already chosen in the environment.
    void SetUp() override { setenv("SDL_VIDEODRIVER", "dummy", 0); }
    // Runs after a failed assertion too, so the backend is closed even when a test stops early.
    // Pause and focus are notified only if they differ from the normal state.
    void TearDown() override {
        if (m_Backend) m_Backend->Close();
        Input::Reset();
        Input::SetTouchSupported(true);
        Application::ResetQuit();
        if (Application::isPaused()) Application::NotifyPause(false);
        if (!Application::isFocused()) Application::NotifyFocus(true);
        Screen::SetSize(640, 1136);
    }
    std::unique_ptr<Backend> m_Backend;
};

// Returns one pixel as 0xAARRGGBB, so opaque red is 0xFFFF0000. If the read fails, the result is
// the initial 0, which no opaque colour equals.
Uint32 ReadPixel(SDL_Renderer* r, int x, int y) {
    SDL_Rect rect{x, y, 1, 1};
    Uint32 p = 0;
    SDL_RenderReadPixels(r, &rect, SDL_PIXELFORMAT_ARGB8888, &p, 4);
    return p;
}

TEST_F(BackendTest, HeadlessStepsAFixedSixtiethAndDrawsOffscreen) {
    m_Backend = CreateHeadlessBackend();
    std::string error;
    // Set to false first, so that the check after Open proves that opening turns touch support on.
    Input::SetTouchSupported(false);
    ASSERT_TRUE(m_Backend->Open({320, 480, "t"}, error)) << error;
    EXPECT_TRUE(m_Backend->IsHeadless());
    EXPECT_TRUE(Input::touchSupported());
    EXPECT_EQ(Screen::width(), 320);
    // No time is spent between the calls, so a delta measured from a clock would not pass.
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(m_Backend->NextFrameDelta(), 1.0f / 60.0f);

    SDL_Renderer* r = m_Backend->renderer();
    ASSERT_NE(r, nullptr);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(r, &w, &h);
    EXPECT_EQ(w, 320);
    EXPECT_EQ(h, 480);
    SDL_SetRenderDrawColor(r, 255, 0, 0, 255);
    SDL_RenderClear(r);
    EXPECT_EQ(ReadPixel(r, 10, 10), 0xFFFF0000u);

    // Injected input is all there is: polling adds nothing.
    m_Backend->PollEvents();
    Input::BeginFrame(1.0f / 60);
    EXPECT_EQ(Input::touchCount(), 0);

    m_Backend->Resize(200, 100);
    // The renderer is fetched again instead of reusing r, so the check doesn't depend on r
    // outliving the resize.
    SDL_GetRendererOutputSize(m_Backend->renderer(), &w, &h);
    EXPECT_EQ(w, 200);
    EXPECT_EQ(h, 100);
    EXPECT_EQ(Screen::width(), 200);
    EXPECT_EQ(Screen::height(), 100);
}

TEST_F(BackendTest, HeadlessRejectsAnImpossibleScreen) {
    m_Backend = CreateHeadlessBackend();
    std::string error;
    EXPECT_FALSE(m_Backend->Open({0, 480, "t"}, error));
    EXPECT_NE(error.find("0x480"), std::string::npos) << error;
}

// Builds SDL events by hand and sends them through SDL's real queue, so PollEvents translates them
// as it would events from a device. OpenSdl must run first, since it sets the window id that the
// mouse and key events carry.
class SdlBackendTest : public BackendTest {
protected:
    // Returns void because gtest's ASSERT macros need that in a helper.
    void OpenSdl(int w, int h) {
        m_Backend = CreateSdlBackend();
        std::string error;
        ASSERT_TRUE(m_Backend->Open({w, h, "test"}, error)) << error;
        // Pumping moves what opening the window caused into the queue, where the flush can drop
        // it. The poll, reset and new frame then leave no input behind, so a test sees only the
        // events it pushes.
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);  // window-shown and the like
        m_Backend->PollEvents();
        Input::Reset();
        Input::BeginFrame(1.0f / 60);
        m_Window = SDL_GetWindowID(SDL_RenderGetWindow(m_Backend->renderer()));
    }
    void Push(SDL_Event e) {
        // SDL_PushEvent returns 1 when the event is queued, 0 when a filter drops it and a
        // negative number on error, so comparing with 1 catches both failures.
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    // Polling comes first: the tests query Input after BeginFrame, expecting the events pushed
    // before this call.
    void Frame() {
        m_Backend->PollEvents();
        Input::BeginFrame(1.0f / 60);
    }
    // Takes window pixels with y counted down from the top. Motion and button data are different
    // members of the event union, so the type decides which one is filled; types other than motion
    // are treated as buttons.
    SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.windowID = m_Window;
            e.motion.x = x, e.motion.y = y;
        } else {
            e.button.windowID = m_Window;
            e.button.button = button;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.x = x, e.button.y = y;
        }
        return e;
    }
    // Only the key code is set; the scancode and the repeat flag stay zero, which makes it a first
    // press.
    SDL_Event Key(Uint32 type, SDL_Keycode k) {
        SDL_Event e{};
        e.type = type;
        e.key.windowID = m_Window;
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.sym = k;
        return e;
    }
    // SDL gives finger positions as fractions of the window, 0 to 1, with y counted from the top.
    SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = id;
        e.tfinger.x = x, e.tfinger.y = y;
        return e;
    }
    Uint32 m_Window = 0;
};

TEST_F(SdlBackendTest, OpensAWindowWithTheConfiguredScreen) {
    OpenSdl(320, 240);
    EXPECT_FALSE(m_Backend->IsHeadless());
    EXPECT_EQ(Screen::width(), 320);
    EXPECT_EQ(Screen::height(), 240);
    int lw = 0, lh = 0;
    SDL_RenderGetLogicalSize(m_Backend->renderer(), &lw, &lh);
    EXPECT_EQ(lw, 320);
    EXPECT_EQ(lh, 240);
    EXPECT_FALSE(Input::touchSupported());  // the dummy driver has no touch device
    // The first delta has no earlier frame to measure from and is expected to be a sixtieth. The
    // second follows a 5 ms sleep, and the lower bound leaves 1 ms of slack.
    float first = m_Backend->NextFrameDelta();
    EXPECT_FLOAT_EQ(first, 1.0f / 60.0f);
    SDL_Delay(5);
    float dt = m_Backend->NextFrameDelta();
    EXPECT_GT(dt, 0.004f);
    EXPECT_LE(dt, 0.1f);
}

TEST_F(SdlBackendTest, ALargerScreenIsScaledToFitButKeepsItsPixels) {
    OpenSdl(640, 1136);  // the dummy display is 1024 x 768
    SDL_Window* win = SDL_RenderGetWindow(m_Backend->renderer());
    int ww = 0, wh = 0;
    SDL_GetWindowSize(win, &ww, &wh);
    EXPECT_LE(wh, 768);
    EXPECT_NEAR(float(ww) / float(wh), 640.0f / 1136.0f, 0.01f);
    EXPECT_EQ(Screen::width(), 640);
    EXPECT_EQ(Screen::height(), 1136);
    // A click in the middle of the window is the middle of the screen.
    Push(Mouse(SDL_MOUSEBUTTONDOWN, ww / 2, wh / 2));
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // With a window at most 768 high, one window pixel spans at least 1136 / 768, about 1.5 screen
    // pixels, so halving and rounding may miss the exact centre.
    EXPECT_NEAR(Input::mousePosition().x, 320, 3);
    EXPECT_NEAR(Input::mousePosition().y, 568, 3);
}

TEST_F(SdlBackendTest, MouseAndKeysBecomeInputWithTheOriginAtTheBottomLeft) {
    OpenSdl(320, 240);
    Push(Mouse(SDL_MOUSEBUTTONDOWN, 10, 20));
    Push(Mouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT));
    Push(Key(SDL_KEYDOWN, SDLK_ESCAPE));
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(1));
    // The later press, at (5, 5), sets the position for the frame. The half is the pixel's centre,
    // and y is flipped: 240 - 5.5 = 234.5.
    EXPECT_FLOAT_EQ(Input::mousePosition().x, 5.5f);
    EXPECT_FLOAT_EQ(Input::mousePosition().y, 240 - 5.5f);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));

    Push(Mouse(SDL_MOUSEMOTION, 100, 0));
    Push(Mouse(SDL_MOUSEBUTTONUP, 100, 0));
    Push(Key(SDL_KEYUP, SDLK_ESCAPE));
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FLOAT_EQ(Input::mousePosition().x, 100.5f);
    EXPECT_FLOAT_EQ(Input::mousePosition().y, 239.5f);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));

    // Android's back key is the escape key; keys the game doesn't know are dropped.
    Push(Key(SDL_KEYDOWN, SDLK_AC_BACK));
    Push(Key(SDL_KEYDOWN, SDLK_F5));
    // Return was never pressed before, so an auto-repeat event alone must not make it count as
    // held.
    SDL_Event repeat = Key(SDL_KEYDOWN, SDLK_RETURN);
    repeat.key.repeat = 1;
    Push(repeat);
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Return));
}

TEST_F(SdlBackendTest, FingersBecomeTouchesWithSmallIdsInScreenPixels) {
    OpenSdl(320, 240);
    Push(Finger(SDL_FINGERDOWN, 987654321, 0.25f, 0.25f));
    Push(Finger(SDL_FINGERDOWN, 42, 0.5f, 1.0f));
    Frame();
    EXPECT_TRUE(Input::touchSupported());
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    // x is 0.25 * 320 = 80 and y is (1 - 0.25) * 240 = 180. A finger at y = 1 is on the bottom
    // edge, hence 0.
    EXPECT_FLOAT_EQ(Input::GetTouch(0).position.x, 80);
    EXPECT_FLOAT_EQ(Input::GetTouch(0).position.y, 180);
    EXPECT_FLOAT_EQ(Input::GetTouch(1).position.y, 0);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);

    Push(Finger(SDL_FINGERMOTION, 987654321, 0.5f, 0.5f));
    Push(Finger(SDL_FINGERUP, 42, 0.5f, 1.0f));
    Frame();
    // The lifted finger still counts in the frame where it ends, so that its Ended phase can be
    // seen.
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_FLOAT_EQ(Input::GetTouch(0).position.x, 160);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);

    // A new finger takes the lowest free id again.
    Push(Finger(SDL_FINGERDOWN, 7, 0.1f, 0.1f));
    Frame();
    // The first finger is still down with id 0; the new one gets id 1, which finger 42 gave up.
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
}

TEST_F(SdlBackendTest, QuitAndLifecycleEventsBecomeApplicationNotices) {
    OpenSdl(320, 240);
    std::vector<std::string> seen;
    auto p = Application::OnPause().Add([&](bool b) { seen.push_back(b ? "pause" : "resume"); });
    auto f = Application::OnFocus().Add([&](bool b) { seen.push_back(b ? "focus" : "blur"); });

    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = m_Window;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Push(e);
    e = {};
    e.type = SDL_APP_WILLENTERBACKGROUND;
    Push(e);
    e.type = SDL_APP_DIDENTERFOREGROUND;
    Push(e);
    e = {};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = m_Window;
    e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    Push(e);
    // All four events are handled in one poll, so the list also checks that notices keep the
    // queue's order.
    Frame();
    EXPECT_EQ(seen, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
    EXPECT_FALSE(Application::quitRequested());

    e = {};
    e.type = SDL_QUIT;
    Push(e);
    Frame();
    EXPECT_TRUE(Application::quitRequested());
    EXPECT_EQ(Application::exitCode(), 0);
    // The handlers hold a reference to the local list, and TearDown may notify pause or focus
    // again, so they must be removed before the test returns.
    Application::OnPause().Remove(p);
    Application::OnFocus().Remove(f);
}

}  // namespace

namespace {

TEST_F(SdlBackendTest, AScaledWindowsScreenshotHasTheScreensSize) {
    OpenSdl(640, 1136);
    SDL_Renderer* r = m_Backend->renderer();
    SDL_SetRenderDrawColor(r, 255, 0, 0, 255);
    SDL_RenderClear(r);
    SDL_SetRenderDrawColor(r, 0, 255, 0, 255);
    SDL_Rect quarter{0, 0, 320, 568};  // the top-left quarter
    SDL_RenderFillRect(r, &quarter);
    std::string path = (std::filesystem::temp_directory_path() / "lockwyn-window-shot.png").string();
    ASSERT_EQ(Screenshot::Save(r, path), "");
    SDL_Surface* png = IMG_Load(path.c_str());
    ASSERT_NE(png, nullptr);
    // A fixed 32-bit format lets the pixels be read as Uint32, whatever layout the PNG loaded
    // with.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_ARGB8888, 0);
    EXPECT_EQ(argb->w, 640);
    EXPECT_EQ(argb->h, 1136);
    // The pitch is in bytes, hence the division by 4. With a pitch of 2560, pixel (100, 100) is at
    // index 64000 + 100.
    auto at = [&](int x, int y) { return static_cast<Uint32*>(argb->pixels)[y * argb->pitch / 4 + x]; };
    EXPECT_EQ(at(100, 100), 0xFF00FF00u);
    EXPECT_EQ(at(600, 1000), 0xFFFF0000u);
    // Just right of the green quarter, which ends at x = 320: a picture stretched sideways would
    // be green here.
    EXPECT_EQ(at(400, 100), 0xFFFF0000u);
    SDL_FreeSurface(argb);
    SDL_FreeSurface(png);
    std::filesystem::remove(path);
}

}  // namespace
