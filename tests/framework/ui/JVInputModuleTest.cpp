#include "PointerSupport.h"

namespace ui_pointer_test {

class JVInputModuleTest : public PointerFixture {};

TEST_F(JVInputModuleTest, BanSilencesEveryTapUntilItIsLifted) {
    Record(UiElement("Button", {320, 800}));
    Record(SceneObject("Door", {0, 0}));  // the screen's centre

    module->SetBan(true);
    Tap({320, 800});
    Tap({320, 568});
    EXPECT_TRUE(log.empty());

    module->SetBan(false);
    Tap({320, 800});
    Tap({320, 568});
    EXPECT_EQ(log, (Log{"Button:down", "Button:up", "Button:click", "Door:down", "Door:up", "Door:click"}));
}

TEST_F(JVInputModuleTest, ATouchDeviceNeverHearsTheMouse) {
    Record(UiElement("Button", {320, 568}));
    MouseClick({320, 568});
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(module->GetCurPointerData(-1), nullptr);

    Input::SetTouchSupported(false);
    MouseClick({320, 568});
    EXPECT_EQ(log, (Log{"Button:down", "Button:up", "Button:click"}));
}

TEST_F(JVInputModuleTest, QuickTapsAreSingleClicksUnlessAnotherFingerKeepsTheRecords) {
    Recorder& button = Record(UiElement("Button", {320, 568}));
    // 0.2 seconds between the presses: inside the double-click time.
    Tap({320, 568});
    Frames(10);
    Tap({320, 568});
    EXPECT_EQ(button.clickCounts, (std::vector<int>{1, 1}));

    // A second finger resting on the screen keeps the first finger's record alive.
    button.clickCounts.clear();
    Frame();  // no finger down: the records go
    FingerDown({50, 50}, 1);
    Tap({320, 568});
    Frames(10);
    Tap({320, 568});
    FingerUp({50, 50}, 1);
    EXPECT_EQ(button.clickCounts, (std::vector<int>{1, 2}));

    // The mouse counts a double click.
    button.clickCounts.clear();
    Input::SetTouchSupported(false);
    MouseClick({320, 568});
    Frames(10);
    MouseClick({320, 568});
    EXPECT_EQ(button.clickCounts, (std::vector<int>{1, 2}));
}

TEST_F(JVInputModuleTest, PointerRecordsAreReadWithoutBeingMadeAndForgottenWhenNoFingerTouches) {
    FingerDown({100, 200}, 3);
    PointerEventData* finger = module->GetCurPointerData(3);
    ASSERT_NE(finger, nullptr);
    EXPECT_EQ(finger->position, (Vector2{100, 200}));
    EXPECT_EQ(module->GetCurPointerData(5), nullptr);
    EXPECT_EQ(module->PointerRecordCount(), 1);

    FingerUp({100, 200}, 3);
    // The finger left in this frame: its record stays to the end of it.
    EXPECT_NE(module->GetCurPointerData(3), nullptr);
    Frame();
    EXPECT_EQ(module->GetCurPointerData(3), nullptr);
    EXPECT_EQ(module->PointerRecordCount(), 0);
}

}  // namespace ui_pointer_test
