#pragma once
// The frame's input: touches with phases, mouse, keys, acceleration. Backends, tests and
// scripts feed raw events; BeginFrame turns them into this frame's state.
#include <cstdint>
#include <vector>

#include "engine/math/Vector.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;       // pixels, origin bottom left
    Vector2 rawPosition;    // where it began
    Vector2 deltaPosition;  // since the last frame
    float deltaTime = 0;
    int tapCount = 1;
    TouchPhase phase = TouchPhase::Began;
};

enum class KeyCode : int {
    None = 0,
    Escape,  // Android's back key
    Return,
    Space,
    Backspace,
    Tab,
    Left,
    Right,
    Up,
    Down,
    Count
};

// A raw event as a backend (or an injection) reports it. Positions in pixels, bottom-left origin.
struct InputEvent {
    enum class Kind { FingerDown, FingerMove, FingerUp, FingerCancel, MouseDown, MouseUp, MouseMove, Scroll, KeyDown, KeyUp, Acceleration };
    Kind kind = Kind::MouseMove;
    int id = 0;  // finger id, mouse button (0 left, 1 right, 2 middle) or key code
    Vector2 position;
    Vector3 value;  // acceleration, or scroll delta in x, y
};

class Input {
public:
    // --- reading ---
    static int touchCount() { return static_cast<int>(s_Touches.size()); }
    static const Touch& GetTouch(int index) { return s_Touches[index]; }
    static const std::vector<Touch>& touches() { return s_Touches; }
    static bool touchSupported() { return s_TouchSupported; }
    static bool multiTouchEnabled() { return s_MultiTouch; }
    static void SetMultiTouchEnabled(bool on) { s_MultiTouch = on; }
    static void SetTouchSupported(bool on) { s_TouchSupported = on; }
    // The first finger also works mouse button 0 (as phones report it to mouse-only code).
    static bool simulateMouseWithTouches() { return s_SimulateMouse; }
    static void SetSimulateMouseWithTouches(bool on) { s_SimulateMouse = on; }

    static Vector2 mousePosition() { return s_MousePosition; }
    static bool mousePresent() { return s_MousePresent; }
    static bool GetMouseButton(int button) { return button >= 0 && button < 3 && s_MouseHeld[button]; }
    static bool GetMouseButtonDown(int button) { return button >= 0 && button < 3 && s_MouseDown[button]; }
    static bool GetMouseButtonUp(int button) { return button >= 0 && button < 3 && s_MouseUp[button]; }
    static Vector2 mouseScrollDelta() { return s_Scroll; }

    static bool GetKey(KeyCode k) { return s_KeyHeld[static_cast<int>(k)]; }
    static bool GetKeyDown(KeyCode k) { return s_KeyDown[static_cast<int>(k)]; }
    static bool GetKeyUp(KeyCode k) { return s_KeyUp[static_cast<int>(k)]; }

    // Device acceleration in g; a device without a sensor reads as held upright.
    static Vector3 acceleration() { return s_Acceleration; }

    // --- feeding ---
    static void Push(const InputEvent& e) { s_Queue.push_back(e); }
    static void InjectTap(Vector2 pos, int finger = 0);  // down now; up is queued for the next frame
    // Builds this frame's state from the queued events.
    static void BeginFrame(float deltaTime);
    static void Reset();

private:
    struct Finger {
        Touch touch;
        bool moved = false;
        bool ended = false;
        bool canceled = false;
        bool fresh = true;
    };
    static Finger* FindFinger(int id);
    static void SimulateMouse();

    static inline std::vector<InputEvent> s_Queue;
    static inline std::vector<InputEvent> s_Later;  // events held back for the next frame
    static inline std::vector<Finger> s_Fingers;
    static inline std::vector<Touch> s_Touches;
    static inline bool s_TouchSupported = true;
    static inline bool s_MultiTouch = true;
    static inline bool s_SimulateMouse = true;
    static inline bool s_MouseFromTouch = false;  // button 0 is held by a finger
    static inline Vector2 s_MousePosition;
    static inline bool s_MousePresent = true;
    static inline bool s_MouseHeld[3] = {}, s_MouseDown[3] = {}, s_MouseUp[3] = {};
    static inline Vector2 s_Scroll;
    static inline bool s_KeyHeld[static_cast<int>(KeyCode::Count)] = {};
    static inline bool s_KeyDown[static_cast<int>(KeyCode::Count)] = {};
    static inline bool s_KeyUp[static_cast<int>(KeyCode::Count)] = {};
    static inline Vector3 s_Acceleration{0, -1, 0};
};

}  // namespace engine
