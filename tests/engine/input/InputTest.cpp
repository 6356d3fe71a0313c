/*
 * Drives the input layer with hand-made events and checks what a game would read from it in each
 * frame. Push only queues an event; Frame then begins a new frame, and the getters show the result
 * until the next one. A press and its release pushed together are spread over two frames, so that
 * a quick tap can't go unseen. The input state is static, so TearDown resets it.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"

using namespace engine;

namespace {

class InputTest : public ::testing::Test {
protected:
    void TearDown() override { Input::Reset(); }
    static void Frame() { Input::BeginFrame(1.0f / 60); }
    static void Push(InputEvent::Kind k, int id, Vector2 p = {}) { Input::Push({k, id, p, {}}); }
};

TEST_F(InputTest, TouchPhasesAcrossFramesWithAReleaseHeldBackOneFrame) {
    Push(InputEvent::Kind::FingerDown, 3, {10, 20});
    Push(InputEvent::Kind::FingerUp, 3, {10, 20});
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended) << "the same-frame release lands one frame later";
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);

    Push(InputEvent::Kind::FingerDown, 1, {0, 0});
    Frame();
    // A frame without events turns Began into Stationary.
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    Push(InputEvent::Kind::FingerMove, 1, {5, 7});
    // Moves within one frame add up: from (0, 0) through (5, 7) to (6, 9) the delta is (6, 9),
    // while rawPosition stays where the finger went down.
    Push(InputEvent::Kind::FingerMove, 1, {6, 9});
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{6, 9}));
    EXPECT_EQ(Input::GetTouch(0).rawPosition, (Vector2{0, 0}));
    Push(InputEvent::Kind::FingerCancel, 1, {6, 9});
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
}

TEST_F(InputTest, MultiTouchOffReportsOnlyTheFirstFinger) {
    Push(InputEvent::Kind::FingerDown, 0, {1, 1});
    Push(InputEvent::Kind::FingerDown, 1, {2, 2});
    Frame();
    EXPECT_EQ(Input::touchCount(), 2);
    // Both fingers are still down; the next frame reports only the first of them.
    Input::SetMultiTouchEnabled(false);
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
}

TEST_F(InputTest, FirstFingerWorksMouseButtonZero) {
    Push(InputEvent::Kind::FingerDown, 0, {30, 40});
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), (Vector2{30, 40}));
    // The button stays held and the position follows the finger, but the down edge lasts only for
    // the first frame.
    Push(InputEvent::Kind::FingerMove, 0, {35, 60});
    Frame();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), (Vector2{35, 60}));
    Push(InputEvent::Kind::FingerUp, 0, {35, 60});
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    // From here on a finger no longer works the mouse button.
    Input::SetSimulateMouseWithTouches(false);
    Push(InputEvent::Kind::FingerDown, 0, {1, 1});
    Frame();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
}

TEST_F(InputTest, KeysAndMouseSeeEachPressForAFrameInOrder) {
    // A release held back keeps every later event behind it, so the order of events stays.
    Push(InputEvent::Kind::KeyDown, static_cast<int>(KeyCode::Escape));
    // Can't share a frame with its press, so it waits, and the mouse press waits behind it. Frame
    // one shows the key down, frame two the key up and the button down, frame three the button up.
    Push(InputEvent::Kind::KeyUp, static_cast<int>(KeyCode::Escape));
    Push(InputEvent::Kind::MouseDown, 0, {5, 5});
    Push(InputEvent::Kind::MouseUp, 0, {5, 5});
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::acceleration(), (Vector3{0, -1, 0})) << "no sensor reads as held upright";
}

}  // namespace
