/*
 * Tests the dialog manager at two levels. The first fixture plugs in a host that only records
 * calls and gives out ids, so a test can compare the exact text sent to the platform and feed
 * answers back by id, directly or through the message queue. The second drives the desktop host's
 * own panel with taps and script commands, where an answer arrives a frame later. Both clear the
 * message queue before and after a test, because it is shared.
 */
#include "framework/ui/dialog/JVDialogManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/automation/ScriptRunner.h"
#include "engine/core/Log.h"
#include "engine/events/EventSystem.h"
#include "engine/object/World.h"
#include "engine/platform/Platform.h"
#include "engine/reflect/EngineTypes.h"
#include "engine/resource/Resources.h"
#include "engine/ui/Text.h"
#include "framework/ui/UiExtras.h"
#include "framework/ui/dialog/JVDesktopDialogHost.h"
#include "framework/ui/dialog/JVDialogPanel.h"
#include "framework/ui/dialog/JVNativeMessageQueue.h"
#include "framework/ui/input/JVInputModule.h"
#include "support/PointerInjection.h"

namespace {

using namespace engine;
using namespace Jova;

// Stands for the Java side: records the calls, gives out ids from 7 on.
class FakeHost : public IJVNativeDialogHost {
public:
    explicit FakeHost(std::vector<std::string>* calls) : m_Calls(calls) {}
    int ShowDialog(const std::string& t, const std::string& m) override { return note("show " + t + "|" + m); }
    int ShowDialogClose(const std::string& t, const std::string& m, const std::string& c) override {
        return note("close " + t + "|" + m + "|" + c);
    }
    int ShowDialogOK(const std::string& t, const std::string& m, const std::string& o, const std::string& c) override {
        return note("ok " + t + "|" + m + "|" + o + "|" + c);
    }
    // Writes to the list directly and not through note(), so a dismissal uses up no id.
    void DissmissDialog(int id) override { m_Calls->push_back("dismiss " + std::to_string(id)); }

private:
    // Returns the id before advancing it: the first dialog gets 7 and the next 8, whichever kind
    // each of them is.
    int note(std::string call) {
        m_Calls->push_back(std::move(call));
        return m_Next++;
    }
    std::vector<std::string>* m_Calls;
    int m_Next = 7;
};

class JVDialogManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::SetSystemLanguage("en");
        JVNativeMessageQueue::Clear();
        // The manager takes ownership of the host, which keeps writing into this fixture's calls.
        JVDialogManager::SP().SetHost(std::make_unique<FakeHost>(&calls));
    }
    void TearDown() override {
        JVNativeMessageQueue::Clear();
        World::Get().Clear();
    }
    // Every dialog given this callback appends to the same vector, so answers holds the results in
    // the order they arrived.
    JVNativeDialog::Callback Record() {
        return [this](bool b) { answers.push_back(b); };
    }
    std::vector<std::string> calls;
    std::vector<bool> answers;
};

TEST_F(JVDialogManagerTest, LivesOnAHiddenObjectThatSurvivesSceneLoads) {
    JVDialogManager& m = JVDialogManager::SP();
    EXPECT_EQ(&JVDialogManager::SP(), &m);
    EXPECT_EQ(m.gameObject().name(), "JVDialogManager");
    EXPECT_TRUE(m.gameObject().hidden());
    EXPECT_TRUE(m.gameObject().persistent());
}

TEST_F(JVDialogManagerTest, ADialogIsAnsweredOnceAndASecondAnswerIsLogged) {
    auto d = JVDialogManager::SP().ShowDialogOK("Title", "Msg", "Yes", "No", Record());
    EXPECT_EQ(calls, (std::vector<std::string>{"ok Title|Msg|Yes|No"}));
    // Fatal on a mismatch, because the rest of the test addresses the dialog by the literal id 7.
    ASSERT_EQ(d->ID, 7);
    EXPECT_TRUE(JVDialogManager::SP().IsOpen(7));

    JVDialogManager::SP().OnSubmit("7");
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_FALSE(JVDialogManager::SP().IsOpen(7));

    // Capturing starts after the valid answer, so the message found below can only come from the
    // repeated ones.
    LogCapture cap;
    JVDialogManager::SP().OnSubmit("7");
    JVDialogManager::SP().OnCancel("7");
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_TRUE(cap.Contains("undefined id:7"));

    // A text that is no id at all is no registered dialog either.
    JVDialogManager::SP().ShowDialog("T", "M", Record());
    // The open dialog here has id 8, so a lenient parse that stopped at the "x" would answer it.
    // The whole text has to be a number.
    JVDialogManager::SP().OnCancel("8x");
    EXPECT_TRUE(cap.Contains("undefined id:8x"));
    EXPECT_TRUE(JVDialogManager::SP().IsOpen(8));
}

TEST_F(JVDialogManagerTest, AnswersArriveAsMessagesToTheObjectInTheNextFrame) {
    JVDialogManager::SP().ShowDialogClose("T", "M", "Close", Record());  // id 7
    JVDialogManager::SP().ShowDialog("T2", "M2", Record());              // id 8
    EXPECT_EQ(calls[0], "close T|M|Close");
    EXPECT_EQ(calls[1], "show T2|M2");
    // From the platform's thread: nothing happens until the main thread delivers.
    JVNativeMessageQueue::Post("JVDialogManager", "OnCancel", "7");
    // Posted in the order 7, 8 with opposite answers, so the expected {false, true} checks both
    // the order of delivery and which method was called.
    JVNativeMessageQueue::Post("JVDialogManager", "OnSubmit", "8");
    EXPECT_TRUE(answers.empty());
    // This fixture has no Frame(), so the two calls play one by hand: starts first, then updates.
    World::Get().RunStarts();
    World::Get().RunUpdates();
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
    EXPECT_EQ(JVDialogManager::SP().OpenCount(), 0u);
}

TEST_F(JVDialogManagerTest, DismissingClosesOnTheNativeSideAndAnswersClosed) {
    auto d = JVDialogManager::SP().ShowDialogOK("T", "M", "OK", "Close", Record());
    // Destroying the handle of an open dialog has two effects: the host is told to dismiss id 7,
    // and the callback gets false, as if the player had closed it.
    d->Destroy();
    EXPECT_EQ(calls.back(), "dismiss 7");
    EXPECT_EQ(answers, std::vector<bool>{false});

    LogCapture cap;
    JVDialogManager::SP().DissmissDialog(7);  // after its answer
    EXPECT_TRUE(cap.Contains("undefined id:7"));
    EXPECT_EQ(answers, std::vector<bool>{false});

    // A dialog that was never shown is not dismissed anywhere.
    JVNativeDialog unshown("T", "M", "OK", "Close", Record());
    // Counting the calls catches a dismissal with any id, which comparing the last entry with one
    // expected text would not.
    const std::size_t before = calls.size();
    unshown.Destroy();
    EXPECT_EQ(calls.size(), before);
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(JVDialogManagerTest, TheRatingLabelsFollowTheDeviceLanguage) {
    struct Case {
        const char* lang;
        const char* dis;
        const char* ok;
        const char* cancel;
    };
    // "zh-tw" is the telling case: it gets the English labels, so a plain test for the prefix "zh"
    // would fail here.
    const Case cases[] = {
        {"zh-cn", "您喜欢这个游戏吗？请给这款游戏评分吧！", "立刻评价", "残忍拒绝"},
        {"zh", "您喜欢这个游戏吗？请给这款游戏评分吧！", "立刻评价", "残忍拒绝"},
        {"zh-tw", "Do you like this game？Please rate this game！", "OK", "Cancel"},
        {"en-us", "Do you like this game？Please rate this game！", "OK", "Cancel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lang);
        // The labels are set up when the manager is made. Without removing the old object, SP()
        // would return the manager of the previous case with its labels.
        DestroyImmediate(&JVDialogManager::SP().gameObject());
        Platform::SetSystemLanguage(c.lang);
        JVDialogManager& m = JVDialogManager::SP();
        EXPECT_EQ(m.DisLable, c.dis);
        EXPECT_EQ(m.OKLable, c.ok);
        EXPECT_EQ(m.CancelLable, c.cancel);
    }
}

// The game's own modal panel on a 640 x 1136 screen with the framework's input module.
class DesktopDialogTest : public lockwyn_test::PointerInjectionFixture {
protected:
    void SetUp() override {
        PointerInjectionFixture::SetUp();
        Resources::SetRoot(LOCKWYN_ASSETS_DIR);
        RegisterEngineTypes();
        InstallUiExtras();
        JVNativeMessageQueue::Clear();
        GameObject::Create("EventSystem").AddComponent<JVInputModule>();
        JVDialogManager::SP();  // made with the desktop host
        Frame();
    }
    void TearDown() override {
        // The runner is shared between tests, so a script or a failure left in it would carry over
        // to the next one.
        ScriptRunner::Get().Reset();
        PointerInjectionFixture::TearDown();
        JVNativeMessageQueue::Clear();
    }
    // Requires the manager to hold a desktop host, as SetUp arranges; with any other kind the cast
    // yields null.
    JVDesktopDialogHost& host() { return *dynamic_cast<JVDesktopDialogHost*>(JVDialogManager::SP().host()); }
    // Looks the part up in the newest panel on each call, so the result follows when that panel
    // closes. Null means that no dialog is open or that the path does not exist.
    GameObject* Part(const std::string& path) {
        JVDialogPanel* top = host().TopDialog();
        Transform* t = top ? top->transform().Find(path) : nullptr;
        return t ? &t->gameObject() : nullptr;
    }
    // The part must exist and carry a Text; tests check for an open dialog or run a frame first.
    std::string TextOf(const std::string& path) { return Part(path)->GetComponent<Text>()->text(); }
    Vector2 ScreenOf(GameObject& go) { return ScreenOfRectCentre(go); }
    // Loads the text, runs a single step and returns the failure message, or an empty string on
    // success. One step is enough for the one-command scripts used here.
    std::string RunScript(const std::string& text) {
        ScriptRunner& runner = ScriptRunner::Get();
        std::string error;
        EXPECT_TRUE(runner.LoadText(text, "test.script", error)) << error;
        runner.Step();
        return runner.failed() ? runner.failure() : "";
    }
    std::vector<bool> answers;
};

TEST_F(DesktopDialogTest, APressOnAButtonAnswersInTheNextFrameAndRemovesThePanel) {
    auto d = JVDialogManager::SP().ShowDialogOK("提示", "No video is ready.", "Retry", "Close",
                                                [this](bool b) { answers.push_back(b); });
    ASSERT_NE(d->ID, -1);
    Frame();
    ASSERT_NE(host().TopDialog(), nullptr);
    EXPECT_EQ(TextOf("Box/Title"), "提示");
    EXPECT_EQ(TextOf("Box/Msg"), "No video is ready.");
    EXPECT_EQ(TextOf("Box/Ok/Label"), "Retry");
    EXPECT_EQ(TextOf("Box/Close/Label"), "Close");

    // A tap beside the box is caught by the panel and answers nothing.
    Tap({20, 20});
    EXPECT_TRUE(answers.empty());
    // The tap only presses the button; the Frame() after it is the one that delivers the answer.
    Tap(ScreenOf(*Part("Box/Close")));
    Frame();
    EXPECT_EQ(answers, std::vector<bool>{false});
    // The host counts panels and the manager counts dialogs awaiting an answer, so both have to
    // drop to zero.
    EXPECT_EQ(host().OpenPanels(), 0);
    EXPECT_EQ(JVDialogManager::SP().OpenCount(), 0u);
}

TEST_F(DesktopDialogTest, TheScriptCommandAnswersTheNewestDialog) {
    auto record = [this](bool b) { answers.push_back(b); };
    JVDialogManager::SP().ShowDialogClose("A", "first", "Close", record);
    JVDialogManager::SP().ShowDialog("B", "second", record);
    Frame();
    // Part() finds inactive children as well, so the hidden button is checked by its active flag
    // and not by a null result.
    EXPECT_FALSE(Part("Box/Close")->activeSelf());  // the one-button alert shows OK only
    EXPECT_EQ(TextOf("Box/Ok/Label"), "OK");

    // "B" was shown last, so it takes this answer and leaves "A" as the newest dialog for the
    // commands below.
    EXPECT_EQ(RunScript("dialog ok\n"), "");
    EXPECT_TRUE(answers.empty());  // answered in the next frame, never inside the command
    Frame();
    EXPECT_EQ(answers, std::vector<bool>{true});

    // The close-only dialog has no OK to press.
    EXPECT_NE(RunScript("dialog ok\n").find("has no OK button"), std::string::npos);
    // The refused "ok" left "A" open, so it can still be cancelled, which adds the second answer,
    // false.
    EXPECT_EQ(RunScript("dialog cancel\n"), "");
    Frame();
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
    EXPECT_NE(RunScript("dialog cancel\n").find("no dialog is open"), std::string::npos);
}

}  // namespace
