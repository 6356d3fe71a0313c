/*
 * Follows a drag from its start to its end. The first group presses and moves a finger on a slot
 * inside a scroll list and checks when the list gives the gesture up to the drag manager. The
 * second skips that gesture, hands an entry straight to the manager and checks who is asked, and
 * in what order, at the release. Entries and drop targets write to one shared log, so comparing it
 * proves both the events and their sequence.
 */
#include "framework/ui/drag/DragFixture.h"
#include "engine/ui/ScrollRect.h"
#include "framework/ui/drag/ScrollRectDragComponent.h"

namespace drag_test {
namespace {

// A horizontal scroll list 400 x 120 at screen (320, 200) with one 100 x 100 slot that can be
// pulled out; entries go on a drag layer above it.
class PullOutTest : public DragFixture {
protected:
    void SetUp() override {
        DragFixture::SetUp();
        GameObject& view = UiElement("List", {320, 200}, {400, 120});
        list = &view.AddComponent<ScrollRect>();
        // With vertical scrolling off, an upward pull does not move the content and is free to
        // mean pulling the slot out.
        list->SetVertical(false);
        // Without inertia the content moves only with the finger, so its position can be compared
        // exactly between steps.
        list->SetInertia(false);
        GameObject& c = GameObject::Create("Content", &view.transform(), true);
        content = static_cast<RectTransform*>(&c.transform());
        // Three times as wide as the view, which leaves room to scroll.
        content->SetSizeDelta({1200, 120});
        list->SetContent(content);
        // A child of the content, so the slot scrolls along with the list until it is pulled out.
        GameObject& slot = UiElement("Slot", kSlot, {100, 100}, &c.transform());
        GameObject& layer = GameObject::Create("DragLayer", &canvas->transform(), true);
        source = &slot.AddComponent<TestSource>(&log, &layer.transform());
        slot.AddComponent<ScrollRectDragComponent>();
        Frame();
    }
    float contentX() const { return content->anchoredPosition().x; }

    static constexpr Vector2 kSlot{320, 200};
    ScrollRect* list = nullptr;
    RectTransform* content = nullptr;
    TestSource* source = nullptr;
};

TEST_F(PullOutTest, APullOf55PixelsUpStartsTheDragAndTheListLetsGo) {
    FingerDown(kSlot);
    FingerMove({kSlot.x + 12, kSlot.y});  // past the 10-px threshold: the drag begins here
    FingerMove({kSlot.x + 40, kSlot.y});
    const float scrolled = contentX();
    // Scrolling counts from where the drag began, not from the press: 40 - 12 = 28.
    EXPECT_NEAR(scrolled, 28, 0.01f);  // the list scrolls along
    // Only the height changes, and 54.9 stays just short of the limit.
    FingerMove({kSlot.x + 40, kSlot.y + 54.9f});
    EXPECT_FALSE(DragManager::SP().IsDragging());
    EXPECT_EQ(source->starts, 0);

    // Exactly 55 is enough, so the limit itself belongs to the pull.
    FingerMove({kSlot.x + 40, kSlot.y + 55});
    EXPECT_TRUE(DragManager::SP().IsDragging());
    EXPECT_EQ(source->starts, 1);
    EXPECT_FALSE(list->dragging());  // its drag was ended with the pointer's

    // From now on the finger moves the entry, not the list.
    FingerMove({kSlot.x + 150, kSlot.y + 300});
    // The finger went another 110 pixels sideways, yet the content stays where it was when the
    // list let go.
    EXPECT_NEAR(contentX(), scrolled, 0.01f);
    RecordingEntry* entry = source->lastEntry.Get();
    ASSERT_NE(entry, nullptr);
    EXPECT_NEAR(ScreenOf(entry->gameObject()).x, kSlot.x + 150, 0.01f);
    EXPECT_NEAR(ScreenOf(entry->gameObject()).y, kSlot.y + 300, 0.01f);
    FingerUp({kSlot.x + 150, kSlot.y + 300});
    // No drop target lies under the release point, so the entry is told that the drop failed.
    EXPECT_EQ(log, (Log{"entry:begin:key", "entry:drop:false"}));
    EXPECT_FALSE(DragManager::SP().IsDragging());
}

TEST_F(PullOutTest, ADiagonalPullWithLessVerticalTravelKeepsScrolling) {
    FingerDown(kSlot);
    // The first step of 20 sideways already passes the drag threshold, and the last ends 40 up,
    // below the 55 needed for a pull. The content can therefore follow for up to 200 - 20 = 180
    // pixels, and the check below asks for more than 150.
    for (int i = 1; i <= 10; ++i) FingerMove({kSlot.x - 20.0f * i, kSlot.y + 4.0f * i});  // 200 sideways, 40 up
    EXPECT_FALSE(DragManager::SP().IsDragging());
    EXPECT_EQ(source->starts, 0);
    EXPECT_LT(contentX(), -150.0f);
    FingerUp({kSlot.x - 200, kSlot.y + 40});
    EXPECT_TRUE(log.empty());
}

TEST_F(PullOutTest, ASourceThatRefusesLeavesTheManagerIdle) {
    source->refuse = true;
    FingerDown(kSlot);
    // 12 up begins the pointer's drag, and the 80 of the next move is well past the limit, so the
    // source is asked.
    FingerMove({kSlot.x, kSlot.y + 12});
    FingerMove({kSlot.x, kSlot.y + 80});
    // The attempt is counted even though the source refuses, which shows that it was asked exactly
    // once.
    EXPECT_EQ(source->starts, 1);
    EXPECT_FALSE(DragManager::SP().IsDragging());
    FingerUp({kSlot.x, kSlot.y + 80});
}

// Drops started straight on the manager, the finger already down at `from`.
class DropTest : public DragFixture {
protected:
    void SetUp() override {
        DragFixture::SetUp();
        GameObject& layer = GameObject::Create("DragLayer", &canvas->transform(), true);
        GameObject& holder = GameObject::Create("Source");
        source = &holder.AddComponent<TestSource>(&log, &layer.transform());
    }
    // Takes the last move and the release as separate points, so a test can tell which of them
    // placed the entry and which chose the target.
    void DragTo(Vector2 from, Vector2 over, Vector2 release) {
        FingerDown(from);
        DragManager::SP().StartDrag(source->StartDrag());
        FingerMove(over);
        FingerUp(release);
    }
    TestSource* source = nullptr;
};

TEST_F(DropTest, AnAcceptingTargetTakesTheDropBeforeTheEntryHearsOfIt) {
    GameObject& door = SceneObject("Door", {320, 868});
    door.AddComponent<RecordingDrop>(&log, true);
    // Moved over the door's left part, released on its centre: the entry is not moved there.
    DragTo({100, 100}, {300, 868}, {320, 868});
    EXPECT_EQ(log, (Log{"entry:begin:key", "Door:judge:key", "Door:drop", "entry:drop:true"}));
    RecordingEntry* entry = source->lastEntry.Get();
    ASSERT_NE(entry, nullptr);
    // The entry stays at x 300, where the last move put it, although the release at 320 decided
    // the target.
    EXPECT_NEAR(ScreenOf(entry->gameObject()).x, 300, 0.01f);
    EXPECT_FALSE(DragManager::SP().IsDragging());
}

TEST_F(DropTest, ADropThatCancelsTheDragLeavesTheEntryHearingOnlyTheCancel) {
    GameObject& door = SceneObject("Door", {320, 868});
    // The target cancels the drag from inside its own drop callback. The manager has to notice
    // this on return, otherwise "entry:drop:true" would follow the cancel.
    door.AddComponent<RecordingDrop>(&log, true).cancelOnDrop = true;
    DragTo({100, 100}, {320, 860}, {320, 868});
    EXPECT_EQ(log, (Log{"entry:begin:key", "Door:judge:key", "Door:drop", "entry:force"}));
    EXPECT_FALSE(DragManager::SP().IsDragging());
}

TEST_F(DropTest, OnlyTheSingleTopMostHitJudges) {
    struct Case {
        const char* what;
        float x;
        Log expected;
    };
    // Each case in its own column of the screen.
    GameObject& refusing = SceneObject("Refusing", {80, 868});
    refusing.AddComponent<RecordingDrop>(&log, false);
    SceneObject("Behind UI", {240, 868}).AddComponent<RecordingDrop>(&log, true);
    UiElement("Button", {240, 868}, {120, 120});
    SceneObject("Behind sprite", {400, 868}, 0).AddComponent<RecordingDrop>(&log, true);
    // Drawn at order 5 in front of the target at order 0. It has no drop handler of its own, yet
    // being the topmost hit it keeps the target behind it from being asked.
    SceneObject("Sprite", {400, 868}, 5);
    const Case cases[] = {
        {"over nothing", 560, {"entry:drop:false"}},
        {"a target that refuses", 80, {"Refusing:judge:key", "entry:drop:false"}},
        {"a UI element in front of a target", 240, {"entry:drop:false"}},
        {"a scene object in front of a target", 400, {"entry:drop:false"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DragTo({c.x, 200}, {c.x, 860}, {c.x, 868});
        // Relies on each drag logging the begin first; removing it leaves just what the release
        // caused.
        log.erase(log.begin());  // the entry's begin
        EXPECT_EQ(log, c.expected);
        EXPECT_FALSE(DragManager::SP().IsDragging());
        // The log is shared by all cases, so it must be empty before the next drag begins.
        log.clear();
    }
}

TEST_F(DropTest, ForceDestroyCancelsWithoutAskingAnyone) {
    DragManager::SP().ForceDestroy();  // idle: nothing happens
    EXPECT_TRUE(log.empty());

    GameObject& door = SceneObject("Door", {320, 868});
    door.AddComponent<RecordingDrop>(&log, true);
    FingerDown({100, 100});
    DragManager::SP().StartDrag(source->StartDrag());
    FingerMove({320, 868});
    // Cancelled while the finger is down over a target that would accept.
    DragManager::SP().ForceDestroy();
    EXPECT_FALSE(DragManager::SP().IsDragging());
    FingerUp({320, 868});
    // A fresh press and release on the door shows that no part of the cancelled drag is left
    // waiting for the next release.
    FingerDown({320, 868});
    FingerUp({320, 868});
    EXPECT_EQ(log, (Log{"entry:begin:key", "entry:force"}));
}

TEST_F(DropTest, WithAMouseOnlyTheReleaseOfTheLeftButtonEndsTheDrag) {
    // A desktop window without touch: the mouse is the pointer.
    Input::SetTouchSupported(false);
    GameObject& door = SceneObject("Door", {320, 868});
    door.AddComponent<RecordingDrop>(&log, true);
    // The second field is the button: 0 is the left one, 1 the right.
    Input::Push({InputEvent::Kind::MouseDown, 0, {100, 100}, {}});
    Frame();
    DragManager::SP().StartDrag(source->StartDrag());
    Input::Push({InputEvent::Kind::MouseMove, 0, {320, 868}, {}});
    Frame();
    Input::Push({InputEvent::Kind::MouseDown, 1, {320, 868}, {}});
    Input::Push({InputEvent::Kind::MouseUp, 1, {320, 868}, {}});
    // Two frames pass after the right click, so a late reaction to it would show as well.
    Frame();
    Frame();
    EXPECT_TRUE(DragManager::SP().IsDragging());  // the right button ends nothing
    Input::Push({InputEvent::Kind::MouseUp, 0, {320, 868}, {}});
    Frame();
    EXPECT_EQ(log, (Log{"entry:begin:key", "Door:judge:key", "Door:drop", "entry:drop:true"}));
    // The setting is static and would otherwise stay off after this test. A failed EXPECT does not
    // leave the function, so this line is still reached.
    Input::SetTouchSupported(true);
}

}  // namespace
}  // namespace drag_test
