#include "PointerSupport.h"
#include "engine/ui/Image.h"
#include "framework/ui/widgets/JVButtonScale.h"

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

// A ban set while a finger held a long-press button used to leave it pressed for good: scaled
// up and raising onLongPress every frame, even after the ban and another tap.
TEST_F(JVInputModuleTest, ABanReleasesWhatIsHeldWithoutAClick) {
    GameObject& go = UiElement("Hold", {320, 800});
    go.AddComponent<Image>();
    Record(go);
    auto& btn = go.AddComponent<Jova::JVButtonScale>();
    btn.SetIsLongPress(true);
    btn.SetEnabled(false);
    btn.SetEnabled(true);  // the long-press flag takes effect at the next enable
    int repeats = 0, clicks = 0;
    btn.onLongPress.AddListener([&] { ++repeats; });
    btn.onClick.AddListener([&] { ++clicks; });

    for (bool liftDuringBan : {true, false}) {
        SCOPED_TRACE(liftDuringBan ? "finger lifted during the ban" : "finger held through the ban");
        log.clear();
        repeats = 0;
        FingerDown({320, 800});
        Frames(3);
        EXPECT_TRUE(btn.isDown());
        EXPECT_GT(repeats, 0);

        module->SetBan(true);
        Frame();
        EXPECT_EQ(log, (Log{"Hold:down", "Hold:up"}));
        EXPECT_FALSE(btn.isDown());
        EXPECT_EQ(go.transform().localScale(), (Vector3{1, 1, 1}));
        const int atBan = repeats;
        if (liftDuringBan) FingerUp({320, 800});
        Frames(3);
        module->SetBan(false);
        if (!liftDuringBan) {
            Frames(3);  // the finger still down after the ban starts nothing
            FingerUp({320, 800});
        }
        Frames(3);
        EXPECT_EQ(repeats, atBan);
        EXPECT_EQ(log, (Log{"Hold:down", "Hold:up"}));
        EXPECT_EQ(module->PointerRecordCount(), 0);

        // The next tap is an ordinary one.
        Tap({320, 800});
        Frames(3);
        EXPECT_EQ(log, (Log{"Hold:down", "Hold:up", "Hold:down", "Hold:up", "Hold:click"}));
        EXPECT_FALSE(btn.isDown());
        EXPECT_EQ(repeats, atBan + 1);  // the tap's one held frame
    }
    EXPECT_EQ(clicks, 2);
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
