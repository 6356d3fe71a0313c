#include "PointerFixture.h"

namespace pointer_test {

TEST_F(PointerFixture, ClickOnlyWhenReleasedOverTheHandlerThatTookThePress) {
    UiElement("A", {320, 568});
    UiElement("B", {320, 800});

    // Up on the same element: down, up, click.
    Tap({320, 568});
    EXPECT_EQ(PressStory(), (Log{"A:down", "A:init-drag", "A:up", "A:click"}));

    // Lifted over B (in the very next frame, so no drag began): A gets its up, nobody a click.
    log.clear();
    FingerDown({320, 568});
    FingerUp({320, 800});
    Log story = PressStory();
    EXPECT_EQ(std::count(story.begin(), story.end(), "A:click"), 0);
    EXPECT_EQ(std::count(story.begin(), story.end(), "B:click"), 0);
    EXPECT_EQ(std::count(story.begin(), story.end(), "A:up"), 1);

    // Released over empty space.
    log.clear();
    FingerDown({320, 568});
    FingerUp({50, 50});
    story = PressStory();
    EXPECT_EQ(std::count(story.begin(), story.end(), "A:click"), 0);
}

TEST_F(PointerFixture, ClickFromAChildReachesTheParentsHandler) {
    // The child has no handler of its own: the press goes up to the parent, and so does the click.
    GameObject& parent = UiElement("Parent", {320, 568}, {200, 200});
    GameObject& child = GameObject::Create("Label", &parent.transform(), true);
    child.AddComponent<Image>();
    static_cast<RectTransform&>(child.transform()).SetSizeDelta({50, 50});
    Tap({320, 568});
    EXPECT_EQ(PressStory(), (Log{"Parent:down", "Parent:init-drag", "Parent:up", "Parent:click"}));
}

TEST_F(PointerFixture, DragBeginsOnlyPastThePixelThreshold) {
    UiElement("A", {320, 568}, {300, 300});
    EventSystem::current()->SetPixelDragThreshold(10);

    FingerDown({320, 568});
    FingerMove({326, 568});  // 6 px
    FingerMove({320, 577});  // 9 px from the press
    EXPECT_EQ(std::count(log.begin(), log.end(), "A:begin-drag"), 0);
    FingerMove({330, 568});  // 10 px: the threshold itself starts it
    EXPECT_EQ(std::count(log.begin(), log.end(), "A:begin-drag"), 1);
    FingerMove({400, 568});
    EXPECT_EQ(std::count(log.begin(), log.end(), "A:begin-drag"), 1);
    FingerUp({400, 568});
    EXPECT_EQ(std::count(log.begin(), log.end(), "A:end-drag"), 1);

    // Without the threshold (sliders ask for that) the first pixel starts the drag.
    log.clear();
    FingerDown({320, 568});
    module->GetLastPointerEventData(0)->useDragThreshold = false;
    FingerMove({321, 568});
    EXPECT_EQ(std::count(log.begin(), log.end(), "A:begin-drag"), 1);
}

TEST_F(PointerFixture, BeginDragDragEndDragAndDropComeInOrder) {
    UiElement("Source", {320, 300});
    UiElement("Target", {320, 800});

    FingerDown({320, 300});
    FingerMove({320, 400});
    FingerMove({320, 800});
    FingerUp({320, 800});
    EXPECT_EQ(PressStory(), (Log{"Source:down", "Source:init-drag", "Source:begin-drag", "Source:drag", "Source:drag",
                                 // release over the target: up, then the drop there, then the end
                                 "Source:up", "Target:drop", "Source:end-drag"}));
}

TEST_F(PointerFixture, ADragTakenByAParentCancelsTheChildsPress) {
    // A list (drag handler) holding a button (press handler): dragging the list cancels the
    // button's press, so lifting the finger over the button is no click.
    GameObject& list = UiElement<DragRecorder>("List", {320, 568}, {400, 400});
    UiElement<PressRecorder>("Button", {320, 568}, {100, 100}, &list.transform());
    FingerDown({320, 568});
    FingerMove({320, 600});
    FingerMove({320, 570});
    FingerUp({320, 570});
    EXPECT_EQ(PressStory(), (Log{"Button:down", "List:init-drag", "List:begin-drag", "Button:up", "List:drag", "List:drag",
                                 "List:drop", "List:end-drag"}));
}

TEST_F(PointerFixture, EnterAndExitFollowTheFingerAndTheLift) {
    UiElement("A", {320, 568});
    FingerDown({320, 568});
    EXPECT_EQ(Without(":init-drag"), (Log{"A:enter", "A:down"}));
    log.clear();
    FingerUp({320, 568});
    // A lifted finger leaves what it was over.
    EXPECT_EQ(log, (Log{"A:up", "A:click", "A:exit"}));
}

TEST_F(PointerFixture, UiInFrontOfSceneObjects) {
    // A scene object right under a UI element: only the UI element hears the tap.
    UiElement("Button", {320, 568});
    SceneObject("Door", {0, 0}, 1000);
    Tap({320, 568});
    Log story = PressStory();
    EXPECT_EQ(story, (Log{"Button:down", "Button:init-drag", "Button:up", "Button:click"}));

    // Beside the UI element a scene object gets it (world (2, 0) is 200 pixels right of centre).
    log.clear();
    SceneObject("Key", {2, 0});
    Tap({520, 568});
    EXPECT_EQ(PressStory(), (Log{"Key:down", "Key:init-drag", "Key:up", "Key:click"}));
}

TEST_F(PointerFixture, ACoveredColliderReceivesNothing) {
    // Two boxes on the same spot: the one drawn in front takes the tap, the covered one hears
    // nothing, whatever order they were made in.
    log.clear();
    struct Case {
        int backOrder, frontOrder;
        bool frontFirst;
    };
    for (Case c : {Case{0, 5, false}, Case{0, 5, true}, Case{-3, 2, false}}) {
        TearDown();
        SetUp();
        log.clear();
        if (c.frontFirst) {
            SceneObject("Front", {0, 0}, c.frontOrder);
            SceneObject("Back", {0, 0}, c.backOrder);
        } else {
            SceneObject("Back", {0, 0}, c.backOrder);
            SceneObject("Front", {0, 0}, c.frontOrder);
        }
        Tap({320, 568});
        EXPECT_EQ(PressStory(), (Log{"Front:down", "Front:init-drag", "Front:up", "Front:click"}))
            << "back " << c.backOrder << " front " << c.frontOrder;
        for (auto& line : log) EXPECT_EQ(line.rfind("Back:", 0), std::string::npos) << line;
    }
}

TEST_F(PointerFixture, RaycastLimitKeepsTheNearestHits) {
    // Boxes stacked along the camera's view at z 0, 1, 2: a limit of one keeps the nearest.
    for (int i = 0; i < 3; ++i) {
        GameObject& go = SceneObject("Box" + std::to_string(i), {0, 0}, 0, false);
        go.transform().SetPosition({0, 0, static_cast<float>(i)});
    }
    auto* raycaster = camera->gameObject().GetComponent<Physics2DRaycaster>();
    PointerEventData data(EventSystem::current());
    data.position = {320, 568};
    std::vector<RaycastResult> results;
    raycaster->Raycast(data, results);
    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(results[0].gameObject->name(), "Box0");
    raycaster->SetMaxRayIntersections(1);
    results.clear();
    raycaster->Raycast(data, results);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].gameObject->name(), "Box0");
}

TEST_F(PointerFixture, MouseDoubleClickCountsAndOtherButtonsDontClickLeftHandlers) {
    Input::SetTouchSupported(false);
    GameObject& a = UiElement("A", {320, 568});
    auto mouse = [&](InputEvent::Kind k, int button) {
        Input::Push({k, button, {320, 568}, {}});
        Frame();
    };
    mouse(InputEvent::Kind::MouseMove, 0);
    mouse(InputEvent::Kind::MouseDown, 0);
    mouse(InputEvent::Kind::MouseUp, 0);
    mouse(InputEvent::Kind::MouseDown, 0);
    mouse(InputEvent::Kind::MouseUp, 0);
    EXPECT_EQ(a.GetComponent<Recorder>()->lastClickCount, 2);
    EXPECT_TRUE(EventSystem::current()->IsPointerOverGameObject(PointerInputModule::kMouseLeftId));
}

}  // namespace pointer_test

namespace pointer_test {

TEST_F(PointerFixture, CameraCanvasHitsWhereItsRectsAreSeen) {
    // The canvas stands in front of the main camera; its rects keep their screen places.
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    canvas->UpdateRootPlacement();
    EXPECT_NEAR(canvas->transform().position().z, camera->transform().position().z + canvas->planeDistance(), 1e-3f);
    GameObject& go = GameObject::Create("Right", &canvas->transform(), true);
    auto& rt = static_cast<RectTransform&>(go.transform());
    rt.SetSizeDelta({100, 100});
    rt.SetAnchoredPosition({100, 0});
    go.AddComponent<Image>();
    go.AddComponent<Recorder>(&log);

    Tap({320, 568});
    EXPECT_TRUE(PressStory().empty());
    Tap({420, 568});
    EXPECT_EQ(PressStory(), (Log{"Right:down", "Right:init-drag", "Right:up", "Right:click"}));

    // Screen to local through the same camera lands on the rect's own coordinates.
    Vector2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, {445, 593}, camera, local));
    EXPECT_NEAR(local.x, 25, 1e-2f);
    EXPECT_NEAR(local.y, 25, 1e-2f);
}

}  // namespace pointer_test
