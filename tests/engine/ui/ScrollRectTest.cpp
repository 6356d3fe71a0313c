#include "engine/events/PointerFixture.h"
#include "engine/ui/ScrollRect.h"

namespace pointer_test {

// A vertical list: a 200 x 200 view at the screen centre, content 1000 high, its top at the
// view's top.
class ScrollRectTest : public PointerFixture {
protected:
    void MakeList(ScrollRect::MovementType movement) {
        GameObject& view = UiElement<DragRecorder>("View", {320, 568}, {200, 200});
        scroll = &view.AddComponent<ScrollRect>();
        GameObject& c = GameObject::Create("Content", &view.transform(), true);
        content = static_cast<RectTransform*>(&c.transform());
        content->SetAnchorMin({0, 1});
        content->SetAnchorMax({1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 1000});
        content->SetAnchoredPosition({0, 0});
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
        scroll->SetMovementType(movement);
        Frame();
    }
    float y() const { return content->anchoredPosition().y; }
    // Returns the content's position in the last frame before the finger lifts.
    float Drag(float from, float to, int steps) {
        FingerDown({320, from});
        for (int i = 1; i <= steps; ++i) FingerMove({320, from + (to - from) * i / steps});
        float before = y();
        FingerUp({320, to});
        return before;
    }
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
};

TEST_F(ScrollRectTest, InertiaCarriesTheContentOnAndSlowsDown) {
    MakeList(ScrollRect::MovementType::Elastic);
    // 120 px up in 0.1 s; the content follows from where the drag began, one step (20 px,
    // past the 10 px threshold) after the press.
    EXPECT_NEAR(Drag(500, 620, 6), 100, 1.0f);
    float atRelease = y();
    EXPECT_GT(scroll->velocity().y, 100.0f);
    Frame();
    float step1 = y() - atRelease;
    for (int i = 0; i < 10; ++i) Frame();
    float before = y();
    Frame();
    float step2 = y() - before;
    EXPECT_GT(step1, 0.0f);
    EXPECT_GT(step2, 0.0f);
    EXPECT_LT(step2, step1);  // decelerating
    for (int i = 0; i < 600; ++i) Frame();
    EXPECT_EQ(scroll->velocity().y, 0.0f);  // comes to rest

    // Without inertia the content stops where the finger left it.
    scroll->SetInertia(false);
    scroll->SetNormalizedPosition({0, 1});
    float start = y();
    float lastDragged = Drag(500, 560, 6);
    float released = y();
    EXPECT_NEAR(released, lastDragged, 0.01f);
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_NEAR(y(), released, 0.01f);
    EXPECT_NEAR(released - start, 50, 1.0f);  // 60 px less the first 10 px step
}

TEST_F(ScrollRectTest, ElasticPullPastTheEdgeStretchesLessAndSpringsBack) {
    MakeList(ScrollRect::MovementType::Elastic);
    // Pull the top of the content down by 100 px, past the view's top edge.
    FingerDown({320, 600});
    FingerMove({320, 550});
    FingerMove({320, 500});
    float stretched = y();
    EXPECT_LT(stretched, 0.0f);
    EXPECT_GT(stretched, -100.0f);  // the rubber band gives less than the finger moved
    FingerUp({320, 500});
    for (int i = 0; i < 120; ++i) Frame();
    EXPECT_NEAR(y(), 0.0f, 0.5f);

    // Clamped: the content never leaves the edge.
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    Drag(600, 500, 2);
    EXPECT_NEAR(y(), 0.0f, 0.01f);
}

TEST_F(ScrollRectTest, NormalizedPositionMapsTheHiddenLength) {
    MakeList(ScrollRect::MovementType::Elastic);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-4f);  // top shown
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(y(), 800.0f, 0.01f);  // 1000 - 200 hidden, scrolled all the way
    scroll->SetVerticalNormalizedPosition(0.25f);
    EXPECT_NEAR(y(), 600.0f, 0.01f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.25f, 1e-4f);
}

}  // namespace pointer_test
