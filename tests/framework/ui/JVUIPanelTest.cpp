/*
 * Follows UI panels through their whole life: loaded, shown, hidden, destroyed, linked from a
 * scene or refused. Most tests register a TestCtrl under an id with a template path and drive it
 * by posting JVUIEvent messages whose first argument is that id. The controller loads its view
 * when first needed, and its callbacks land in the shared log as "id:event", so the order of
 * entries is checked along with the state. Destroyed objects go at the end of a frame, which is
 * why EndFrame comes before checks that they are gone.
 */
#include <algorithm>
#include <memory>

#include "UiTestSupport.h"
#include "engine/core/Log.h"
#include "engine/scene/TemplateInstantiate.h"
#include "engine/tween/Tween.h"
#include "framework/ui/JVUIScaleIn.h"
#include "framework/ui/widgets/JVButtonScale.h"

namespace ui_test {

class JVUIPanelTest : public UiFixture {};

TEST_F(JVUIPanelTest, FirstShowLoadsPlacesAndShowsThenAnotherShowOnlyRunsShowedAgain) {
    TestCtrl& ctrl = Register(1, "UI/PanelA");
    // This one event does everything a first show needs: it loads the template, puts the view
    // under the canvas, and raises created before showed.
    Post(JVUIEvent::UIShow, {1});
    EXPECT_EQ(log, (Log{"1:created", "1:showed"}));
    ASSERT_TRUE(ctrl.IsUILoaded());
    TestView* view = ctrl.View();
    EXPECT_EQ(view->transform().parent(), &uiCanvas->transform());
    EXPECT_EQ(uiCanvas->Views(), (std::vector<JVUIBaseView*>{view}));
    EXPECT_TRUE(view->gameObject().activeInHierarchy());
    EXPECT_EQ(view->UIID(), 1);
    EXPECT_TRUE(ctrl.IsShow());

    log.clear();
    // The panel is already visible, yet showed runs again; a controller's showed code therefore
    // has to bear being repeated without a hide in between.
    Post(JVUIEvent::UIShow, {1});
    EXPECT_EQ(log, (Log{"1:showed"}));
    EXPECT_EQ(ctrl.View(), view);
    EXPECT_EQ(uiCanvas->transform().childCount(), 1);
}

TEST_F(JVUIPanelTest, HideThenShowReusesTheSameView) {
    TestCtrl& ctrl = Register(1, "UI/PanelA");
    Post(JVUIEvent::UIShow, {1});
    TestView* view = ctrl.View();
    log.clear();

    // Two hides are posted in this test but one "1:hided" is expected, because the second finds
    // the panel hidden already.
    Post(JVUIEvent::UIHide, {1});
    EXPECT_FALSE(view->gameObject().activeSelf());
    EXPECT_FALSE(ctrl.IsShow());
    // A hidden panel asked to hide again does nothing.
    Post(JVUIEvent::UIHide, {1});
    Post(JVUIEvent::UIShow, {1});
    EXPECT_EQ(log, (Log{"1:hided", "1:showed"}));
    EXPECT_EQ(ctrl.View(), view);
    EXPECT_TRUE(view->gameObject().activeSelf());
}

TEST_F(JVUIPanelTest, CloseButtonOfTheTemplateHidesThePanel) {
    TestCtrl& ctrl = Register(1, "UI/PanelA");
    Post(JVUIEvent::UIShow, {1});
    // Relies on the close button being the first child of the PanelA template; reordering that
    // template breaks the lookup.
    auto* close = ctrl.View()->gameObject().transform().GetChild(0)->gameObject().GetComponent<JVButtonScale>();
    ASSERT_NE(close, nullptr);
    close->onClick.Invoke();  // its data-set call sends "CloseView" to the panel's root
    EXPECT_FALSE(ctrl.IsShow());
    EXPECT_FALSE(ctrl.View()->gameObject().activeSelf());
}

TEST_F(JVUIPanelTest, DestroyThenShowLoadsAFreshViewAndTheOldUserDataIsGone) {
    TestCtrl& ctrl = Register(1, "UI/PanelA");
    // The number is sent before the show, so that the second show can prove it was dropped with
    // the first view and not handed over again.
    Post(JVUIEvent::UIUserData, {1, 42});
    Post(JVUIEvent::UIShow, {1});
    // A weak reference can be asked after the view is gone, where a plain pointer would dangle.
    engine::WeakRef<TestView> first(ctrl.View());
    EXPECT_EQ(ctrl.userDataAtShow.AsInt(), 42);

    Post(JVUIEvent::UIDestory, {1});
    EXPECT_FALSE(ctrl.IsUILoaded());
    EXPECT_FALSE(ctrl.IsShow());
    EXPECT_TRUE(ctrl.UserData().IsNull());
    EXPECT_TRUE(uiCanvas->Views().empty());
    // Destroying what is not loaded does nothing.
    Post(JVUIEvent::UIDestory, {1});
    // The controller forgets its view at once, but the object itself is checked after the frame
    // has ended.
    EndFrame();
    EXPECT_EQ(first.Get(), nullptr);

    Post(JVUIEvent::UIShow, {1});
    EXPECT_EQ(log, (Log{"1:created", "1:showed", "1:destoryed", "1:created", "1:showed"}));
    EXPECT_TRUE(ctrl.userDataAtShow.IsNull());
    EXPECT_NE(ctrl.View(), nullptr);
}

TEST_F(JVUIPanelTest, UserDataSentBeforeTheFirstShowReachesShowed) {
    TestCtrl& ctrl = Register(1, "UI/PanelA");
    // An object of any type travels as a shared pointer and comes back through AsData with its
    // type named.
    auto data = std::make_shared<std::string>("hint 3");
    Post(JVUIEvent::UIUserData, {1, data});
    EXPECT_FALSE(ctrl.IsUILoaded());  // stored while nothing is loaded
    Post(JVUIEvent::UIShow, {1});
    // Stops the test on a null result, since the next line dereferences it.
    ASSERT_NE(ctrl.userDataAtShow.AsData<std::string>(), nullptr);
    EXPECT_EQ(*ctrl.userDataAtShow.AsData<std::string>(), "hint 3");
}

TEST_F(JVUIPanelTest, DestroyAllDestroysEveryViewAndKeepsEveryController) {
    TestCtrl& a = Register(1, "UI/PanelA");
    TestCtrl& b = Register(2, "UI/PanelB");
    Register(3, "UI/PanelB");  // never shown
    Post(JVUIEvent::UIShow, {1});
    // The three controllers are in different states: 1 is shown, 2 is loaded but not shown, 3 has
    // no view. DestroyAll logs an entry for 1 and 2 and none for 3, while the manager still counts
    // 3 controllers.
    Post(JVUIEvent::UICreate, {2});
    log.clear();

    Post(JVUIEvent::UIDestoryAll);
    EXPECT_EQ(log, (Log{"1:destoryed", "2:destoryed"}));
    EXPECT_FALSE(a.IsUILoaded());
    EXPECT_FALSE(b.IsUILoaded());
    EXPECT_EQ(JVUIMananger::SP().CtrlCount(), 3u);
    EndFrame();
    EXPECT_EQ(uiCanvas->transform().childCount(), 0);

    log.clear();
    // The kept controller loads again from scratch, which is why created comes before showed once
    // more.
    Post(JVUIEvent::UIShow, {2});
    EXPECT_EQ(log, (Log{"2:created", "2:showed"}));
}

TEST_F(JVUIPanelTest, HigherOrderDrawsOnTopWhateverTheShowOrder) {
    struct Case {
        std::vector<int> showOrder;
    };
    for (const Case& c : {Case{{1, 2, 3}}, Case{{3, 2, 1}}, Case{{2, 3, 1}}}) {
        // Orders 0, 10 and 5 go to ids 1, 2 and 3, so sorting by id would give a wrong result too.
        TestCtrl& low = Register(1, "UI/PanelB", 0);
        TestCtrl& high = Register(2, "UI/PanelB", 10);
        TestCtrl& mid = Register(3, "UI/PanelB", 5);
        // Each view is inserted by its order value. With {3, 2, 1}, order 5 comes first, 10 goes
        // after it, and 0 is put in front of both, which gives low, mid, high at indexes 0, 1, 2.
        for (int id : c.showOrder) Post(JVUIEvent::UIShow, {id});
        EXPECT_EQ(low.View()->transform().GetSiblingIndex(), 0);
        EXPECT_EQ(mid.View()->transform().GetSiblingIndex(), 1);
        EXPECT_EQ(high.View()->transform().GetSiblingIndex(), 2);
        EXPECT_EQ(uiCanvas->Views(), (std::vector<JVUIBaseView*>{low.View(), mid.View(), high.View()}));
        // An id holds one controller, so the ids have to be freed before the next case registers
        // them again. The frame end then clears the old views from the canvas.
        JVUIMananger::SP().RemoveAllUICtrl();
        EndFrame();
    }
}

TEST_F(JVUIPanelTest, CreateLoadsAtTheSceneRootAndTheFirstShowPlacesIt) {
    TestCtrl& ctrl = Register(1, "UI/PanelA");
    // Creating is a preload: the view exists and created has run, but it has no parent and does
    // not count as shown until a show places it.
    Post(JVUIEvent::UICreate, {1});
    EXPECT_EQ(log, (Log{"1:created"}));
    ASSERT_TRUE(ctrl.IsUILoaded());
    EXPECT_EQ(ctrl.View()->transform().parent(), nullptr);
    EXPECT_FALSE(ctrl.IsShow());
    // Creating again loads nothing more.
    Post(JVUIEvent::UICreate, {1});
    EXPECT_EQ(log.size(), 1u);

    Post(JVUIEvent::UIShow, {1});
    EXPECT_EQ(ctrl.View()->transform().parent(), &uiCanvas->transform());
    EXPECT_EQ(log, (Log{"1:created", "1:showed"}));
}

TEST_F(JVUIPanelTest, AViewDestroyedByOtherMeansTakesItsControllerBackToNotLoaded) {
    TestCtrl& ctrl = Register(1, "UI/PanelA");
    Post(JVUIEvent::UIUserData, {1, 5});
    Post(JVUIEvent::UIShow, {1});
    // Goes around the manager and destroys the object directly. The controller has to end up as
    // after a UIDestory event, with no view, no user data and its destroyed callback run.
    engine::Destroy(&ctrl.View()->gameObject());
    EndFrame();
    EXPECT_FALSE(ctrl.IsUILoaded());
    EXPECT_FALSE(ctrl.IsShow());
    EXPECT_TRUE(ctrl.UserData().IsNull());
    EXPECT_TRUE(uiCanvas->Views().empty());
    EXPECT_EQ(log.back(), "1:destoryed");

    Post(JVUIEvent::UIShow, {1});
    EXPECT_TRUE(ctrl.IsUILoaded());
}

TEST_F(JVUIPanelTest, BadTemplatesLeaveThePanelNotLoadedAndNotShown) {
    struct Case {
        const char* url;
        const char* message;
    };
    for (const Case& c : {Case{"UI/Missing", "UI 1: no object template \"UI/Missing\""},
                          Case{"UI/NoView", "UI 1: the root of the object template \"UI/NoView\" has no view"}}) {
        // A new capture per case, so a message from the previous case cannot satisfy the check.
        engine::LogCapture cap;
        TestCtrl& ctrl = Register(1, c.url);
        Post(JVUIEvent::UIShow, {1});
        EXPECT_TRUE(cap.Contains(c.message)) << c.url;
        EXPECT_FALSE(ctrl.IsUILoaded()) << c.url;
        EXPECT_FALSE(ctrl.IsShow()) << c.url;
        EXPECT_TRUE(log.empty()) << c.url;
        // Id 1 must be free again for the next case, even though no view was loaded under it.
        JVUIMananger::SP().RemoveUICtrl(1);
        EndFrame();
    }
    // Nothing half-built is left behind: the canvas is the scene's only root.
    EXPECT_EQ(engine::World::Get().ActiveScene().rootCount(), 1);
}

TEST_F(JVUIPanelTest, UnknownIdsAreIgnoredAndAnIdHoldsOneController) {
    // Neither event may create a controller on the fly; the lookup still returns null afterwards.
    Post(JVUIEvent::UIShow, {99});
    Post(JVUIEvent::UIUserData, {99, 1});
    EXPECT_EQ(JVUIMananger::SP().GetUICtrl(99), nullptr);

    Register(1, "UI/PanelA");
    engine::LogCapture cap;
    // The rival has a different path, so the stored Url tells which controller stayed. It is moved
    // into the call and must not be used after that.
    auto second = std::make_unique<TestCtrl>(JVUIVo::Create(1, "UI/PanelB", 0, false), &log);
    EXPECT_FALSE(JVUIMananger::SP().RegisterUICtrl(1, std::move(second)));
    EXPECT_TRUE(cap.Contains("UI 1 already has a controller"));
    EXPECT_EQ(JVUIMananger::SP().GetUICtrl<TestCtrl>(1)->UIVo().Url, "UI/PanelA");

    // Removing a controller destroys its view.
    Post(JVUIEvent::UIShow, {1});
    JVUIMananger::SP().RemoveUICtrl(1);
    EXPECT_EQ(log.back(), "1:destoryed");
    EXPECT_EQ(JVUIMananger::SP().GetUICtrl(1), nullptr);
}

TEST_F(JVUIPanelTest, LinkAdoptsASceneBuiltViewAsShownWithoutShowedOrCanvas) {
    // The controller has to be registered before the panel is instantiated, because the link to id
    // 7 is made during instantiation. Its own path is never loaded.
    TestCtrl& ctrl = Register(7, "UI/Unused");
    engine::GameObject* panel = engine::InstantiateResource("UI/LinkedPanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(log, (Log{"7:created"}));
    EXPECT_EQ(ctrl.View(), panel->GetComponent<TestView>());
    EXPECT_TRUE(ctrl.IsShow());
    EXPECT_EQ(panel->transform().parent(), nullptr);
    EXPECT_TRUE(uiCanvas->Views().empty());

    // Linking another view first destroys the one it had.
    engine::GameObject* other = engine::InstantiateResource("UI/LinkedPanel");
    // The old view's destroyed callback comes before the new view's created one, so the controller
    // does not hold two views at a time.
    EXPECT_EQ(log, (Log{"7:created", "7:destoryed", "7:created"}));
    EXPECT_EQ(ctrl.View(), other->GetComponent<TestView>());
    // Read before a frame end, while the pointer can still be used.
    EXPECT_TRUE(panel->IsDestroyed());

    // A link to an id without a controller links nothing.
    JVUIMananger::SP().RemoveUICtrl(7);
    EXPECT_NE(engine::InstantiateResource("UI/LinkedPanel"), nullptr);
}

TEST_F(JVUIPanelTest, ScaleInGrowsFromNothingOvershootsAndSettlesAtOne) {
    engine::GameObject& body = engine::GameObject::Create("Body");
    body.transform().SetLocalScale({1, 1, 1});
    JVUIScaleIn(body.transform());
    // The scale drops to zero inside the call, before a tween update, so the body is not seen at
    // full size for a frame.
    EXPECT_EQ(body.transform().localScale(), (engine::Vector3{0, 0, 0}));
    float largest = 0;
    // 24 steps of 1/60 s make 0.4 s, which has to cover the whole tween, as none may be active at
    // the end.
    for (int i = 0; i < 24; ++i) {
        engine::Tween::Update(1.0f / 60, 1.0f / 60);
        // The overshoot is gone again by the last step, so the peak is recorded along the way.
        largest = std::max(largest, body.transform().localScale().x);
    }
    EXPECT_GT(largest, 1.0f);
    EXPECT_EQ(body.transform().localScale(), (engine::Vector3{1, 1, 1}));
    EXPECT_EQ(engine::Tween::ActiveCount(), 0);
}

}  // namespace ui_test
