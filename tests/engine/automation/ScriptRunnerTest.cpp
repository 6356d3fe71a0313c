/*
 * Loads small text scripts into the shared ScriptRunner and checks parsing, error wording, exit
 * status and simulated taps. Faults of form, such as an unknown command or an open quote, are
 * refused by LoadText; bad arguments and failed expectations appear when the line runs. Run()
 * imitates the frame loop, and the fixture resets the shared state after each test.
 */
#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/object/World.h"
#include "engine/scene/SceneManager.h"

using namespace engine;

namespace {

class ScriptRunnerTest : public ::testing::Test {
protected:
    // The runner, world, input and quit request are process-wide, so whatever is left here would
    // reach the next test.
    void TearDown() override {
        ScriptRunner::Get().Reset();
        World::Get().Clear();
        Input::Reset();
        Application::ResetQuit();
    }
    // Steps the runner as the frame loop would, until it stops or `frames` pass.
    void Run(int frames = 50) {
        // The order within a frame matters: Step issues input, BeginFrame makes it current, and
        // AfterRender closes the frame. The frame limit ends a script that would wait too long.
        for (int i = 0; i < frames && ScriptRunner::Get().active(); ++i) {
            ScriptRunner::Get().Step();
            Input::BeginFrame(1.0f / 60);
            ScriptRunner::Get().AfterRender();
        }
    }
};

TEST_F(ScriptRunnerTest, UnknownCommandIsRejectedWithFileAndLine) {
    std::string error;
    EXPECT_FALSE(ScriptRunner::Get().LoadText("# demo\nwait 2\n\nfly 3 4\n", "demo.script", error));
    // Comments and blank lines count, so the number matches what an editor shows.
    EXPECT_EQ(error, "demo.script:4: unknown command \"fly\"");
}

TEST_F(ScriptRunnerTest, BadLinesStopTheLoadWithFileAndLine) {
    struct Case {
        std::string text, error;
    } cases[] = {
        {"wait 1\nexpect-text Title \"Hello\n", "s.script:2: a quote is not closed"},
        {"log \"a\" \"b\n", "s.script:1: a quote is not closed"},
        // The line is not echoed whole.
        {"wait\n" + std::string(1 << 20, 'q') + " 1\n",
         "s.script:2: unknown command \"" + std::string(80, 'q') + "... (1048576 bytes)\""},
    };
    // The long word has 1 << 20 = 1048576 characters; the message shows the first 80 and the size,
    // which keeps the log readable. A refused script must also leave the runner inactive.
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(ScriptRunner::Get().LoadText(c.text, "s.script", error));
        EXPECT_EQ(error, c.error);
        EXPECT_FALSE(ScriptRunner::Get().active());
    }
    // A quote inside a comment, and a closed one, are fine.
    std::string error;
    EXPECT_TRUE(ScriptRunner::Get().LoadText("log \"a b\" # it's \"x\nwait # \"\n", "s.script", error)) << error;
}

TEST_F(ScriptRunnerTest, FailedExpectationStopsWithLineAndExitStatus) {
    LogCapture cap;
    GameObject::Create("Door").SetActive(false);
    std::string error;
    ASSERT_TRUE(ScriptRunner::Get().LoadText("wait 1\nexpect-active Door false\nexpect-active Door true\nquit\n", "s.script", error));
    Run();
    EXPECT_TRUE(ScriptRunner::Get().failed());
    EXPECT_EQ(ScriptRunner::Get().failure(), "s.script:3: \"Door\" is inactive");
    EXPECT_TRUE(Application::quitRequested());
    EXPECT_EQ(Application::exitCode(), 1);
    EXPECT_TRUE(cap.Contains("s.script:3:"));
}

TEST_F(ScriptRunnerTest, BadArgumentsAndMissingObjectsAreReported) {
    // Number parsers commonly accept "nan" and "inf", yet here they count as wrong usage. For
    // screen, both limits apply: 16384x16384 has sides within range but 268435456 pixels, four
    // times the limit.
    struct Case {
        const char* line;
        const char* reason;
    } cases[] = {
        {"tap 10", "usage: tap X Y"},
        {"tap-object Nowhere", "no active object \"Nowhere\""},
        {"drag 1 2 3 4 0", "FRAMES must be 1 or more"},
        {"expect-scene Welcome", "expected scene \"Welcome\", the active scene is \"\""},
        {"expect-text Nowhere hi", "no object \"Nowhere\""},
        {"key f13", "unknown key \"f13\""},
        {"tap nan nan", "usage: tap X Y"},
        {"tap inf 3", "usage: tap X Y"},
        {"wait-seconds nan", "usage: wait-seconds SECONDS"},
        {"accel 0 0 -inf", "usage: accel X Y Z"},
        {"drag 0 0 nan 1", "usage: drag X1 Y1 X2 Y2 [FRAMES]"},
        {"screen 640x1136junk", "usage: screen WxH"},
        {"screen -640x1136", "usage: screen WxH"},
        {"screen 100000x100000", "the screen 100000x100000 is outside 1x1 to 16384x16384 or has more than 67108864 pixels (contentLimits.imagePixels)"},
        {"screen 16384x16384", "the screen 16384x16384 is outside 1x1 to 16384x16384 or has more than 67108864 pixels (contentLimits.imagePixels)"},
        {"screen 0x5", "the screen 0x5 is outside 1x1 to 16384x16384 or has more than 67108864 pixels (contentLimits.imagePixels)"},
    };
    LogCapture cap;
    for (auto& c : cases) {
        std::string error;
        ASSERT_TRUE(ScriptRunner::Get().LoadText(c.line, "t", error)) << c.line;
        Run();
        EXPECT_EQ(ScriptRunner::Get().failure(), std::string("t:1: ") + c.reason) << c.line;
        // The failure has asked the application to quit; the request is cleared before the next
        // case.
        Application::ResetQuit();
    }
}

TEST_F(ScriptRunnerTest, TapPressesThenReleasesOnTheNextFrame) {
    // Set first so that the tap arrives as a touch.
    Input::SetTouchSupported(true);
    std::string error;
    ASSERT_TRUE(ScriptRunner::Get().LoadText("tap 100 200\n", "t", error));
    ScriptRunner::Get().Step();
    Input::BeginFrame(1.0f / 60);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{100, 200}));
    // The second Step releases the tap, giving Ended at the same frame's BeginFrame. One more
    // frame without a Step then clears the touch.
    ScriptRunner::Get().Step();
    Input::BeginFrame(1.0f / 60);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Input::BeginFrame(1.0f / 60);
    EXPECT_EQ(Input::touchCount(), 0);
}

}  // namespace
