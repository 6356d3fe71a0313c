// The general-purpose state actions, driven through real FSM graphs.
#include "engine/animation/Animator.h"
#include "engine/fsm/FsmTestSupport.h"
#include "engine/render/SpriteRenderer.h"
#include "game/gameplay/actions/general/GeneralActions.h"

namespace {

using namespace fsmtest;

// SetUp installs the actions before a test builds its graph, because the graphs refer to them by
// name in JSON.
class GeneralActionsTest : public FsmTest {
protected:
    void SetUp() override {
        FsmTest::SetUp();
        lockwyn::InstallGeneralActions();
    }
};

// A graph whose start state holds `action` and leaves on the named events to states of the
// same names.
std::string OneState(const std::string& action, const std::vector<std::string>& exits,
                     const std::string& variables = "{}") {
    // For exits A and B the loop yields the transitions "A": "A", "B": "B" and the states A and B.
    // Transitions need a comma only between entries, while each state entry starts with one
    // because Start stands before it. The exit states have no transitions, so the FSM rests there
    // and its active state tells which event was sent.
    std::string transitions, states;
    for (auto& e : exits) {
        transitions += (transitions.empty() ? "" : ", ") + ("\"" + e + "\": \"" + e + "\"");
        states += R"(, {"name": ")" + e + "\"}";
    }
    // The action text is pasted as it stands between the brackets, so a caller can pass several
    // actions separated by commas. Without exits the graph is Start alone with an empty
    // transitions object.
    return R"({"variables": )" + variables + R"(, "states": [{"name": "Start", "actions": [)" + action +
           "], \"transitions\": {" + transitions + "}}" + states + "]}";
}

// The value goes into the JSON unchanged, so a string carries its own quotes while null stays a
// JSON null. The expected text names the final state, and Start there means that no event was
// sent.
struct SwitchCase {
    const char* value;  // JSON
    const char* expected;
};

class StringSwitchTable : public GeneralActionsTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(StringSwitchTable, SendsTheEventOfTheFirstMatch) {
    GameObject& go = GameObject::Create("o");
    // The compareTo list holds b twice with different events, so ending in B rather than B2 shows
    // that the first match wins.
    FsmComponent& f = AddFsm(go, OneState(std::string(R"({"action": "OrnStringSwitch", "stringVariable": )") +
                                              GetParam().value +
                                              R"(, "compareTo": ["a", "b", "b"], "sendEvent": ["A", "B", "B2"],
                                                 "defultEvent": "OTHER"})",
                                          {"A", "B", "B2", "OTHER"}));
    Frame();
    EXPECT_EQ(f.activeStateName(), GetParam().expected);
}

// The upper-case B ends in OTHER, so the comparison is case-sensitive. The null value sends
// nothing, not even the default event.
INSTANTIATE_TEST_SUITE_P(Values, StringSwitchTable,
                         ::testing::Values(SwitchCase{"\"b\"", "B"}, SwitchCase{"\"a\"", "A"},
                                           SwitchCase{"\"c\"", "OTHER"}, SwitchCase{"\"B\"", "OTHER"},
                                           SwitchCase{"null", "Start"}));

TEST_F(GeneralActionsTest, StringSwitchWithEveryFrameStaysUnfinishedButTestsOnlyOnEntry) {
    GameObject& go = GameObject::Create("o");
    // The variable s starts as y, which matches nothing, and no default event is given, so the
    // test on entry sends nothing. Both X and FINISHED lead to states of their own, so either
    // event would show in the active state.
    FsmComponent& f = AddFsm(go, OneState(R"({"action": "OrnStringSwitch", "stringVariable": {"var": "s"},
        "compareTo": ["x"], "sendEvent": ["X"], "everyFrame": true}, {"action": "Probe", "finishAfter": 0})",
                                          {"X", "FINISHED"}, R"({"s": {"type": "string", "value": "y"}})"));
    Frame();
    f.FindVariable("s")->SetString("x");
    Frames(3);
    EXPECT_EQ(f.activeStateName(), "Start") << "no second test, and no FINISHED";
}

TEST_F(GeneralActionsTest, ChangeSpriteRotatesSpritesTowardsTheFront) {
    std::vector<std::shared_ptr<Sprite>> sprite;
    std::vector<SpriteRenderer*> r;
    for (const char* n : {"A", "B", "C"}) {
        // The sprites are empty and told apart only by their pointers.
        sprite.push_back(std::make_shared<Sprite>());
        r.push_back(&GameObject::Create(n).AddComponent<SpriteRenderer>());
        r.back()->SetSprite(sprite.back());
    }
    GameObject& go = GameObject::Create("o");
    FsmComponent& f = AddFsm(go, R"({"states": [{"name": "S", "actions": [
        {"action": "OrnChangeSprite", "sprites": ["A", "B", "C"]}], "transitions": {"AGAIN": "S"}}]})");
    // Each renderer takes the sprite of the next one and the last takes that of the first, so A B
    // C becomes B C A.
    Frame();
    EXPECT_EQ(r[0]->sprite(), sprite[1]);
    EXPECT_EQ(r[1]->sprite(), sprite[2]);
    EXPECT_EQ(r[2]->sprite(), sprite[0]);
    // AGAIN leads back to S, and the re-entry runs the action within SendEvent, so no frame is
    // needed. The second turn makes C A B out of B C A.
    f.SendEvent("AGAIN");
    EXPECT_EQ(r[0]->sprite(), sprite[2]);
    EXPECT_EQ(r[2]->sprite(), sprite[1]);
}

TEST_F(GeneralActionsTest, Vector2DistanceIgnoresZAndRepeatsOnlyWithEveryFrame) {
    GameObject& go = GameObject::Create("o");
    // From (1, 2) to (4, 6) the steps are 3 and 4, which gives 5. The z values -5 and 100 would
    // make it far larger if they counted.
    FsmComponent& f = AddFsm(go, OneState(R"(
        {"action": "LWVector2Distance", "oneVariable": {"var": "a"}, "towVariable": [4, 6, 100], "storeDistance": {"var": "once"}},
        {"action": "LWVector2Distance", "oneVariable": {"var": "a"}, "storeDistance": {"var": "each"}, "everyFrame": true})",
                                          {}, R"({"a": {"type": "vector", "value": [1, 2, -5]}, "once": "float", "each": "float"})"));
    Frame();
    EXPECT_FLOAT_EQ(f.FindVariable("once")->GetFloat(), 5.0f);
    EXPECT_FLOAT_EQ(f.FindVariable("each")->GetFloat(), std::sqrt(5.0f)) << "none: from the origin";
    // With a at (3, 4) a repeated first action would store sqrt(1 + 4), about 2.24, so a 5 still
    // in "once" shows that it did not run again. The second action now measures 5 from the origin.
    f.FindVariable("a")->SetVector({3, 4, 0});
    Frame();
    EXPECT_FLOAT_EQ(f.FindVariable("once")->GetFloat(), 5.0f);
    EXPECT_FLOAT_EQ(f.FindVariable("each")->GetFloat(), 5.0f);
}

TEST_F(GeneralActionsTest, DestroySelfEndsTheFsmsOwnObjectAtOnceOrAfterTheDelay) {
    GameObject& now = GameObject::Create("now");
    GameObject& later = GameObject::Create("later");
    AddFsm(now, OneState(R"({"action": "LWDestroySelf", "delay": -1})", {}));
    AddFsm(later, OneState(R"({"action": "LWDestroySelf", "delay": 0.1})", {}));
    // Weak references are taken before the first frame, because the plain references must not be
    // used once the objects are gone.
    WeakRef<GameObject> a(&now), b(&later);
    Frame();
    EXPECT_TRUE(a.IsEmpty()) << "a delay of 0 or less destroys at once";
    EXPECT_FALSE(b.IsEmpty());
    Frames(7);
    EXPECT_TRUE(b.IsEmpty());
}

// A lid that slides from x 0 to x 2 over one second in the state "slide".
Animator& SlidingLid(GameObject& go) {
    JsonReadContext ctx("slide.controller.json");
    // The empty path aims the curve at the Animator's own object. Over the one-second clip x is
    // twice the normalized time, so 0.25 gives 0.5 and 0.5 gives 1.
    auto controller = AnimatorController::FromJson(Json::parse(R"({"states": [{"name": "rest"}, {"name": "slide", "clip": "slide"}],
        "clips": [{"name": "slide", "curves": [{"path": "", "property": "localPosition.x", "keys": [[0, 0], [1, 2]]}]}]})"),
                                                   "slide", ctx);
    Animator& a = go.AddComponent<Animator>();
    a.SetController(controller);
    return a;
}

TEST_F(GeneralActionsTest, AnimatorStopFreezesThePoseAndPlaySwitchesTheAnimatorBackOn) {
    GameObject& lid = GameObject::Create("Lid");
    Animator& a = SlidingLid(lid);
    FsmComponent& f = AddFsm(lid, R"({"states": [
        {"name": "Stop", "actions": [{"action": "LWAnimatorStop", "stateName": "slide", "normalizedTime": 0.5}],
         "transitions": {"START": "Start", "PLAY": "Play"}},
        {"name": "Start", "actions": [{"action": "LWAnimatorStopStart", "stateName": "slide"}], "transitions": {"PLAY": "Play"}},
        {"name": "Play", "actions": [{"action": "LWAnimatorPlay", "stateName": "slide"}]}]})");
    Frame();
    EXPECT_NEAR(lid.transform().localPosition().x, 1, 1e-4f) << "the pose at once";
    EXPECT_FALSE(a.enabled());
    // A running animator would move on from 0.5 to 0.75 here and put x at 1.5.
    Animator::UpdateAll(0.25f, 0.25f);
    EXPECT_NEAR(lid.transform().localPosition().x, 1, 1e-4f) << "frozen";
    // No animator update comes between the event and the check, so the action itself has to write
    // the pose.
    f.SendEvent("START");
    EXPECT_NEAR(lid.transform().localPosition().x, 0, 1e-4f) << "the first frame";
    // Play continues from time 0, where the Start state left the clip, so a quarter of a second
    // brings x to 0.5. Continuing from the earlier stop at 0.5 would give 1.5.
    f.SendEvent("PLAY");
    EXPECT_TRUE(a.enabled());
    Animator::UpdateAll(0.25f, 0.25f);
    EXPECT_NEAR(lid.transform().localPosition().x, 0.5f, 1e-4f) << "plays on from where the state stood";
}

TEST_F(GeneralActionsTest, AnimatorEventToStateSwitchesAnotherFsmOnItsEventAndEatsItWhenAsked) {
    GameObject& door = GameObject::Create("Door");
    // The door has no transitions, so its state can change only through the listening actions on
    // the lid.
    FsmComponent& doorFsm = AddFsm(door, R"({"states": [{"name": "Shut"}, {"name": "Open"}, {"name": "Ajar"}],
                                             "entryStates": ["Open", "Ajar"]})");
    GameObject& lid = GameObject::Create("Lid");
    // The graph has its own transition for "opened", so staying in Listen proves that the event
    // was swallowed and not merely unhandled.
    FsmComponent& eat = AddFsm(lid, R"({"states": [{"name": "Listen", "actions": [
        {"action": "LWAnimatorEventToState", "FsmComponent": "Door", "StateName": "Open", "listenerEvent": "opened", "eatEvents": true}],
        "transitions": {"opened": "Gone", "other": "Gone"}}, {"name": "Gone"}]})", "eat");
    // This second FSM on the same object leaves out eatEvents, so its event reaches both the door
    // and its own transition.
    FsmComponent& pass = AddFsm(lid, R"({"states": [{"name": "Listen", "actions": [
        {"action": "LWAnimatorEventToState", "FsmComponent": "Door", "StateName": "Ajar", "listenerEvent": "ajar"}],
        "transitions": {"ajar": "Gone"}}, {"name": "Gone"}]})", "pass");
    Frames(3);
    EXPECT_EQ(eat.activeStateName(), "Listen") << "never finishes by itself";
    eat.SendEvent("opened");
    EXPECT_EQ(doorFsm.activeStateName(), "Open");
    EXPECT_EQ(eat.activeStateName(), "Listen") << "eaten";
    pass.SendEvent("ajar");
    EXPECT_EQ(doorFsm.activeStateName(), "Ajar");
    EXPECT_EQ(pass.activeStateName(), "Gone") << "not eaten: the transition follows";
    eat.SendEvent("other");
    EXPECT_EQ(eat.activeStateName(), "Gone") << "other events pass untouched";
    EXPECT_EQ(doorFsm.activeStateName(), "Ajar");
}

TEST_F(GeneralActionsTest, AnimatorActionsWithoutAnAnimatorWarnOnceNamingTheObject) {
    GameObject& go = GameObject::Create("Lamp");
    AddFsm(go, OneState(R"({"action": "LWAnimatorPlay", "stateName": "on", "everyFrame": true},
                          {"action": "LWAnimatorStop", "stateName": "on"})",
                        {}));
    LogCapture cap;
    // The play action repeats every frame, so warning on each run would give three messages plus
    // one from the stop action. The expected 2 is one for each action.
    Frames(3);
    EXPECT_EQ(cap.Count(LogLevel::Warning), 2) << cap.Text();
    EXPECT_TRUE(cap.Contains("Lamp has no Animator"));
}

}  // namespace
