/*
 * Drives the game-state FSM actions from small JSON graphs and checks what they do to the event
 * log, the touch bans, a running drag and other FSMs. Most tests park an FSM in an idle state,
 * empty `events`, send one event and then compare the log the fixture filled. Emptying comes after
 * the FSM is built and right before the trigger, since setup also posts events. Two separate
 * switches carry the touch state: the camera's 2D raycaster for scene objects and the input
 * module's Ban() for all touches. Both outlast the action that set them, so a test that needs
 * touches again has to turn them back on.
 */
#include "GameplayFixture.h"
#include "engine/scene/SceneManager.h"
#include "framework/ui/widgets/JVButtonScale.h"
#include "game/gameplay/panels/BagItemPanelCtrl.h"
#include "game/gameplay/panels/YuanLiangPanelCtrl.h"

namespace gameplay_test {
namespace {

// Well above the button at y 300: a 1 x 1 collider here spans y 650 to 750 at 100 pixels per unit,
// so a tap reaches either the button or the object, not both.
constexpr Vector2 kThing{320, 700};

class GameStateActionsTest : public GameplayFixture {
protected:
    // An FSM idle in "Idle" that runs `actions` (JSON array text) in "Go" on the event GO.
    fsm::FsmComponent& AddRunner(GameObject& go, const std::string& actions, const std::string& name = {}) {
        // AddFsm runs a frame, so "Idle" is already entered on return and `actions` have not run
        // yet. `actions` is pasted in as text and must be a complete array, brackets included.
        return AddFsm(go, R"({"states": [{"name": "Idle", "transitions": {"GO": "Go"}},
                                          {"name": "Go", "actions": )" + actions + R"(, "transitions": {"BACK": "Idle"}}]})",
                      name);
    }
    // The local ban's switch only; a global ban shows in module->Ban() instead.
    bool SceneTouch() const { return camera->gameObject().GetComponent<Physics2DRaycaster>()->enabled(); }
    Log Tail(std::size_t from) const { return Log(events.begin() + static_cast<std::ptrdiff_t>(from), events.end()); }
};

TEST_F(GameStateActionsTest, WinAndLoseEndTheLevelInOrder) {
    struct Case {
        const char* action;
        Log expected;
    };
    // The argument says whether scene touches are allowed, not whether they are banned: ":false"
    // goes out when the ban starts and ":true" when it is lifted.
    const std::string touch = std::string(LWEvent::GameTouchBan) + ":false";
    // Winning shows panel 3 and losing panel 4, and only a win posts LevelWin. The sprite travels
    // as UIUserData ahead of UIShow; when it is missing or null that event is left out altogether,
    // not sent with null.
    const Case cases[] = {
        {R"({"action": "LWGameWin", "sprite": {"resource": "Demo/star", "type": "Sprite"}})",
         {touch, std::string(LWEvent::LevelWin), Jova::JVUIEvent::UIUserData + ":3,data", Jova::JVUIEvent::UIShow + ":3", std::string(LWEvent::GameOver)}},
        {R"({"action": "LWGameWin"})", {touch, std::string(LWEvent::LevelWin), Jova::JVUIEvent::UIShow + ":3", std::string(LWEvent::GameOver)}},
        {R"({"action": "LWGameLose", "sprite": {"resource": "Demo/key", "type": "Sprite"}})",
         {touch, Jova::JVUIEvent::UIUserData + ":4,data", Jova::JVUIEvent::UIShow + ":4", std::string(LWEvent::GameOver)}},
        {R"({"action": "LWGameLose", "sprite": null})", {touch, Jova::JVUIEvent::UIShow + ":4", std::string(LWEvent::GameOver)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        GameObject& go = GameObject::Create("Judge");
        fsm::FsmComponent& f = AddRunner(go, std::string("[") + c.action + "]");
        // The previous case left the raycaster off. Without this, SceneTouch() would be false from
        // the second case on whatever the action did.
        camera->gameObject().GetComponent<Physics2DRaycaster>()->SetEnabled(true);
        events.clear();
        f.SendEvent("GO");
        EXPECT_EQ(events, c.expected);
        EXPECT_FALSE(SceneTouch());
        Destroy(&go);
        Frame();
    }
}

TEST_F(GameStateActionsTest, AWinDuringADragTakesTheDraggedItemAwayAtOnce) {
    BagPanelCtrl& bag = AddBag();
    AddPanel<BagItemPanelCtrl>(LWUIConfig::BagItemPanel, "BagItemPanel");
    PickAndConfirm(1);
    GameObject& judge = GameObject::Create("Judge");
    fsm::FsmComponent& f = AddRunner(judge, R"([{"action": "LWGameWin"}])");

    const Vector2 p = ScreenOfRectCentre(bag.Slot(1)->gameObject());
    FingerDown(p);
    // The drag is made in two moves, 12 and then 80 pixels above the slot's centre; the assertion
    // below makes sure it is under way before the win.
    FingerMove({p.x, p.y + 12});
    FingerMove({p.x, p.y + 80});
    ASSERT_TRUE(Jova::DragManager::SP().IsDragging());
    // Held weakly because the win destroys the entry: GetAlive() then gives null, where a plain
    // pointer would dangle.
    WeakRef<Jova::DragEntryComponent> entry = Jova::DragManager::SP().CurrentDrag()->DragEntry;
    ASSERT_NE(entry.GetAlive(), nullptr);

    f.SendEvent("GO");
    // No frame has run since SendEvent, so the drag must be cancelled inside the action itself and
    // not by a later scheduler step.
    EXPECT_FALSE(Jova::DragManager::SP().IsDragging());
    EXPECT_EQ(entry.GetAlive(), nullptr);
    // The finger is still down after the cancel. Lifting it must not count as a drop, so no
    // BagItemDrop may be recorded.
    FingerUp({p.x, p.y + 200});
    Frame();
    EXPECT_TRUE(Recorded(LWEvent::BagItemDrop).empty());
    EXPECT_FALSE(bag.Slot(1)->gameObject().activeSelf());  // the level is over; the bag goes with it
}

TEST_F(GameStateActionsTest, ALocalTouchBanBlocksSceneTapsOnlyAndAGlobalOneBlocksEverything) {
    GameObject& button = AddUiElement(*canvas, "Menu", {320, 300}, {160, 80});
    int clicks = 0;
    button.AddComponent<Jova::JVButtonScale>().onClick.AddListener([&] { ++clicks; });
    GameObject& thing = SceneObject("Thing", kThing);
    fsm::FsmComponent& tapped = AddFsm(thing, R"({"states": [
        {"name": "Wait", "actions": [{"action": "LWClickEvent", "EventTarget": "self", "Event": "TAP"}], "transitions": {"TAP": "Tapped"}},
        {"name": "Tapped", "transitions": {"AGAIN": "Wait"}}]})");
    GameObject& rules = GameObject::Create("Rules");
    // Local, Global and Free fall back to Idle on FINISHED, ready for the next event. Win has no
    // such transition and stays put, which is why it takes GLOBAL itself.
    fsm::FsmComponent& ban = AddFsm(rules, R"({"states": [{"name": "Idle", "transitions": {"LOCAL": "Local", "GLOBAL": "Global", "FREE": "Free", "WIN": "Win"}},
        {"name": "Local", "actions": [{"action": "LWTouchBan", "IsGlobal": false, "Ban": true}], "transitions": {"FINISHED": "Idle"}},
        {"name": "Global", "actions": [{"action": "LWTouchBan", "IsGlobal": true, "Ban": true}], "transitions": {"FINISHED": "Idle"}},
        {"name": "Free", "actions": [{"action": "LWTouchBan", "IsGlobal": true, "Ban": false},
                                     {"action": "LWTouchBan", "IsGlobal": false, "Ban": false}], "transitions": {"FINISHED": "Idle"}},
        {"name": "Win", "actions": [{"action": "LWGameWin"}], "transitions": {"GLOBAL": "Global"}}]})");

    ban.SendEvent("LOCAL");
    EXPECT_EQ(Recorded(LWEvent::GameTouchBan), (Log{std::string(LWEvent::GameTouchBan) + ":false"}));
    Tap(kThing);
    Tap({320, 300});
    // The same local ban gives two results: the object's FSM never heard its tap, while the button
    // counted one.
    EXPECT_EQ(tapped.activeStateName(), "Wait");
    EXPECT_EQ(clicks, 1);

    ban.SendEvent("GLOBAL");
    EXPECT_TRUE(module->Ban());
    // The button that answered under the local ban is now dead too, so the count stays at 1.
    Tap({320, 300});
    EXPECT_EQ(clicks, 1);

    ban.SendEvent("FREE");
    EXPECT_FALSE(module->Ban());
    EXPECT_EQ(Last(LWEvent::GameTouchBan), std::string(LWEvent::GameTouchBan) + ":true");
    Tap({320, 300});
    Tap(kThing);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(tapped.activeStateName(), "Tapped");

    // A ban the level leaves on would keep the result panel from being pressed: the end lifts it.
    ban.SendEvent("GLOBAL");
    // Sent with no frame after GLOBAL. Only Idle takes WIN, so Global must already have finished
    // and returned within the previous call.
    ban.SendEvent("WIN");
    EXPECT_FALSE(module->Ban());
    // The win turns scene touches off, but the button still answers, as the result panel's buttons
    // must.
    Tap({320, 300});
    EXPECT_EQ(clicks, 3);
    // So does leaving the scene: the next screen starts unbanned.
    ban.SendEvent("GLOBAL");
    EXPECT_TRUE(module->Ban());
    // Raises the scene-change event by hand with two made-up scenes; nothing is loaded, so only
    // the listeners' reaction is tested.
    SceneManager::activeSceneChanged()(SceneInfo{"Level", 1}, SceneInfo{"StageScene", 2});
    EXPECT_FALSE(module->Ban());
}

TEST_F(GameStateActionsTest, StageAndStageButtonActionsPostTheirEvents) {
    struct Case {
        const char* action;
        std::string expected;
    };
    // ChangeStage carries the stage as its second argument, after a 0. The box event carries the
    // flag first and then 2, though the graph gives no such number.
    const Case cases[] = {
        {R"({"action": "LWSetStage", "Stage": 3})", std::string(LWEvent::ChangeStage) + ":0,3"},
        {R"({"action": "LWCameraVisbleStageBox", "Visble": false})", std::string(LWEvent::LWUI_GameUI_VisbleStageBtnBox) + ":false,2"},
        {R"({"action": "LWCameraVisbleStageBox", "Visble": true})", std::string(LWEvent::LWUI_GameUI_VisbleStageBtnBox) + ":true,2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        GameObject& go = GameObject::Create("Runner");
        fsm::FsmComponent& f = AddRunner(go, std::string("[") + c.action + "]");
        events.clear();
        f.SendEvent("GO");
        // Compares the whole log, so a second recorded event from the same action would fail the
        // case.
        EXPECT_EQ(events, (Log{c.expected}));
        Destroy(&go);
        Frame();
    }
}

TEST_F(GameStateActionsTest, TheFinalPieceIsHandedOutAtOnceOrOnATapWithoutAnFsmEvent) {
    AddBag();
    auto& pick = AddPanel<YuanLiangPanelCtrl>(OrnUIConfig::PickGOPanel, "PickGOPanel");
    GameObject& direct = SceneObject("Direct", {320, 900});
    fsm::FsmComponent& d = AddRunner(direct, R"([{"action": "OrnGameOverFsm", "ItemID": 7, "Direct": true,
                                                  "sprite": {"resource": "Demo/star", "type": "Sprite"}}])");
    d.SendEvent("GO");
    EXPECT_EQ(Recorded(OrnEvent::PickGOItem), (Log{std::string(OrnEvent::PickGOItem) + ":7"}));
    // The sprite is handed to panel 3 before any other panel gets data, long before the level is
    // won; hence front() and not the last entry.
    EXPECT_EQ(Recorded(Jova::JVUIEvent::UIUserData).front(), Jova::JVUIEvent::UIUserData + ":3,data");
    EXPECT_FALSE(direct.activeSelf());
    EXPECT_TRUE(pick.IsShow());
    pick.View()->okBtn.Get()->onClick().Invoke();
    Post(Jova::JVUIEvent::UIHide, {OrnUIConfig::PickGOPanel});  // its dim layer would catch the tap
    Frame();

    // Drops the direct hand-out's PickGOItem, so that the emptiness check below speaks for the
    // second object alone.
    events.clear();
    GameObject& piece = SceneObject("Piece", kThing);
    // Without "Direct" the action only waits for a tap on its own object. The ANY transition is
    // there to show that the action sends no event of its own.
    fsm::FsmComponent& t = AddFsm(piece, R"({"states": [{"name": "Wait",
        "actions": [{"action": "OrnGameOverFsm", "ItemID": 7}], "transitions": {"ANY": "Other"}}, {"name": "Other"}]})");
    EXPECT_TRUE(Recorded(OrnEvent::PickGOItem).empty());
    // The OK pressed above ended the level and switched the scene raycaster off; the tap on the
    // piece needs it on again.
    camera->gameObject().GetComponent<Physics2DRaycaster>()->SetEnabled(true);
    Tap(kThing);
    EXPECT_EQ(Recorded(OrnEvent::PickGOItem), (Log{std::string(OrnEvent::PickGOItem) + ":7"}));
    EXPECT_FALSE(piece.activeSelf());
    // Hidden (and so stopped) where it was: no event moved it on.
    EXPECT_EQ(t.activeStateName(), "");
}

TEST_F(GameStateActionsTest, ThePickPanelsOkDuringADragCancelsItAndWinsOnce) {
    BagPanelCtrl& bag = AddBag();
    AddPanel<BagItemPanelCtrl>(LWUIConfig::BagItemPanel, "BagItemPanel");
    auto& pick = AddPanel<YuanLiangPanelCtrl>(OrnUIConfig::PickGOPanel, "PickGOPanel");
    PickAndConfirm(1);
    const Vector2 p = ScreenOfRectCentre(bag.Slot(1)->gameObject());
    FingerDown(p);
    FingerMove({p.x, p.y + 12});
    FingerMove({p.x, p.y + 80});
    ASSERT_TRUE(Jova::DragManager::SP().IsDragging());
    // Posts the event the action would post, which opens the pick panel while the finger still
    // holds the item.
    Post(OrnEvent::PickGOItem, {7});
    ASSERT_TRUE(pick.IsShow());

    events.clear();
    pick.View()->okBtn.Get()->onClick().Invoke();
    // A second press must add nothing: the log below holds a single win sequence, with no
    // BagItemDrop from the cancelled drag.
    pick.View()->okBtn.Get()->onClick().Invoke();
    EXPECT_FALSE(Jova::DragManager::SP().IsDragging());
    EXPECT_EQ(events, (Log{std::string(LWEvent::GameTouchBan) + ":false", std::string(LWEvent::LevelWin), Jova::JVUIEvent::UIShow + ":3", std::string(LWEvent::GameOver)}));
    EXPECT_FALSE(SceneTouch());
    FingerUp(p);
}

TEST_F(GameStateActionsTest, FsmStatesChangedFromOutsideAndKeptOverAReEnable) {
    GameObject& lamp = GameObject::Create("Lamp");
    fsm::FsmComponent& light = AddFsm(lamp, R"({"states": [{"name": "Off"}, {"name": "On"}, {"name": "Broken"}]})", "Light");
    GameObject& later = GameObject::Create("Later", nullptr);
    later.SetActive(false);
    // Put together by hand on an inactive object, because this FSM must not have started when the
    // state change reaches it.
    fsm::FsmComponent& waiting = later.AddComponent<fsm::FsmComponent>();
    waiting.SetGraphJson(Json::parse(R"({"states": [{"name": "A"}, {"name": "B"}]})"), "test.json");
    GameObject& keeper = GameObject::Create("Keeper");
    // The target is named in three ways: object plus FSM name, object name alone, and null. The
    // null one must be passed over without holding up FINISHED, or the graph would never reach
    // "Next".
    fsm::FsmComponent& kept = AddFsm(keeper, R"({"states": [
        {"name": "Start", "actions": [{"action": "LWInitState"},
                                      {"action": "LWFsmChangeState", "FsmComponent": {"object": "Lamp", "fsm": "Light"}, "StateName": "On"},
                                      {"action": "LWFsmChangeState", "FsmComponent": "Later", "StateName": "B"},
                                      {"action": "LWFsmChangeState", "FsmComponent": null, "StateName": "B"}],
         "transitions": {"FINISHED": "Next"}},
        {"name": "Next"}]})");
    EXPECT_EQ(light.activeStateName(), "On");
    // The change to "B" arrived while the FSM was inactive, so it has to be remembered and used as
    // the starting state in place of "A".
    later.SetActive(true);
    Frame();
    EXPECT_EQ(waiting.activeStateName(), "B");  // began there

    EXPECT_EQ(kept.activeStateName(), "Next");
    keeper.SetActive(false);
    keeper.SetActive(true);
    Frame();
    EXPECT_EQ(kept.activeStateName(), "Next");
}

}  // namespace
}  // namespace gameplay_test
