// States, transitions, FINISHED, updates, exits, restart-on-enable and switching state.
#include "FsmTestSupport.h"

namespace fsmtest {
namespace {

using Strings = std::vector<std::string>;

// The Probe actions write "id:what happened" to the log, so the comparisons below check the order
// of the calls as well as the state reached.
TEST_F(FsmTest, TransitionsOnEventsOnFinishedAndGlobally) {
    GameObject& go = GameObject::Create("door");
    FsmComponent& f = AddFsm(go, R"({
        "states": [
          {"name": "A", "actions": [{"action": "Probe", "id": "a", "finishAfter": 0}],
           "transitions": {"FINISHED": "B"}},
          {"name": "B", "actions": [{"action": "Probe", "id": "b"}], "transitions": {"GO": "C"}},
          {"name": "C"}
        ],
        "globalTransitions": {"RESET": "B", "GO": "A"}
    })");
    EXPECT_FALSE(f.initialized());
    // One frame carries the FSM through two states: with finishAfter 0 the probe finishes on
    // entry, FINISHED follows at once and B is entered. The action in A is shown FINISHED like any
    // other event, before it is exited.
    Frame();
    EXPECT_TRUE(f.initialized());
    EXPECT_EQ(f.activeStateName(), "B");
    EXPECT_EQ(log, (Strings{"a:init", "a:enter", "a:event:FINISHED", "a:exit", "b:init", "b:enter"}));

    log.clear();
    f.SendEvent("NOTHING");
    EXPECT_EQ(f.activeStateName(), "B") << "an event no transition names changes nothing";
    f.SendEvent("GO");  // B's own transition wins over the global one
    EXPECT_EQ(f.activeStateName(), "C");
    EXPECT_EQ(log, (Strings{"b:event:NOTHING", "b:event:GO", "b:exit"}));

    log.clear();
    // C has no transitions of its own, so only the global one can answer. It leads back to B,
    // whose action was already initialized on the first visit.
    f.SendEvent("RESET");
    EXPECT_EQ(f.activeStateName(), "B");
    EXPECT_EQ(log, (Strings{"b:enter"})) << "init runs once per state, before its first entry";
}

// FINISHED is sent once the slower of the two actions is done. After the entry frame, p is
// finished at its 2nd update and q at its 4th; after three frames the counts are 2 and 3 and the
// FSM is still in A. The fourth frame finishes q and moves to B straight away.
TEST_F(FsmTest, UpdatesEachFrameUntilFinishedAndFinishedWaitsForEveryAction) {
    GameObject& go = GameObject::Create("o");
    FsmComponent& f = AddFsm(go, R"({"states": [
        {"name": "A", "actions": [{"action": "Probe", "id": "p", "finishAfter": 2},
                                  {"action": "Probe", "id": "q", "finishAfter": 4}],
         "transitions": {"FINISHED": "B"}},
        {"name": "B", "actions": [{"action": "Probe", "id": "b"}]}]})");
    Frame();  // start: entered, no update in the entry frame
    // The cast relies on state 0 holding nothing but Probe actions. The references stay good after
    // A is left, since the actions belong to the FSM and not to one visit of the state.
    auto& p = static_cast<ProbeAction&>(*f.actionsOf(0)[0]);
    auto& q = static_cast<ProbeAction&>(*f.actionsOf(0)[1]);
    EXPECT_EQ(p.updates, 0);
    Frames(3);
    EXPECT_EQ(p.updates, 2) << "a finished action gets no more updates";
    EXPECT_EQ(q.updates, 3);
    EXPECT_EQ(f.activeStateName(), "A");
    Frame();
    EXPECT_EQ(q.updates, 4);
    EXPECT_EQ(f.activeStateName(), "B");
    auto exitQ = std::find(log.begin(), log.end(), "q:exit");
    auto enterB = std::find(log.begin(), log.end(), "b:enter");
    ASSERT_NE(exitQ, log.end());
    EXPECT_LT(exitQ, enterB) << "the old state is left before the new one is entered";
    // p finished two frames before q but is exited only once.
    EXPECT_EQ(std::count(log.begin(), log.end(), "p:exit"), 1);
}

// The middle action leaves A while A is still being entered. Only what was entered is cleaned up:
// a1 gets its exit, while a2 gets neither enter nor exit.
TEST_F(FsmTest, AnEventSentDuringEnterLeavesTheRestOfTheStateUnentered) {
    GameObject& go = GameObject::Create("o");
    FsmComponent& f = AddFsm(go, R"({"states": [
        {"name": "A", "actions": [{"action": "Probe", "id": "a1"},
                                  {"action": "SendEvent", "eventTarget": "self", "sendEvent": "JUMP"},
                                  {"action": "Probe", "id": "a2"}],
         "transitions": {"JUMP": "B"}},
        {"name": "B"}]})");
    Frame();
    EXPECT_EQ(f.activeStateName(), "B");
    EXPECT_EQ(std::count(log.begin(), log.end(), "a2:enter"), 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "a2:exit"), 0) << "an action never entered isn't exited";
    EXPECT_EQ(std::count(log.begin(), log.end(), "a1:exit"), 1);
}

TEST_F(FsmTest, ExitRunsWhenTheObjectIsDestroyed) {
    GameObject& go = GameObject::Create("o");
    AddFsm(go, R"({"states": [{"name": "A", "actions": [{"action": "Probe", "id": "a"}]}]})");
    Frame();
    // The FSM must not be touched from here on; the log outlives it and shows what its last action
    // did.
    Destroy(&go);
    Frame();
    EXPECT_EQ(log.back(), "a:exit") << "actions release what they hold on other objects";
}

TEST_F(FsmTest, AnActionConsumesAnEventBeforeTransitionsAndLaterActions) {
    GameObject& go = GameObject::Create("o");
    FsmComponent& f = AddFsm(go, R"({"states": [
        {"name": "A", "actions": [{"action": "Probe", "id": "eater", "consume": "GO"},
                                  {"action": "Probe", "id": "later"}],
         "transitions": {"GO": "B", "OTHER": "B"}},
        {"name": "B"}]})");
    Frame();
    log.clear();
    // The eater takes GO, so the action after it never sees the event and the transition to B
    // isn't tried. OTHER isn't consumed and gets through to its transition.
    f.SendEvent("GO");
    EXPECT_EQ(f.activeStateName(), "A");
    EXPECT_EQ(log, (Strings{"eater:event:GO"}));
    f.SendEvent("OTHER");
    EXPECT_EQ(f.activeStateName(), "B");
}

struct RestartCase {
    bool restartOnEnable;
    const char* stateAfterReenable;
    // Whether switching the object off exits the active state's actions. It does when the FSM will
    // restart, because that run is over; otherwise the state is only paused and still counts as
    // entered.
    bool exitedOnDisable;
};

class FsmRestartTest : public FsmTest, public ::testing::WithParamInterface<RestartCase> {};

TEST_P(FsmRestartTest, ReenablingTheObject) {
    const RestartCase c = GetParam();
    GameObject& go = GameObject::Create("o");
    FsmComponent& f = AddFsm(go, std::string(R"({"restartOnEnable": )") + (c.restartOnEnable ? "true" : "false") +
                                     R"(, "states": [
        {"name": "A", "actions": [{"action": "Probe", "id": "a"}], "transitions": {"GO": "B"}},
        {"name": "B", "actions": [{"action": "Probe", "id": "b"}]}]})");
    Frame();
    f.SendEvent("GO");
    // Cleared so that the log holds only what switching off adds. It may stay empty, hence the
    // check before back() below.
    log.clear();
    go.SetActive(false);
    EXPECT_EQ(!log.empty() && log.back() == "b:exit", c.exitedOnDisable);
    f.SendEvent("GO");  // ignored while disabled
    go.SetActive(true);
    EXPECT_EQ(f.activeStateName(), c.stateAfterReenable);
    // The state has to hold through a normal frame too, so a late start or second restart would
    // show up here.
    Frame();
    EXPECT_EQ(f.activeStateName(), c.stateAfterReenable);
}

// Switched off in B, the restarting FSM logs b:exit and comes back in A; the other logs no exit
// and is still in B.
INSTANTIATE_TEST_SUITE_P(OnAndOff, FsmRestartTest,
                         ::testing::Values(RestartCase{true, "A", true}, RestartCase{false, "B", false}));

TEST_F(FsmTest, RestartOnEnableCanBeTurnedOffAtRunTime) {
    GameObject& go = GameObject::Create("o");
    FsmComponent& f = AddFsm(go, R"({"states": [{"name": "A", "transitions": {"GO": "B"}}, {"name": "B"}]})");
    Frame();
    EXPECT_TRUE(f.restartOnEnable());
    // Has to come before the object is switched off: disabling already acts on the setting, by
    // exiting the state or merely pausing it.
    f.SetRestartOnEnable(false);
    f.SendEvent("GO");
    go.SetActive(false);
    go.SetActive(true);
    EXPECT_EQ(f.activeStateName(), "B");
}

// Before the start SetState only records the choice: it returns true, but nothing is loaded into a
// running state until the frame below, which enters B without passing through A.
TEST_F(FsmTest, SwitchingStateBeforeStartSetsTheStartState) {
    GameObject& go = GameObject::Create("o");
    FsmComponent& f = AddFsm(go, R"({"states": [
        {"name": "A", "actions": [{"action": "Probe", "id": "a"}]},
        {"name": "B", "actions": [{"action": "Probe", "id": "b"}]},
        {"name": "C"}]})");
    EXPECT_TRUE(f.SetState("B"));
    EXPECT_FALSE(f.initialized());
    EXPECT_EQ(f.activeStateName(), "");
    Frame();
    EXPECT_EQ(f.activeStateName(), "B");
    EXPECT_EQ(std::count(log.begin(), log.end(), "a:enter"), 0);

    EXPECT_TRUE(f.SetState("C")) << "once running, a switch happens at once";
    EXPECT_EQ(f.activeStateName(), "C");
    LogCapture cap;
    // An unknown name is refused with a message and a false result, and the active state stays as
    // it was.
    EXPECT_FALSE(f.SetState("Nowhere"));
    EXPECT_TRUE(cap.Contains("no state \"Nowhere\""));
    EXPECT_EQ(f.activeStateName(), "C");
}

TEST_F(FsmTest, RestartsInTheStartStateChosenBeforeStart) {
    GameObject& go = GameObject::Create("o");
    FsmComponent& f = AddFsm(go, R"({"states": [{"name": "A"}, {"name": "B", "transitions": {"GO": "A"}}]})");
    // The choice outlasts the first start. GO moves the FSM on to A, yet the restart goes to B and
    // not to A, the first state listed.
    f.SetState("B");
    Frame();
    f.SendEvent("GO");
    go.SetActive(false);
    go.SetActive(true);
    EXPECT_EQ(f.activeStateName(), "B");
}

TEST_F(FsmTest, AnEventReachingAnFsmBeforeItsStartStartsItFirst) {
    GameObject& go = GameObject::Create("o");
    FsmComponent& f = AddFsm(go, R"({"states": [{"name": "A", "transitions": {"GO": "B"}}, {"name": "B"}]})");
    // No frame has run yet. The FSM is started into A first and then given GO, so the event isn't
    // lost and ends in B.
    f.SendEvent("GO");
    EXPECT_TRUE(f.initialized());
    EXPECT_EQ(f.activeStateName(), "B");
    Frame();
    EXPECT_EQ(f.activeStateName(), "B") << "Start doesn't enter the start state a second time";
}

// Neither state has an action to wait for, so both finish the moment they are entered and the FSM
// would switch for ever within one frame. The limit of 1000 changes ends this with a single error,
// and the FSM is left in one of its states.
TEST_F(FsmTest, EndlessTransitionLoopsStopWithAnErrorInsteadOfHanging) {
    GameObject& go = GameObject::Create("spinner");
    FsmComponent& f = AddFsm(go, R"({"states": [
        {"name": "A", "transitions": {"FINISHED": "B"}},
        {"name": "B", "transitions": {"FINISHED": "A"}}]})");
    LogCapture cap;
    Frame();
    EXPECT_TRUE(cap.Contains("spinner [FSM]: more than 1000 state changes in one frame"));
    EXPECT_EQ(cap.Count(LogLevel::Error), 1);
    EXPECT_FALSE(f.activeStateName().empty());
}

TEST_F(FsmTest, TraceLogsStateChangesAndEventsWithObjectAndFsmName) {
    GameObject& room = GameObject::Create("room");
    // Made a child of the room so that the trace has a full path to print, room/door, and not just
    // the object's own name.
    GameObject& door = GameObject::Create("door", &room.transform());
    FsmComponent& f = AddFsm(door, R"({"states": [{"name": "Shut", "transitions": {"OPEN": "Open"}}, {"name": "Open"}]})",
                             "Lock");
    Frame();
    LogCapture cap;
    f.SendEvent("OPEN");
    EXPECT_TRUE(cap.Text().empty()) << "quiet unless tracing";
    f.SendEvent("OPEN");
    SetTrace(true);
    // The FSM is in Open, where OPEN has no transition. Going back to Shut first makes the next
    // OPEN cause a change that the trace can show.
    f.SetState("Shut");
    f.SendEvent("OPEN");
    EXPECT_TRUE(cap.Contains("fsm room/door [Lock]: event 'OPEN' in 'Shut'"));
    EXPECT_TRUE(cap.Contains("fsm room/door [Lock]: 'Shut' -> 'Open' (on 'OPEN')"));
}

}  // namespace
}  // namespace fsmtest
