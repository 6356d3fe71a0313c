#include "GameplayFixture.h"
#include "engine/animation/AnimatorController.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "framework/ui/drag/DragDataInfo.h"
#include "game/gameplay/bag/LWItemDragTriggerAnimate.h"
#include "game/gameplay/bag/OrnItemDragTrigger.h"
#include "game/gameplay/bag/OrnItemDragTrigger22.h"
#include "game/gameplay/panels/BagItemPanelCtrl.h"

namespace gameplay_test {
namespace {

constexpr Vector2 kDoor{320, 700};

// An FSM that waits in "Wait" with one LWItemDrop (its parameters given as JSON members) and
// moves to "Done" on its event.
std::string DropGraph(const std::string& params) {
    return R"({"variables": {"got": {"type": "int", "value": 0}},
               "states": [{"name": "Wait", "actions": [{"action": "LWItemDrop", "Event": "DROPPED")" +
           (params.empty() ? "" : ", " + params) +
           R"(}], "transitions": {"DROPPED": "Done"}}, {"name": "Done"}]})";
}

class ItemActionsTest : public GameplayFixture {
protected:
    void SetUp() override {
        GameplayFixture::SetUp();
        bag = &AddBag();
        AddPanel<BagItemPanelCtrl>(LWUIConfig::BagItemPanel, "BagItemPanel");
    }
    // Pulls the item's slot 80 pixels up out of the bag, moves it to `to` and lets go there.
    void DragOut(int itemId, Vector2 to) {
        BagItem* slot = bag->Slot(itemId);
        ASSERT_NE(slot, nullptr);
        const Vector2 p = ScreenOfRectCentre(slot->gameObject());
        FingerDown(p);
        FingerMove({p.x, p.y + 12});
        FingerMove({p.x, p.y + 80});
        ASSERT_TRUE(Jova::DragManager::SP().IsDragging());
        FingerMove(to);
        FingerUp(to);
        Frame();
        EXPECT_FALSE(Jova::DragManager::SP().IsDragging());
    }
    int Got(fsm::FsmComponent& f) { return f.FindVariable("got", fsm::VarType::Int)->Get<int>(); }

    BagPanelCtrl* bag = nullptr;
};

TEST_F(ItemActionsTest, ADropIsJudgedByTheTargetsNameAndOnlyWhileTheDropIsArmed) {
    GameObject& door = SceneObject("Door", kDoor);
    fsm::FsmComponent& lock = AddFsm(door, DropGraph(R"("fsmName": "Lock", "variableName": "got")"), "Lock");
    GameObject& rock = SceneObject("Rock", {320, 900});
    AddFsm(rock, DropGraph(""));
    PickAndConfirm(1);
    PickAndConfirm(2);
    PickAndConfirm(2);

    // The key names the door but not the rock: it comes back.
    DragOut(1, {320, 900});
    EXPECT_EQ(Last(LWEvent::BagItemDrop), std::string(LWEvent::BagItemDrop) + ":false");
    ASSERT_NE(bag->Slot(1), nullptr);
    EXPECT_TRUE(bag->Slot(1)->gameObject().activeSelf());

    // On the door it is taken: the door's FSM gets its ID and moves on, the key is used up.
    DragOut(1, kDoor);
    EXPECT_EQ(lock.activeStateName(), "Done");
    EXPECT_EQ(Got(lock), 1);
    EXPECT_EQ(bag->Slot(1), nullptr);

    // The door left its waiting state: a coin dropped there finds nothing, though the drop
    // component is still on the door.
    DragOut(2, kDoor);
    EXPECT_NE(door.GetComponent<LWItemDropComponent>(), nullptr);
    EXPECT_EQ(Last(LWEvent::BagItemDrop), std::string(LWEvent::BagItemDrop) + ":false");
    EXPECT_EQ(bag->Slot(2)->PileNum(), 2);
}

TEST_F(ItemActionsTest, ADropThatKeepsTheItemStillSendsItsEventAndTheItemGoesBack) {
    GameObject& door = SceneObject("Door", kDoor);
    fsm::FsmComponent& f = AddFsm(door, DropGraph(R"("isDeleteItem": false)"));
    PickAndConfirm(1);
    DragOut(1, kDoor);
    EXPECT_EQ(f.activeStateName(), "Done");
    ASSERT_NE(bag->Slot(1), nullptr);
    EXPECT_EQ(bag->Slot(1)->PileNum(), 1);
    EXPECT_TRUE(bag->Slot(1)->gameObject().activeSelf());
}

TEST_F(ItemActionsTest, TwoArmedDropsOnOneObjectBothRunAndTheLastSubscribedDecides) {
    GameObject& door = SceneObject("Door", kDoor);
    fsm::FsmComponent& first = AddFsm(door, DropGraph(R"("isDeleteItem": true)"), "First");
    fsm::FsmComponent& second = AddFsm(door, DropGraph(R"("isDeleteItem": false)"), "Second");
    PickAndConfirm(1);
    DragOut(1, kDoor);
    EXPECT_EQ(first.activeStateName(), "Done");
    EXPECT_EQ(second.activeStateName(), "Done");
    EXPECT_NE(bag->Slot(1), nullptr);  // the second kept it
}

TEST_F(ItemActionsTest, AMissingFsmOrVariableIsWarnedAbout) {
    GameObject& door = SceneObject("Door", kDoor);
    fsm::FsmComponent& f = AddFsm(door, DropGraph(R"("fsmName": "Nope", "variableName": "got")"), "Lock");
    GameObject& chest = SceneObject("Chest", {320, 900});
    fsm::FsmComponent& g = AddFsm(chest, DropGraph(R"("fsmName": "Lid", "variableName": "nope")"), "Lid");
    PickAndConfirm(1);

    // No FSM: no event, and the item is not used up.
    DragOut(1, kDoor);
    EXPECT_EQ(f.activeStateName(), "Wait");
    ASSERT_NE(bag->Slot(1), nullptr);
    // No variable: the drop goes on.
    DragOut(1, {320, 900});
    EXPECT_EQ(g.activeStateName(), "Done");
    EXPECT_EQ(bag->Slot(1), nullptr);
}

TEST_F(ItemActionsTest, APickUpInTapModeHandsOutOneItemPerTapWhileItsStateIsActive) {
    GameObject& box = SceneObject("Box", kDoor);
    fsm::FsmComponent& f = AddFsm(box, R"({"states": [
        {"name": "Wait", "actions": [{"action": "LWPickUpItem", "ItemID": 2, "PickUpEvent": "GOT"},
                                     {"action": "LWDeleteBagItem", "itemID": 9, "deleteAll": true}],
         "transitions": {"GOT": "Wait", "STOP": "Done"}},
        {"name": "Done"}]})");
    EXPECT_EQ(Recorded(LWEvent::DeleteItem), (Log{std::string(LWEvent::DeleteItem) + ":9,true"}));
    EXPECT_TRUE(Recorded(LWEvent::PickUpItem).empty());
    for (int i = 0; i < 3; ++i) {
        Tap(kDoor);
        Frame();
        // The item panel's dim layer takes the taps until it is confirmed.
        Post(LWEvent::BagAddItem);
        Post(Jova::JVUIEvent::UIHide, {LWUIConfig::BagItemPanel});
    }
    const std::string two = std::string(LWEvent::PickUpItem) + ":2";
    EXPECT_EQ(Recorded(LWEvent::PickUpItem), (Log{two, two, two}));
    f.SendEvent("STOP");
    Tap(kDoor);
    EXPECT_EQ(Recorded(LWEvent::PickUpItem).size(), 3u);
    EXPECT_FALSE(box.GetComponent<Jova::JVEventTriggerListener>()->RaycasetValid);

    // At once on entry, without a tap or an event.
    GameObject& shelf = SceneObject("Shelf", {320, 900});
    AddFsm(shelf, R"({"states": [{"name": "S", "actions": [{"action": "LWPickUpItem", "ItemID": 1, "IsExecute": true}]}]})");
    EXPECT_EQ(Last(LWEvent::PickUpItem), std::string(LWEvent::PickUpItem) + ":1");
}

TEST_F(ItemActionsTest, OverlappingTriggerTargetsPlayTheEnterAnimationOnceAndTheExitOnce) {
    JsonReadContext ctx("test.controller.json");
    auto controller = AnimatorController::FromJson(Json::parse(R"({"defaultState": "idle",
        "states": [{"name": "idle", "clip": "c"}, {"name": "glow", "clip": "c"}, {"name": "dim", "clip": "c"}],
        "clips": [{"name": "c", "curves": []}]})"), "test", ctx);
    ASSERT_NE(controller, nullptr);
    GameObject& entry = GameObject::Create("DragItem");
    entry.AddComponent<Animator>().SetController(controller);
    auto& trigger = entry.AddComponent<LWItemDragTriggerAnimate>();
    trigger.EnterAnimateName = "glow";
    trigger.ExitAnimateName = "dim";
    trigger.SetBagItemVo(std::make_shared<BagItemVo>(BagItemVoCfgMgr::SP().GetConfig(1)->Clone()));
    auto collider = [](const char* name) -> Collider2D& { return GameObject::Create(name).AddComponent<BoxCollider2D>(); };
    Collider2D& lamp = collider("Lamp");
    Collider2D& mirror = collider("Mirror");
    Collider2D& wall = collider("Wall");
    Animator& animator = *entry.GetComponent<Animator>();
    auto state = [&] { return animator.GetCurrentAnimatorStateInfo(0).name; };

    trigger.OnTriggerEnter2D(wall);  // not among the item's triggers
    EXPECT_EQ(state(), "idle");
    trigger.OnTriggerEnter2D(lamp);
    EXPECT_EQ(state(), "glow");
    animator.Play("idle");  // any second play would show
    trigger.OnTriggerEnter2D(mirror);
    trigger.OnTriggerExit2D(lamp);
    trigger.OnTriggerExit2D(wall);
    EXPECT_EQ(state(), "idle");
    EXPECT_EQ(trigger.Count(), 1);
    trigger.OnTriggerExit2D(mirror);
    EXPECT_EQ(state(), "dim");
    EXPECT_EQ(trigger.Count(), 0);
    EXPECT_FALSE(trigger.IsRaycastValid());  // drops look through the entry's collider
}

TEST_F(ItemActionsTest, HintTriggersShowTheirTipAndPutTheTargetsFsmIntoItsState) {
    GameObject& entry = GameObject::Create("DragItem");
    GameObject& tip = GameObject::Create("Tip", &entry.transform());
    auto& hint = entry.AddComponent<OrnItemDragTrigger>();
    hint.tip = WeakRef<GameObject>(&tip);
    auto& jump = entry.AddComponent<OrnItemDragTrigger22>();
    auto vo = std::make_shared<BagItemVo>(BagItemVoCfgMgr::SP().GetConfig(1)->Clone());
    hint.SetBagItemVo(vo);
    jump.SetBagItemVo(vo);
    Frame();
    EXPECT_FALSE(tip.activeSelf());  // hidden before the first frame

    const char* graph = R"({"states": [{"name": "s 1"}, {"name": "s 2"}, {"name": "s 3"}]})";
    GameObject& lamp = GameObject::Create("Lamp");
    fsm::FsmComponent& lampFsm = AddFsm(lamp, graph);
    Collider2D& lampCollider = lamp.AddComponent<BoxCollider2D>();
    GameObject& wall = GameObject::Create("Wall");
    fsm::FsmComponent& wallFsm = AddFsm(wall, graph);
    Collider2D& wallCollider = wall.AddComponent<BoxCollider2D>();

    hint.OnTriggerEnter2D(wallCollider);  // not among the item's triggers
    jump.OnTriggerEnter2D(wallCollider);
    EXPECT_FALSE(tip.activeSelf());
    EXPECT_EQ(wallFsm.activeStateName(), "s 1");

    hint.OnTriggerEnter2D(lampCollider);
    EXPECT_TRUE(tip.activeSelf());
    EXPECT_EQ(lampFsm.activeStateName(), "s 2");
    jump.OnTriggerEnter2D(lampCollider);
    EXPECT_EQ(lampFsm.activeStateName(), "s 3");
    hint.OnTriggerExit2D(lampCollider);
    jump.OnTriggerExit2D(lampCollider);
    EXPECT_FALSE(tip.activeSelf());
    EXPECT_EQ(lampFsm.activeStateName(), "s 3");  // leaving changes nothing there
}

// The game's own drag entries, dragged by a finger over a trigger target while physics runs:
// the default entry (no CustomPrefab) and the lamp's of level 8, which carries a glow and a
// hint. Every trigger component of the entry hears the item, and the target's FSM follows.
TEST_F(ItemActionsTest, EveryTriggerOfTheGamesDragEntriesHearsTheItemOverItsTarget) {
    struct Case {
        int item;
        const char* lampState;  // the state the trigger puts the target's first FSM in
        bool glowAndTip;        // the lamp's entry: its animate trigger counts, its tip shows
    };
    const Case cases[] = {{8, "s 3", false}, {9, "s 2", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        GameObject& lamp = SceneObject("Lamp", kDoor);
        fsm::FsmComponent& lampFsm = AddFsm(lamp, R"({"entryStates": ["s 2", "s 3"],
            "states": [{"name": "s 1"}, {"name": "s 2"}, {"name": "s 3"}]})");
        PickAndConfirm(c.item);
        BagItem* slot = bag->Slot(c.item);
        ASSERT_NE(slot, nullptr);
        const Vector2 p = ScreenOfRectCentre(slot->gameObject());
        auto step = [&](InputEvent::Kind kind, Vector2 at) {
            Push(kind, at);
            Frame();
            Physics2D::Simulate(Physics2D::kFixedStep);
        };
        step(InputEvent::Kind::FingerDown, p);
        step(InputEvent::Kind::FingerMove, {p.x, p.y + 12});
        step(InputEvent::Kind::FingerMove, {p.x, p.y + 80});
        ASSERT_TRUE(Jova::DragManager::SP().IsDragging());
        step(InputEvent::Kind::FingerMove, kDoor);
        step(InputEvent::Kind::FingerMove, kDoor);
        EXPECT_EQ(lampFsm.activeStateName(), c.lampState);

        ASSERT_NE(Jova::DragManager::SP().CurrentDrag()->DragEntry.Get(), nullptr);
        GameObject* entry = &Jova::DragManager::SP().CurrentDrag()->DragEntry.Get()->gameObject();
        std::vector<LWItemDragTriggerBase*> triggers = entry->GetComponents<LWItemDragTriggerBase>();
        EXPECT_EQ(triggers.size(), c.glowAndTip ? 2u : 1u);
        for (LWItemDragTriggerBase* t : triggers) EXPECT_NE(t->m_BagItemVo, nullptr) << t->TypeName();
        if (c.glowAndTip) {
            ASSERT_NE(entry->GetComponent<LWItemDragTriggerAnimate>(), nullptr);
            EXPECT_EQ(entry->GetComponent<LWItemDragTriggerAnimate>()->Count(), 1);
            EXPECT_TRUE(entry->transform().Find("Tip")->gameObject().activeSelf());
        }
        step(InputEvent::Kind::FingerUp, kDoor);
        Frame();
        EXPECT_FALSE(Jova::DragManager::SP().IsDragging());
        EXPECT_NE(bag->Slot(c.item), nullptr) << "nothing took it: back in the bag";
        Post(LWEvent::DeleteItem, {c.item, true});
        Destroy(&lamp);
        Frame();
    }
}

}  // namespace
}  // namespace gameplay_test
