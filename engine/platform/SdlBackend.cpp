// The SDL window backend: a resizable window showing the configured screen (scaled down to fit
// the desktop when larger; coordinates stay pixels of the configured size), the GPU renderer
// with vsync, the measured frame time, and SDL's input and lifecycle events turned into Input
// events and Application notices. On phones the window is the whole display.
#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Backend.h"
#include "engine/platform/Screen.h"
#include "engine/render/Texture.h"
#include "engine/render/TexturePages.h"
#ifdef __ANDROID__
#include "engine/platform/jni/JniContext.h"
#endif

namespace engine {
namespace {

constexpr float kMaxDelta = 0.1f;  // a stall (debugger, window drag) doesn't jump the game ahead

// Asked at run time; it decides between a full-display window and one fitted to the desktop.
bool IsMobile() {
    const char* p = SDL_GetPlatform();
    return std::strcmp(p, "Android") == 0 || std::strcmp(p, "iOS") == 0;
}

KeyCode MapKey(SDL_Keycode k) {
    switch (k) {
        case SDLK_ESCAPE:
        // The phone's back button arrives as this key because Open traps it, so back and Escape
        // act alike.
        case SDLK_AC_BACK: return KeyCode::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return KeyCode::Return;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_LEFT: return KeyCode::Left;
        case SDLK_RIGHT: return KeyCode::Right;
        case SDLK_UP: return KeyCode::Up;
        case SDLK_DOWN: return KeyCode::Down;
        default: return KeyCode::None;
    }
}

// Numbers the buttons left 0, right 1, middle 2, which differs from SDL's own order; -1 tells
// Translate to drop the event.
int MapButton(Uint8 b) {
    switch (b) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return -1;
    }
}

// Open builds the parts in order (video, window, renderer, sensor) and Close takes them down in
// reverse. m_Width and m_Height hold the logical screen size, which may differ from the window's,
// and pointer positions are computed from them.
class SdlBackend final : public Backend {
public:
    ~SdlBackend() override { Close(); }
    const char* Name() const override { return "sdl"; }
    bool IsHeadless() const override { return false; }

    bool Open(const BackendConfig& config, std::string& error) override {
        // Allows opening again: whatever an earlier Open left is released before the members are
        // overwritten.
        Close();
        if (config.width <= 0 || config.height <= 0) {
            error = "screen " + std::to_string(config.width) + "x" + std::to_string(config.height) + " is out of range";
            return false;
        }
        // The hints are set before video starts and before the window and renderer exist, since
        // SDL reads several of them at those moments.
        SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
        // Touches are touches and the mouse is the mouse; no synthesized doubles.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        // A square screen counts as portrait.
        SDL_SetHint(SDL_HINT_ORIENTATIONS,
                    config.height >= config.width ? "Portrait PortraitUpsideDown" : "LandscapeLeft LandscapeRight");
        // Asks for linear filtering, so scaled textures are smoothed.
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
        // SDL stops batching draws when a render driver is asked for by name (SDL_RENDER_DRIVER),
        // in case the program talks to the graphics API itself. The engine never does, so its
        // draws are batched whichever driver is chosen.
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
            error = std::string("video: ") + SDL_GetError();
            return false;
        }
        // Set after success alone, so Close doesn't quit subsystems that were not started.
        m_VideoInit = true;
#ifdef __ANDROID__
        // Before any native part (SDK bridge, dialogs) asks for Java.
        jni::SetJavaVMFromSdl();
#endif

        m_Width = config.width;
        m_Height = config.height;
        Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        // The window size starts as the screen size but is shrunk separately; m_Width and m_Height
        // keep the configured size.
        int ww = m_Width, wh = m_Height;
        if (IsMobile()) {
            flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        } else {
            FitToDesktop(ww, wh);
        }
        m_Window = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, ww, wh, flags);
        if (!m_Window) {
            error = std::string("window: ") + SDL_GetError();
            Close();
            return false;
        }
        m_Renderer = SDL_CreateRenderer(m_Window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        // When no accelerated renderer with vsync can be had, any renderer SDL offers is accepted
        // before giving up.
        if (!m_Renderer) m_Renderer = SDL_CreateRenderer(m_Window, -1, 0);
        if (!m_Renderer) {
            error = std::string("renderer: ") + SDL_GetError();
            Close();
            return false;
        }
        if (IsMobile()) {
            // A phone's screen is what the game adapts to.
            SDL_GetRendererOutputSize(m_Renderer, &m_Width, &m_Height);
        }
        TexturePages::SetRenderer(m_Renderer);
        // From here SDL scales drawing to the output and reports mouse positions in logical
        // pixels, so the window's real size doesn't reach the game.
        SDL_RenderSetLogicalSize(m_Renderer, m_Width, m_Height);
        SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_BLEND);
        Screen::SetSize(m_Width, m_Height);
        float ddpi = 0;
        // On failure or a zero reading, Screen keeps the value it had.
        if (SDL_GetDisplayDPI(0, &ddpi, nullptr, nullptr) == 0 && ddpi > 0) Screen::SetDpi(ddpi);

        Input::SetTouchSupported(SDL_GetNumTouchDevices() > 0);
        // Optional: without an accelerometer the backend still opens.
        OpenAccelerometer();
        // Zero means no frame has been timed yet, so the time spent opening is not counted in the
        // first delta.
        m_LastCounter = 0;
        return true;
    }

    // Can run after a partly failed Open or twice in a row, because each step checks its own
    // pointer or flag and then resets it. The renderer goes before the window it draws to, and the
    // video subsystem after both.
    void Close() override {
        if (m_Sensor) {
            SDL_SensorClose(m_Sensor);
            m_Sensor = nullptr;
        }
        if (m_SensorInit) {
            SDL_QuitSubSystem(SDL_INIT_SENSOR);
            m_SensorInit = false;
        }
        if (m_Renderer) {
            // Destroying the renderer frees its textures as well, so the texture code must drop
            // them first.
            Texture::RendererDestroyed(m_Renderer);
            SDL_DestroyRenderer(m_Renderer);
            m_Renderer = nullptr;
        }
        if (m_Window) {
            SDL_DestroyWindow(m_Window);
            m_Window = nullptr;
        }
        if (m_VideoInit) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
            m_VideoInit = false;
        }
        m_Fingers.clear();
    }

    SDL_Renderer* renderer() override { return m_Renderer; }

    void Resize(int width, int height) override {
        if (!m_Renderer || width <= 0 || height <= 0) return;
        m_Width = width;
        m_Height = height;
        // The logical size changes on phones too, where the window itself stays as it is.
        SDL_RenderSetLogicalSize(m_Renderer, width, height);
        if (!IsMobile()) {
            int ww = width, wh = height;
            FitToDesktop(ww, wh);
            SDL_SetWindowSize(m_Window, ww, wh);
        }
        Screen::SetSize(width, height);
    }

    // Drains SDL's queue. Sensor readings are gathered here and the rest goes to Translate one
    // event at a time, so Input receives those in SDL's order.
    void PollEvents() override {
        SDL_Event e;
        bool accel = false;
        Vector3 acceleration;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_SENSORUPDATE) {
                if (m_Sensor && e.sensor.which == m_SensorId) {
                    // SDL reports m/s² in the device's axes; the engine reads g, with the
                    // reaction to gravity removed (upright: (0, -1, 0)).
                    acceleration = {-e.sensor.data[0] / SDL_STANDARD_GRAVITY, -e.sensor.data[1] / SDL_STANDARD_GRAVITY,
                                    -e.sensor.data[2] / SDL_STANDARD_GRAVITY};
                    accel = true;
                }
                continue;
            }
            Translate(e);
        }
        // Several readings may arrive between frames; the last one wins and is pushed once, after
        // the other events.
        if (accel) Input::Push({InputEvent::Kind::Acceleration, 0, {}, acceleration});
    }

    void Present() override {
        if (m_Renderer) SDL_RenderPresent(m_Renderer);
    }

    float NextFrameDelta() override {
        Uint64 now = SDL_GetPerformanceCounter();
        float dt = 1.0f / 60.0f;
        // The counter difference over its frequency gives seconds. The first call has nothing to
        // subtract from and uses 1/60.
        if (m_LastCounter != 0) dt = float(double(now - m_LastCounter) / double(SDL_GetPerformanceFrequency()));
        m_LastCounter = now;
        // A two-second stall is reported as 0.1 s, while a normal 0.016 s frame passes unchanged.
        return std::clamp(dt, 0.0f, kMaxDelta);
    }

private:
    // Shrinks a window size, keeping its shape, until it fits the desktop's usable area.
    static void FitToDesktop(int& w, int& h) {
        SDL_Rect usable;
        // If the usable area is unknown the size is left as asked.
        if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return;
        // Leave room for the window's title bar and frame.
        float scale = std::min({1.0f, float(usable.w) / float(w), float(usable.h) * 0.94f / float(h)});
        // At least one pixel remains even if truncation would give zero.
        w = std::max(1, int(float(w) * scale));
        h = std::max(1, int(float(h) * scale));
    }

    void OpenAccelerometer() {
        if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return;
        // Recorded before the search, so Close quits the subsystem even when no sensor is found.
        m_SensorInit = true;
        for (int i = 0; i < SDL_NumSensors(); ++i) {
            if (SDL_SensorGetDeviceType(i) != SDL_SENSOR_ACCEL) continue;
            m_Sensor = SDL_SensorOpen(i);
            // A sensor that won't open is passed over and the search goes on; the first that opens
            // is used.
            if (m_Sensor) {
                // Events carry the instance id, not the device index i, so this is what PollEvents
                // compares.
                m_SensorId = SDL_SensorGetInstanceID(m_Sensor);
                return;
            }
        }
    }

    // Small finger ids (0, 1, ...) for SDL's 64-bit ones, reused once a finger lifts.
    int AcquireFinger(SDL_FingerID id) {
        // A finger already known keeps its id, so a repeated press adds no second entry.
        for (auto& [sdl, mine] : m_Fingers)
            if (sdl == id) return mine;
        // Takes the lowest free number: with fingers 0 and 1 down, lifting 0 makes the next new
        // finger 0 again while the other stays 1.
        int mine = 0;
        while (std::any_of(m_Fingers.begin(), m_Fingers.end(), [mine](auto& f) { return f.second == mine; })) ++mine;
        m_Fingers.emplace_back(id, mine);
        return mine;
    }
    int FindFinger(SDL_FingerID id) const {
        for (auto& [sdl, mine] : m_Fingers)
            if (sdl == id) return mine;
        // Callers treat -1 as a finger whose press was not recorded and ignore its event.
        return -1;
    }
    void ReleaseFinger(SDL_FingerID id) {
        std::erase_if(m_Fingers, [id](auto& f) { return f.first == id; });
    }

    Vector2 FingerPosition(const SDL_TouchFingerEvent& f) const {
        // Normalised over the logical screen, top-left origin.
        return {f.x * float(m_Width), float(m_Height) - f.y * float(m_Height)};
    }
    // Half a pixel is added to hit the pixel's centre before y is flipped: (0, 0) on a screen 1136
    // high becomes (0.5, 1135.5).
    Vector2 MousePosition(int x, int y) const { return {float(x) + 0.5f, float(m_Height) - (float(y) + 0.5f)}; }

    void Translate(const SDL_Event& e) {
        using K = InputEvent::Kind;
        switch (e.type) {
            case SDL_QUIT:
            case SDL_APP_TERMINATING: Application::Quit(0); break;
            case SDL_APP_WILLENTERBACKGROUND:
                // The check against the current state keeps a repeated event from sending the same
                // notice twice; resuming and focus do likewise.
                if (!Application::isPaused()) Application::NotifyPause(true);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                if (Application::isPaused()) Application::NotifyPause(false);
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED && !Application::isFocused())
                    Application::NotifyFocus(true);
                else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && Application::isFocused())
                    Application::NotifyFocus(false);
                break;
            case SDL_RENDER_DEVICE_RESET:
                // Every texture on the renderer is gone; each one is made again on its next draw.
                Texture::RendererDestroyed(m_Renderer);
                break;
            case SDL_FINGERDOWN:
                // Drops touches SDL made up from the mouse, which also arrives as mouse events;
                // the hints in Open ask for none.
                if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
                // Covers a touch device SDL had not listed when the backend opened.
                Input::SetTouchSupported(true);
                Input::Push({K::FingerDown, AcquireFinger(e.tfinger.fingerId), FingerPosition(e.tfinger), {}});
                break;
            case SDL_FINGERMOTION:
                if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
                if (int id = FindFinger(e.tfinger.fingerId); id >= 0)
                    Input::Push({K::FingerMove, id, FingerPosition(e.tfinger), {}});
                break;
            case SDL_FINGERUP:
                if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
                if (int id = FindFinger(e.tfinger.fingerId); id >= 0) {
                    // The lift is pushed before the id is released, so the event still carries the
                    // number its press had.
                    Input::Push({K::FingerUp, id, FingerPosition(e.tfinger), {}});
                    ReleaseFinger(e.tfinger.fingerId);
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                if (e.button.which == SDL_TOUCH_MOUSEID) break;
                int b = MapButton(e.button.button);
                // Buttons beyond the three mapped ones produce no input event.
                if (b < 0) break;
                Input::Push({e.type == SDL_MOUSEBUTTONDOWN ? K::MouseDown : K::MouseUp, b,
                             MousePosition(e.button.x, e.button.y), {}});
                break;
            }
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                Input::Push({K::MouseMove, 0, MousePosition(e.motion.x, e.motion.y), {}});
                break;
            case SDL_MOUSEWHEEL: {
                if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
                // With flipped ("natural") scrolling SDL reports reversed values; the sign undoes
                // that, so a flipped -1 is read as 1.
                float sign = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                Input::Push({K::Scroll, 0, {}, {e.wheel.preciseX * sign, e.wheel.preciseY * sign, 0}});
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                // A held key sends repeated presses; skipping them leaves one KeyDown until the
                // key is released.
                if (e.key.repeat) break;
                KeyCode k = MapKey(e.key.keysym.sym);
                if (k == KeyCode::None) break;
                Input::Push({e.type == SDL_KEYDOWN ? K::KeyDown : K::KeyUp, static_cast<int>(k), {}, {}});
                break;
            }
            default: break;
        }
    }

    SDL_Window* m_Window = nullptr;
    SDL_Renderer* m_Renderer = nullptr;
    SDL_Sensor* m_Sensor = nullptr;
    SDL_SensorID m_SensorId = -1;
    bool m_VideoInit = false, m_SensorInit = false;
    int m_Width = 0, m_Height = 0;
    Uint64 m_LastCounter = 0;
    // Fingers now touching, as pairs of SDL's id and the small one; a linear search is enough for
    // so few.
    std::vector<std::pair<SDL_FingerID, int>> m_Fingers;
};

}  // namespace

std::unique_ptr<Backend> CreateSdlBackend() { return std::make_unique<SdlBackend>(); }

}  // namespace engine
