#pragma once
// Application lifecycle notices from the platform (SDL's lifecycle events on Android and the
// desktop window's focus), and the request to quit.
#include "engine/core/Signal.h"

namespace engine {

class Application {
public:
    static Signal<bool>& OnPause() { return s_Pause; }   // true: going to the background
    static Signal<bool>& OnFocus() { return s_Focus; }   // true: got the input focus
    static Signal<>& OnQuit() { return s_Quit; }
    static bool isFocused() { return s_Focused; }
    static bool isPaused() { return s_Paused; }

    // Raised by backends (and tests).
    static void NotifyPause(bool paused) {
        s_Paused = paused;
        s_Pause(paused);
    }
    static void NotifyFocus(bool focused) {
        s_Focused = focused;
        s_Focus(focused);
    }
    static void NotifyQuit() { s_Quit(); }

    // Ends the main loop after the current frame with `exitCode`.
    static void Quit(int exitCode = 0) {
        s_QuitRequested = true;
        s_ExitCode = exitCode;
    }
    static bool quitRequested() { return s_QuitRequested; }
    static int exitCode() { return s_ExitCode; }
    static void ResetQuit() { s_QuitRequested = false; s_ExitCode = 0; }

private:
    static inline Signal<bool> s_Pause, s_Focus;
    static inline Signal<> s_Quit;
    static inline bool s_Focused = true, s_Paused = false, s_QuitRequested = false;
    static inline int s_ExitCode = 0;
};

}  // namespace engine
