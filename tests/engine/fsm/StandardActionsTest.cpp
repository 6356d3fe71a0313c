// The standard actions, each on the path a level designer relies on.
#include "FsmTestSupport.h"
#include "engine/fsm/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

namespace fsmtest {
namespace {

// A graph whose start state holds `actions` and leaves on the named events to states of the
// same names.
std::string OneState(const std::string& actions, const std::vector<std::string>& exits = {}) {
    // Builds the JSON by pasting text, so exit names must not contain quotes. For exits {"YES"} it
    // adds the transition "YES": "YES" to Start and appends the state {"name": "YES"}.
    std::string transitions, states;
    for (auto& e : exits) {
        transitions += (transitions.empty() ? "" : ", ") + ("\"" + e + "\": \"" + e + "\"");
        // Each exit state starts with a comma because Start always stands before it; transitions
        // need one only between entries.
        states += R"(, {"name": ")" + e + "\"}";
    }
    // The four variables give the actions known operands: i is 2, s is "b", b is true and f is
    // 0.5.
    return R"({"variables": {"i": {"type": "int", "value": 2}, "s": {"type": "string", "value": "b"},
                             "b": {"type": "bool", "value": true}, "f": {"type": "float", "value": 0.5}},
              "states": [{"name": "Start", "actions": [)" +
           actions + "], \"transitions\": {" + transitions + "}}" + states + "]}";
}

// One row of the table: the JSON of a single action, and the state the FSM must be in after one
// frame.
struct BranchCase {
    const char* action;
    const char* expected;
};

class BranchActionTest : public FsmTest, public ::testing::WithParamInterface<BranchCase> {};

// All five possible events have an exit state of their own, so a wrong event shows up as a wrong
// state name, and no event at all shows up as "Start".
TEST_P(BranchActionTest, SendsTheEventOfItsResult) {
    GameObject& go = GameObject::Create("o");
    FsmComponent& f = AddFsm(go, OneState(GetParam().action, {"YES", "NO", "LESS", "MORE", "DEFAULT"}));
    Frame();
    EXPECT_EQ(f.activeStateName(), GetParam().expected) << GetParam().action;
}

// IntSwitch pairs its two lists by position: i is 2, which matches the second entry of compareTo
// and so sends the second event, YES, while 9 matches nothing and falls to defaultEvent. For
// FloatCompare, 0.5 and 0.6 differ by 0.1, which counts as equal within a tolerance of 0.2;
// without a tolerance the same pair gives LESS.
INSTANTIATE_TEST_SUITE_P(
    Table, BranchActionTest,
    ::testing::Values(
        BranchCase{R"({"action": "IntCompare", "integer1": {"var": "i"}, "integer2": 2, "equal": "YES", "lessThan": "LESS"})", "YES"},
        BranchCase{R"({"action": "IntCompare", "integer1": {"var": "i"}, "integer2": 3, "equal": "YES", "lessThan": "LESS"})", "LESS"},
        BranchCase{R"({"action": "IntSwitch", "intVariable": {"var": "i"}, "compareTo": [1, 2], "sendEvent": ["NO", "YES"]})", "YES"},
        BranchCase{R"({"action": "IntSwitch", "intVariable": 9, "compareTo": [1, 2], "sendEvent": ["NO", "YES"], "defaultEvent": "DEFAULT"})", "DEFAULT"},
        BranchCase{R"({"action": "BoolTest", "boolVariable": {"var": "b"}, "isTrue": "YES", "isFalse": "NO"})", "YES"},
        BranchCase{R"({"action": "StringCompare", "stringVariable": {"var": "s"}, "compareTo": "b", "equalEvent": "YES", "notEqualEvent": "NO"})", "YES"},
        BranchCase{R"({"action": "StringCompare", "stringVariable": "B", "compareTo": "b", "equalEvent": "YES", "notEqualEvent": "NO"})", "NO"},
        BranchCase{R"({"action": "StringCompare", "stringVariable": "B", "compareTo": "b", "ignoreCase": true, "equalEvent": "YES"})", "YES"},
        BranchCase{R"({"action": "FloatCompare", "float1": {"var": "f"}, "float2": 0.6, "tolerance": 0.2, "equal": "YES", "lessThan": "LESS"})", "YES"},
        BranchCase{R"({"action": "FloatCompare", "float1": {"var": "f"}, "float2": 0.6, "equal": "YES", "greaterThan": "MORE", "lessThan": "LESS"})", "LESS"}));

// Both FSMs sit on one object and run side by side. The frame that enters the state doesn't count
// towards either action, so NextFrameEvent fires in the second frame and a wait of 0.25 s ends in
// the sixteenth, after 15 updates.
TEST_F(FsmTest, WaitAndNextFrameEventCountFramesFromTheEntry) {
    GameObject& go = GameObject::Create("o");
    FsmComponent& wait = AddFsm(go, OneState(R"({"action": "Wait", "time": 0.25, "finishEvent": "YES"})", {"YES"}));
    FsmComponent& next = AddFsm(go, OneState(R"({"action": "NextFrameEvent", "sendEvent": "YES"})", {"YES"}));
    Frame();
    EXPECT_EQ(next.activeStateName(), "Start") << "not in the frame of the entry";
    Frame();
    EXPECT_EQ(next.activeStateName(), "YES");
    // These bring the total to 15 frames, the first of which was the entry. That leaves 14
    // updates, about 0.233 s, still short of 0.25 s.
    Frames(13);
    EXPECT_EQ(wait.activeStateName(), "Start");
    Frame();  // 15 updates of 1/60 s
    EXPECT_EQ(wait.activeStateName(), "YES");
}

TEST_F(FsmTest, SetValueWritesItsVariableAndCanRepeatEachFrame) {
    GameObject& go = GameObject::Create("o");
    // Each new value differs from the variable's starting value, except for f, which is written
    // from itself. Only the last action has everyFrame, so only it may write again after the
    // entry.
    FsmComponent& f = AddFsm(go, OneState(R"(
        {"action": "SetStringValue", "variable": {"var": "s"}, "value": "set"},
        {"action": "SetFloatValue", "variable": {"var": "f"}, "value": {"var": "f"}},
        {"action": "SetBoolValue", "variable": {"var": "b"}, "value": false},
        {"action": "SetIntValue", "variable": {"var": "i"}, "value": 4, "everyFrame": true})"));
    Frame();
    EXPECT_EQ(f.FindVariable("s")->GetString(), "set");
    EXPECT_FALSE(f.FindVariable("b")->GetBool());
    EXPECT_EQ(f.FindVariable("i")->GetInt(), 4);
    // Overwriting the variable from outside shows whether the action is still running: the next
    // frame has to bring back the 4.
    f.FindVariable("i")->SetInt(0);
    Frame();
    EXPECT_EQ(f.FindVariable("i")->GetInt(), 4);
}

// Covers the ways to name a target: "./lamp" starts at the owner, "room/box" names the path from
// the root object, {"object": ...} is the long form, and leaving gameObject out means the owner
// itself.
TEST_F(FsmTest, ObjectActionsActOnTheOwnerOrAChosenObject) {
    GameObject& room = GameObject::Create("room");
    GameObject& lamp = GameObject::Create("lamp", &room.transform());
    GameObject& box = GameObject::Create("box", &room.transform());
    FsmComponent& f = AddFsm(room, R"({"states": [
        {"name": "A", "actions": [
            {"action": "ActivateGameObject", "gameObject": "./lamp", "activate": false, "resetOnExit": true},
            {"action": "SetPosition", "gameObject": "room/box", "vector": [1, 2, 3], "y": 5},
            {"action": "SetScale", "gameObject": {"object": "./box"}, "x": 2},
            {"action": "SetPosition", "x": 9, "space": "world"}],
         "transitions": {"GO": "B"}},
        {"name": "B", "actions": [{"action": "DestroyObject", "gameObject": "./box", "delay": 0.1}]}]})");
    Frame();
    EXPECT_FALSE(lamp.activeSelf());
    // The single component wins over the vector: [1, 2, 3] with y 5 gives (1, 5, 3). The scale
    // below sets only x, so y and z keep their 1.
    EXPECT_EQ(box.transform().localPosition(), Vector3(1, 5, 3));
    EXPECT_EQ(box.transform().localScale(), Vector3(2, 1, 1));
    EXPECT_EQ(room.transform().position().x, 9);
    // The transition happens inside SendEvent, so the exit of A can be checked without another
    // frame. State B is entered here too, which is when the delay of DestroyObject begins.
    f.SendEvent("GO");
    EXPECT_TRUE(lamp.activeSelf()) << "reset on exit";
    // A weak reference is needed because `box` dangles once the object has been destroyed.
    WeakRef<GameObject> boxRef(&box);
    // At 1/60 s a frame, five frames make about 0.083 s and seven about 0.117 s, so the two checks
    // lie on either side of the 0.1 s delay.
    Frames(5);
    EXPECT_FALSE(boxRef.IsEmpty());
    Frames(2);
    EXPECT_TRUE(boxRef.IsEmpty()) << "destroyed after its delay";
}

// The action has everyFrame and runs for three frames, yet a missing target may be reported only
// once, or the log would fill up at frame rate. The FSM stays in its state.
TEST_F(FsmTest, AnObjectPathThatNamesNothingWarnsOnceAndTheActionDoesNothing) {
    GameObject& go = GameObject::Create("o");
    FsmComponent& f = AddFsm(go, R"({"states": [{"name": "A", "actions": [
        {"action": "SetPosition", "gameObject": "ghost", "x": 1, "everyFrame": true}]}]})");
    // Starts after AddFsm, so the count covers only what the frames themselves log.
    LogCapture cap;
    Frames(3);
    EXPECT_EQ(cap.Count(LogLevel::Warning), 1);
    // The message gives the file, the JSON path of the parameter, the name that was looked up and
    // the object where the search began.
    EXPECT_TRUE(cap.Contains("test.json at /states/0/actions/0/gameObject: no object \"ghost\" from o"));
    EXPECT_EQ(f.activeStateName(), "A");
}

// Both ways out are wired to different states, so the final state tells which came first: LATE
// leads to Late, FINISHED to Done. If the action finished before its event was delivered, the FSM
// would end in Done.
TEST_F(FsmTest, SendEventWithADelayFinishesWhenTheEventHasGone) {
    GameObject& go = GameObject::Create("o");
    FsmComponent& f = AddFsm(go, R"({"states": [
        {"name": "A", "actions": [{"action": "SendEvent", "eventTarget": "self", "sendEvent": "LATE", "delay": 0.05}],
         "transitions": {"FINISHED": "Done", "LATE": "Late"}},
        {"name": "Late"}, {"name": "Done"}]})");
    // The entry frame and two updates make about 0.033 s; the next frame adds the third update and
    // reaches the 0.05 s delay.
    Frames(3);
    EXPECT_EQ(f.activeStateName(), "A");
    Frame();
    EXPECT_EQ(f.activeStateName(), "Late") << "the event arrives before the action could finish";
}

// B has weight 0 and can't be picked, and noRepeat rules out the previous pick. That leaves one
// choice on every roll after the first, so A and C must alternate; the seed decides only which of
// them comes first.
TEST_F(FsmTest, RandomEventPicksByWeightAndCanAvoidRepeats) {
    SetRandomSeed(7);
    GameObject& go = GameObject::Create("o");
    FsmComponent& f = AddFsm(go, R"({"states": [
        {"name": "Roll", "actions": [{"action": "RandomEvent", "events": ["A", "B", "C"], "weights": [1, 0, 1],
                                      "noRepeat": true}],
         "transitions": {"A": "A", "B": "B", "C": "C"}},
        {"name": "A", "transitions": {"AGAIN": "Roll"}}, {"name": "B", "transitions": {"AGAIN": "Roll"}},
        {"name": "C", "transitions": {"AGAIN": "Roll"}}]})");
    Frame();
    std::string last = f.activeStateName();
    for (int i = 0; i < 20; ++i) {
        // Returns to Roll, whose action picks on entry, so by the time SendEvent returns the FSM
        // is already in the picked state.
        f.SendEvent("AGAIN");
        std::string now = f.activeStateName();
        EXPECT_NE(now, "B") << "weight 0";
        EXPECT_NE(now, last) << "noRepeat";
        last = now;
    }
}

// SetText has to work on both kinds of text component, a TextMesh on the owner and a Text on
// another object, and must carry text outside ASCII unchanged.
TEST_F(FsmTest, SetSpriteAndSetTextChangeWhatTheObjectShows) {
    GameObject& sign = GameObject::Create("sign");
    sign.AddComponent<TextMesh>();
    GameObject& label = GameObject::Create("label", nullptr, true);
    label.AddComponent<Text>();
    GameObject& pic = GameObject::Create("pic");
    auto& renderer = pic.AddComponent<SpriteRenderer>();
    // The renderer starts with a different sprite, so finding `key` at the end proves that the
    // action replaced it.
    renderer.SetSprite(std::make_shared<Sprite>());
    auto key = std::make_shared<Sprite>();
    FsmComponent& f = AddFsm(sign, R"({"variables": {"t": {"type": "string", "value": "打开"}, "pic": "object"},
        "states": [{"name": "A", "actions": [
            {"action": "SetText", "text": {"var": "t"}},
            {"action": "SetText", "gameObject": "label", "text": "Open"},
            {"action": "SetSprite", "gameObject": "pic", "sprite": {"var": "pic"}}]}]})");
    // Must come before the first frame, because the actions read the variable when the state is
    // entered. The graph only declares `pic` by type and gives it no value.
    f.FindVariable("pic", VarType::Object)->SetObject(ObjectValue::FromResource(key, "Items/key"));
    Frame();
    EXPECT_EQ(sign.GetComponent<TextMesh>()->text(), "打开");
    EXPECT_EQ(label.GetComponent<Text>()->text(), "Open");
    EXPECT_EQ(renderer.sprite(), key);
}

TEST_F(FsmTest, TweensFinishTheirActionAtTheEndAndStopWhenTheStateIsLeft) {
    GameObject& box = GameObject::Create("box");
    GameObject& card = GameObject::Create("card");
    FsmComponent& grow = AddFsm(box, R"({"states": [
        {"name": "Grow", "actions": [{"action": "TweenScale", "to": [2, 2, 1], "duration": 0.1, "ease": "Linear",
                                      "finishEvent": "GROWN"}],
         "transitions": {"GROWN": "Big"}},
        {"name": "Big"}]})");
    FsmComponent& move = AddFsm(card, R"({"states": [
        {"name": "Slide", "actions": [{"action": "TweenMove", "to": [10, 0, 0], "duration": 1}],
         "transitions": {"STOP": "Still"}},
        {"name": "Still"}]})");
    // Frame doesn't advance tweens, so they are stepped here right after it, with the delta times
    // of the same frame.
    auto frame = [&] {
        Frame();
        Tween::Update(Time::deltaTime(), Time::unscaledDeltaTime());
    };
    frame();
    // With the frame before the loop this makes seven steps of 1/60 s, about 0.117 s. That is
    // enough for the 0.1 s scale tween to end and send GROWN, while the 1 s move is still under
    // way.
    for (int i = 0; i < 6; ++i) frame();
    EXPECT_EQ(grow.activeStateName(), "Big");
    EXPECT_EQ(box.transform().localScale(), Vector3(2, 2, 1));
    move.SendEvent("STOP");
    float x = card.transform().localPosition().x;
    // The card must have moved before the stop; otherwise the check that it stays put afterwards
    // would prove nothing.
    EXPECT_GT(x, 0);
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_EQ(card.transform().localPosition().x, x) << "stopOnExit";
    // The fixture's TearDown doesn't clear tweens, so the test does it.
    Tween::KillAll();
}

TEST_F(FsmTest, LoadSceneAsksForTheSceneAndSendMessageReachesComponents) {
    struct Listener : Component {
        std::string got;
        // Writes down the name and argument as they arrive, so one comparison checks both.
        // Returning true reports the message as handled.
        bool OnMessage(std::string_view m, const std::string& arg) override {
            got = std::string(m) + "(" + arg + ")";
            return true;
        }
    };
    // Makes the scene name count as existing, so the test needs no scene on disk. The load is only
    // requested and never carried out here; the test looks for the pending request.
    SceneManager::SetExistsQuery([](const std::string& name) { return name == "StageScene"; });
    GameObject& go = GameObject::Create("o");
    auto& listener = go.AddComponent<Listener>();
    AddFsm(go, R"({"states": [{"name": "A", "actions": [
        {"action": "SendMessage", "methodName": "TransformMiddle", "argument": "x"},
        {"action": "LoadScene", "sceneName": "StageScene"}]}]})");
    Frame();
    EXPECT_EQ(listener.got, "TransformMiddle(x)");
    EXPECT_TRUE(SceneManager::HasPendingLoad());
    // The scene manager's state outlives the test and the fixture doesn't reset it, so the pending
    // load and the query are dropped here.
    SceneManager::Reset();
    SceneManager::SetExistsQuery({});
}

TEST_F(FsmTest, GetNameAndGetPositionReadTheOwnerOrAChosenObjectIntoVariables) {
    GameObject& room = GameObject::Create("room");
    // The parent stands at x 10 and the child at (1, 2, 3) relative to it, so the child's world
    // position is (11, 2, 3) and differs from the local one.
    room.transform().SetPosition({10, 0, 0});
    GameObject& key = GameObject::Create("7", &room.transform());
    key.transform().SetLocalPosition({1, 2, 3});
    // "room/7" leads by path back to the owner, so both GetPosition actions read the same object,
    // one in local and one in world space. The second also stores x alone, as a float.
    FsmComponent& f = AddFsm(key, R"({"variables": {"name": "string", "local": "vector", "world": "vector", "wx": "float"},
        "states": [{"name": "A", "actions": [
            {"action": "GetName", "storeName": {"var": "name"}},
            {"action": "GetPosition", "vector": {"var": "local"}},
            {"action": "GetPosition", "gameObject": "room/7", "vector": {"var": "world"}, "x": {"var": "wx"},
             "space": "world", "everyFrame": true}]}]})");
    Frame();
    EXPECT_EQ(f.FindVariable("name", VarType::String)->Get<std::string>(), "7");
    EXPECT_EQ(f.FindVariable("local", VarType::Vector)->Get<Vector3>(), Vector3(1, 2, 3));
    EXPECT_EQ(f.FindVariable("world", VarType::Vector)->Get<Vector3>(), Vector3(11, 2, 3));
    // Moving the parent changes the child's world x to 20 + 1 = 21, which the everyFrame action
    // must pick up in the next frame.
    room.transform().SetPosition({20, 0, 0});
    Frame();
    EXPECT_FLOAT_EQ(f.FindVariable("wx", VarType::Float)->Get<float>(), 21) << "every frame";
    EXPECT_EQ(f.FindVariable("local", VarType::Vector)->Get<Vector3>(), Vector3(1, 2, 3)) << "once";
}

// Any component or script can send an FSM event through the message "SendEvent", with the event's
// name as argument. An empty name is refused with false, and a valid one reaches both FSMs of the
// object, not just the first.
TEST_F(FsmTest, TheMessageSendEventReachesEveryFsmOfTheObjectAsAnEvent) {
    GameObject& chest = GameObject::Create("chest");
    const char* graph = R"({"states": [{"name": "A", "transitions": {"OPENED": "B"}}, {"name": "B"}]})";
    FsmComponent& first = AddFsm(chest, graph);
    FsmComponent& second = AddFsm(chest, graph);
    // Enters state A in both FSMs; the transition on OPENED can only be taken from there.
    Frame();
    EXPECT_FALSE(chest.SendMessage("SendEvent", "")) << "no event named";
    EXPECT_TRUE(chest.SendMessage("SendEvent", "OPENED"));
    EXPECT_EQ(first.activeStateName(), "B");
    EXPECT_EQ(second.activeStateName(), "B");
}

}  // namespace
}  // namespace fsmtest
