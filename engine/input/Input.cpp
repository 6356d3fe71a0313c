/*
 * Turns raw input events into one frame's readable state. BeginFrame clears the per-frame flags
 * and deltas, replays events held over from the last frame followed by the newly queued ones, then
 * publishes the fingers as touches and lets the first touch drive the mouse. Held buttons and keys
 * last between frames, while down, up and scroll hold for one frame. BeginFrame therefore has to
 * run once per frame, before that frame's reads.
 */
#include "engine/input/Input.h"

#include <algorithm>

namespace engine {

// Skips fingers that ended or were canceled, so an id can go down again in the frame its release
// is seen; the list then holds both entries. The pointer is into s_Fingers and doesn't survive a
// push_back or erase.
Input::Finger* Input::FindFinger(int id) {
    for (auto& f : s_Fingers)
        if (f.touch.fingerId == id && !f.ended && !f.canceled) return &f;
    return nullptr;
}

void Input::InjectTap(Vector2 pos, int finger) {
    Push({InputEvent::Kind::FingerDown, finger, pos, {}});
    Push({InputEvent::Kind::FingerUp, finger, pos, {}});
}

void Input::BeginFrame(float deltaTime) {
    // Ended fingers stay through the frame that reports their end, and go here at the start of the
    // next.
    std::erase_if(s_Fingers, [](const Finger& f) { return f.ended || f.canceled; });
    for (auto& f : s_Fingers) {
        f.fresh = false;
        f.moved = false;
        f.touch.deltaPosition = {};
        f.touch.deltaTime = deltaTime;
    }
    std::fill(std::begin(s_MouseDown), std::end(s_MouseDown), false);
    std::fill(std::begin(s_MouseUp), std::end(s_MouseUp), false);
    std::fill(std::begin(s_KeyDown), std::end(s_KeyDown), false);
    std::fill(std::begin(s_KeyUp), std::end(s_KeyUp), false);
    s_Scroll = {};

    std::vector<InputEvent> events;
    // Held-over events go ahead of the new ones to keep the order they arrived in; the swap also
    // empties s_Later for this frame's own holdovers.
    events.swap(s_Later);
    events.insert(events.end(), s_Queue.begin(), s_Queue.end());
    s_Queue.clear();

    // A release of something pressed in this same frame waits for the next frame (with every
    // event after it), so that each press is seen down for at least one frame.
    for (std::size_t i = 0; i < events.size(); ++i) {
        const InputEvent& e = events[i];
        bool defer = false;
        switch (e.kind) {
            case InputEvent::Kind::FingerDown: {
                if (FindFinger(e.id)) {
                    defer = true;  // the same finger down again before its up was seen
                    break;
                }
                Finger f;
                f.touch.fingerId = e.id;
                f.touch.position = f.touch.rawPosition = e.position;
                f.touch.phase = TouchPhase::Began;
                f.touch.deltaTime = deltaTime;
                s_Fingers.push_back(f);
                break;
            }
            case InputEvent::Kind::FingerMove:
                if (Finger* f = FindFinger(e.id)) {
                    // Several moves in a frame add up: steps of 3 and 2 pixels give a delta of 5.
                    f->touch.deltaPosition += e.position - f->touch.position;
                    f->touch.position = e.position;
                    f->moved = true;
                }
                break;
            case InputEvent::Kind::FingerUp:
            case InputEvent::Kind::FingerCancel:
                if (Finger* f = FindFinger(e.id)) {
                    if (f->fresh) {
                        defer = true;
                        break;
                    }
                    f->touch.deltaPosition += e.position - f->touch.position;
                    f->touch.position = e.position;
                    (e.kind == InputEvent::Kind::FingerUp ? f->ended : f->canceled) = true;
                }
                break;
            case InputEvent::Kind::MouseDown:
                if (e.id < 0 || e.id > 2) break;
                // A press after a release in the same frame waits too, or the release and the new
                // press would show at once.
                if (s_MouseUp[e.id]) {
                    defer = true;
                    break;
                }
                s_MousePosition = e.position;
                s_MouseHeld[e.id] = true;
                s_MouseDown[e.id] = true;
                break;
            case InputEvent::Kind::MouseUp:
                if (e.id < 0 || e.id > 2) break;
                if (s_MouseDown[e.id]) {
                    defer = true;
                    break;
                }
                s_MousePosition = e.position;
                // A release without a press before it gives no up.
                if (s_MouseHeld[e.id]) s_MouseUp[e.id] = true;
                s_MouseHeld[e.id] = false;
                break;
            case InputEvent::Kind::MouseMove: s_MousePosition = e.position; break;
            case InputEvent::Kind::Scroll: s_Scroll += Vector2{e.value.x, e.value.y}; break;
            case InputEvent::Kind::KeyDown: {
                if (e.id <= 0 || e.id >= static_cast<int>(KeyCode::Count)) break;
                if (s_KeyUp[e.id]) {
                    defer = true;
                    break;
                }
                // Repeated downs of a held key, as from auto-repeat, don't count as new presses.
                if (!s_KeyHeld[e.id]) s_KeyDown[e.id] = true;
                s_KeyHeld[e.id] = true;
                break;
            }
            case InputEvent::Kind::KeyUp:
                if (e.id <= 0 || e.id >= static_cast<int>(KeyCode::Count)) break;
                if (s_KeyDown[e.id]) {
                    defer = true;
                    break;
                }
                if (s_KeyHeld[e.id]) s_KeyUp[e.id] = true;
                s_KeyHeld[e.id] = false;
                break;
            case InputEvent::Kind::Acceleration: s_Acceleration = e.value; break;
        }
        if (defer) {
            // The rest of the list waits, not just this event, so order is kept. Down, up, down,
            // up of one key queued together takes four frames, one event each.
            s_Later.assign(events.begin() + static_cast<std::ptrdiff_t>(i), events.end());
            break;
        }
    }

    s_Touches.clear();
    for (auto& f : s_Fingers) {
        Touch t = f.touch;
        // The order of these tests ranks the phases: a finger that began and moved in this frame
        // still reads as Began.
        if (f.canceled) t.phase = TouchPhase::Canceled;
        else if (f.ended) t.phase = TouchPhase::Ended;
        else if (f.fresh) t.phase = TouchPhase::Began;
        else if (f.moved) t.phase = TouchPhase::Moved;
        else t.phase = TouchPhase::Stationary;
        s_Touches.push_back(t);
        // With multi-touch off, just the first finger in the list is published; the others stay
        // tracked.
        if (!s_MultiTouch) break;
    }
    if (s_SimulateMouse) SimulateMouse();
}

// Runs after the real mouse events, so a touch overrides the position they set. s_MouseFromTouch
// marks a press made here, so that lifting a finger leaves alone a press it didn't make.
void Input::SimulateMouse() {
    if (s_Touches.empty()) {
        s_MouseFromTouch = false;
        return;
    }
    const Touch& t = s_Touches.front();
    s_MousePosition = t.position;
    switch (t.phase) {
        case TouchPhase::Began:
            if (!s_MouseHeld[0]) {
                s_MouseDown[0] = true;
                s_MouseHeld[0] = true;
                s_MouseFromTouch = true;
            }
            break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            if (s_MouseFromTouch) {
                s_MouseHeld[0] = false;
                s_MouseUp[0] = true;
                s_MouseFromTouch = false;
            }
            break;
        default: break;
    }
}

void Input::Reset() {
    s_Queue.clear();
    s_Later.clear();
    s_Fingers.clear();
    s_Touches.clear();
    std::fill(std::begin(s_MouseHeld), std::end(s_MouseHeld), false);
    std::fill(std::begin(s_MouseDown), std::end(s_MouseDown), false);
    std::fill(std::begin(s_MouseUp), std::end(s_MouseUp), false);
    std::fill(std::begin(s_KeyHeld), std::end(s_KeyHeld), false);
    std::fill(std::begin(s_KeyDown), std::end(s_KeyDown), false);
    std::fill(std::begin(s_KeyUp), std::end(s_KeyUp), false);
    s_Scroll = {};
    s_Acceleration = {0, -1, 0};
    s_MultiTouch = true;
    s_SimulateMouse = true;
    s_MouseFromTouch = false;
}

}  // namespace engine
