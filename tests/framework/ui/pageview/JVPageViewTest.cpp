#include "framework/ui/pageview/JVPageView.h"

#include "engine/events/PointerFixture.h"
#include "framework/ui/pageview/JVPageIndicator.h"

namespace pointer_test {
namespace {

using Jova::JVPageIndicator;
using Jova::JVPageView;

// A horizontal page view 300 x 200 at the screen centre with `pages` pages of its size side by
// side; its rect has fixed anchors, so its size delta is its size.
class JVPageViewTest : public PointerFixture {
protected:
    void MakeView(int pages) {
        GameObject& go = GameObject::Create("Pages", &canvas->transform(), true);
        auto& rt = static_cast<RectTransform&>(go.transform());
        rt.SetSizeDelta({kWidth, 200});
        rt.SetPosition({320, 568, 0});
        go.AddComponent<Image>();
        view = &go.AddComponent<JVPageView>();
        view->SetVertical(false);
        GameObject& c = GameObject::Create("Content", &go.transform(), true);
        content = static_cast<RectTransform*>(&c.transform());
        content->SetAnchorMin({0, 0.5f});
        content->SetAnchorMax({0, 0.5f});
        content->SetSizeDelta({kWidth * pages, 200});
        for (int i = 0; i < pages; ++i) {
            GameObject& p = GameObject::Create("Page" + std::to_string(i), &c.transform(), true);
            auto& prt = static_cast<RectTransform&>(p.transform());
            prt.SetAnchorMin({0, 0.5f});
            prt.SetAnchorMax({0, 0.5f});
            prt.SetPivot({0, 0.5f});
            prt.SetSizeDelta({kWidth, 200});
            prt.SetAnchoredPosition({kWidth * i, 0});
        }
        view->SetContent(content);
        view->onPageChange.AddListener([this] { ++pageChanges; });
        view->onScrollOver.AddListener([this] { ++scrollOvers; });
        Frame();  // the first post-layout rebuild initialises it on page 0
    }
    float x() const { return content->anchoredPosition().x; }
    // A horizontal drag through `dx` pixels in `steps` frames (one step per frame) from the centre.
    void Swipe(float dx, int steps) {
        FingerDown({320, 568});
        for (int i = 1; i <= steps; ++i) FingerMove({320 + dx * i / steps, 568});
        FingerUp({320 + dx, 568});
    }
    void Settle() {
        for (int i = 0; i < 200; ++i) Frame();
    }

    static constexpr float kWidth = 300;
    JVPageView* view = nullptr;
    RectTransform* content = nullptr;
    int pageChanges = 0;
    int scrollOvers = 0;
};

TEST_F(JVPageViewTest, AFlickMovesOnePageOnlyWhereThereIsOne) {
    MakeView(3);
    ASSERT_EQ(view->totalPage(), 2);
    ASSERT_EQ(view->currentPage(), 0);

    // 60 px to the left within 0.1 s: the next page.
    Swipe(-60, 5);
    EXPECT_EQ(view->currentPage(), 1);
    Settle();
    EXPECT_FLOAT_EQ(x(), -kWidth);
    EXPECT_EQ(scrollOvers, 1);

    // Back to page 0, then the same flick to the right: no page before it, it eases back.
    view->GotoPage(0, false);
    Swipe(60, 5);
    EXPECT_EQ(view->currentPage(), 0);
    EXPECT_GT(x(), 1.0f);  // dragged past the first page's edge
    Settle();
    EXPECT_FLOAT_EQ(x(), 0.0f);

    // On the last page a flick towards a next page changes nothing.
    view->GotoPage(2, false);
    const int changes = pageChanges;
    Swipe(-60, 5);
    EXPECT_EQ(view->currentPage(), 2);
    EXPECT_EQ(pageChanges, changes);
    Settle();
    EXPECT_FLOAT_EQ(x(), -2 * kWidth);
}

TEST_F(JVPageViewTest, ASlowDragTurnsThePageOnlyPastHalfTheView) {
    MakeView(3);
    struct Case {
        float fraction;
        int page;
    };
    // 40 frames: far slower than a flick. The content follows from the 10-px drag threshold on.
    for (Case c : {Case{0.4f, 0}, Case{0.6f, 1}}) {
        SCOPED_TRACE(c.fraction);
        view->GotoPage(0, false);
        Swipe(-kWidth * c.fraction, 40);
        EXPECT_EQ(view->currentPage(), c.page);
        Settle();
        EXPECT_FLOAT_EQ(x(), -kWidth * c.page);
    }
}

TEST_F(JVPageViewTest, LosingFocusMidDragEndsTheDragWhereItWas) {
    MakeView(3);
    FingerDown({320, 568});
    for (int i = 1; i <= 40; ++i) FingerMove({320 - kWidth * 0.6f * i / 40, 568});
    Application::NotifyFocus(false);
    EXPECT_EQ(view->currentPage(), 1);
    Application::NotifyFocus(true);
    FingerUp({320 - kWidth * 0.6f, 568});  // the drag is over already: nothing more
    Settle();
    EXPECT_EQ(view->currentPage(), 1);
    EXPECT_EQ(pageChanges, 1);
    EXPECT_FLOAT_EQ(x(), -kWidth);
}

TEST_F(JVPageViewTest, GotoPageJumpsOrEasesAndRaisesItsEvents) {
    MakeView(3);
    view->GotoPage(2, false);
    EXPECT_FLOAT_EQ(x(), -2 * kWidth);
    EXPECT_EQ(pageChanges, 1);
    Settle();
    EXPECT_EQ(scrollOvers, 0);  // a jump never eases, so it never settles

    view->GotoPage(0, true);
    EXPECT_EQ(pageChanges, 2);
    Frame();
    EXPECT_NEAR(x(), -2 * kWidth * 0.8f, 0.01f);  // a fifth of the way per frame
    EXPECT_EQ(scrollOvers, 0);
    Settle();
    EXPECT_EQ(scrollOvers, 1);
    EXPECT_FLOAT_EQ(x(), 0.0f);

    view->GotoPage(0, true);  // the current page: nothing
    Settle();
    EXPECT_EQ(pageChanges, 2);
    EXPECT_EQ(scrollOvers, 1);
}

TEST_F(JVPageViewTest, WheelScrollingIsIgnored) {
    MakeView(3);
    Input::Push({InputEvent::Kind::MouseMove, 0, {320, 568}, {}});
    Input::Push({InputEvent::Kind::Scroll, 0, {320, 568}, {-40, 0, 0}});
    Input::SetTouchSupported(false);
    Frame();
    Settle();
    Input::SetTouchSupported(true);
    EXPECT_FLOAT_EQ(x(), 0.0f);
    EXPECT_EQ(view->currentPage(), 0);
}

class JVPageIndicatorTest : public JVPageViewTest {
protected:
    void SetUp() override {
        JVPageViewTest::SetUp();
        // A dot 20 x 10 pixels at 100 pixels per unit.
        dot = Sprite::Create(Texture::Create(20, 10, "dot"));
        selected = Sprite::Create(Texture::Create(20, 10, "selected"));
    }
    JVPageIndicator& MakeIndicator() {
        GameObject& go = GameObject::Create("Indicator", &canvas->transform(), true);
        static_cast<RectTransform&>(go.transform()).SetPosition({320, 300, 0});
        auto& ind = go.AddComponent<JVPageIndicator>();
        ind.defaultState = dot;
        ind.selectedState = selected;
        ind.space = 10;
        return ind;
    }
    std::vector<float> DotXs(JVPageIndicator& ind) const {
        std::vector<float> xs;
        for (int i = 0; i < ind.transform().childCount(); ++i)
            xs.push_back(static_cast<RectTransform*>(ind.transform().GetChild(i))->anchoredPosition().x);
        return xs;
    }
    const Sprite* DotSprite(JVPageIndicator& ind, int i) const {
        return ind.transform().GetChild(i)->gameObject().GetComponent<Image>()->sprite().get();
    }
    Vector2 DotScreen(JVPageIndicator& ind, int i) const {
        Vector3 p = ind.transform().GetChild(i)->position();
        return {p.x, p.y};  // overlay canvas: world units are pixels
    }
    std::shared_ptr<Sprite> dot, selected;
};

TEST_F(JVPageIndicatorTest, DotsSitCentredInARowAndASecondInitReplacesThem) {
    MakeView(4);
    JVPageIndicator& ind = MakeIndicator();
    view->SetPageIndicator(&ind);
    view->Init(1);
    EXPECT_FLOAT_EQ(ind.pageItemWidth(), 20);
    EXPECT_FLOAT_EQ(ind.pageItemHeight(), 10);
    EXPECT_EQ(DotXs(ind), (std::vector<float>{-45, -15, 15, 45}));
    EXPECT_EQ(ind.transform().GetChild(0)->gameObject().name(), "PageItem");
    EXPECT_EQ(DotSprite(ind, 1), selected.get());
    EXPECT_EQ(DotSprite(ind, 0), dot.get());

    // Init again after a page was removed: one row of three dots, the old row gone.
    Transform* last = content->GetChild(3);
    last->SetParent(nullptr, false);
    Destroy(&last->gameObject());
    view->Init(0);
    EXPECT_EQ(DotXs(ind), (std::vector<float>{-30, 0, 30}));
    Frame();
    EXPECT_EQ(ind.transform().childCount(), 3);
    EXPECT_EQ(DotSprite(ind, 0), selected.get());
    EXPECT_EQ(DotSprite(ind, 1), dot.get());
}

TEST_F(JVPageIndicatorTest, TappingADotShowsItsPageButNotWithTwoFingersDown) {
    MakeView(3);
    JVPageIndicator& ind = MakeIndicator();
    view->SetPageIndicator(&ind);
    view->Init(0);
    Frame();

    Tap(DotScreen(ind, 2));
    EXPECT_EQ(view->currentPage(), 2);
    EXPECT_EQ(DotSprite(ind, 2), selected.get());
    EXPECT_EQ(DotSprite(ind, 0), dot.get());

    // A second finger resting elsewhere: the tap on a dot does nothing.
    FingerDown({50, 50}, 1);
    FingerDown(DotScreen(ind, 0), 0);
    FingerUp(DotScreen(ind, 0), 0);
    EXPECT_EQ(view->currentPage(), 2);
    FingerUp({50, 50}, 1);
}

TEST_F(JVPageIndicatorTest, WithoutSpritesThereAreNoDots) {
    MakeView(3);
    JVPageIndicator& ind = MakeIndicator();
    ind.selectedState = nullptr;
    view->SetPageIndicator(&ind);
    view->Init(0);
    EXPECT_EQ(ind.transform().childCount(), 0);
}

}  // namespace
}  // namespace pointer_test
