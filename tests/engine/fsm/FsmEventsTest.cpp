// Events to other FSMs, delayed events, and variables shared through globals.
#include "FsmTestSupport.h"

namespace fsmtest {
namespace {

// Toggle graph: a PING in Idle leads to Pinged and a PING in Pinged leads back, so the state name
// shows whether an odd or even number of PINGs has arrived since the start. With no startState
// given, the FSM begins in the first state listed, Idle.
constexpr const char* kReceiver = R"({"states": [
    {"name": "Idle", "transitions": {"PING": "Pinged"}},
    {"name": "Pinged", "transitions": {"PING": "Idle"}}]})";

// Graph of an FSM that sends PING as it enters Send, which a test triggers with SEND. The target
// is pasted in unquoted, so it must be a complete JSON value such as {"target": "fsm", ...}. Send
// has no way out, so one run of this FSM sends PING once.
std::string Sender(const std::string& target, float delay = 0) {
    return R"({"events": ["PING"], "states": [
        {"name": "Wait", "transitions": {"SEND": "Send"}},
        {"name": "Send", "actions": [{"action": "SendEvent", "eventTarget": )" +
           target + R"(, "sendEvent": "PING", "delay": )" + std::to_string(delay) + "}]}]}";
}

TEST_F(FsmTest, EventsReachAnotherObjectsFsmsOrOneNamedFsm) {
    GameObject& sender = GameObject::Create("sender");
    GameObject& box = GameObject::Create("box");
    GameObject& lid = GameObject::Create("lid", &box.transform());
    FsmComponent& first = AddFsm(box, kReceiver, "Main");
    FsmComponent& lock = AddFsm(box, kReceiver, "Lock");
    FsmComponent& child = AddFsm(lid, kReceiver);
    FsmComponent& toAll = AddFsm(sender, Sender(R"({"target": "gameObject", "gameObject": "box"})"));
    FsmComponent& toLock = AddFsm(sender, Sender(R"({"target": "fsm", "gameObject": "box", "fsmName": "Lock"})"));
    Frame();

    // No frame runs between this call and the checks: with delay 0 the PING is delivered before
    // SendEvent returns.
    toAll.SendEvent("SEND");
    EXPECT_EQ(first.activeStateName(), "Pinged");
    EXPECT_EQ(lock.activeStateName(), "Pinged");
    EXPECT_EQ(child.activeStateName(), "Idle") << "children only with sendToChildren";

    // The second PING goes to Lock alone. It flips back to Idle while Main keeps Pinged, which
    // shows that fsmName picks one FSM among several on the same object.
    toLock.SendEvent("SEND");
    EXPECT_EQ(first.activeStateName(), "Pinged");
    EXPECT_EQ(lock.activeStateName(), "Idle");
    EXPECT_EQ(FsmComponent::Find(box, "Lock"), &lock);
    EXPECT_EQ(FsmComponent::Find(box, ""), &first);
    EXPECT_EQ(FsmComponent::Find(box, "Nope"), nullptr);
}

// The box exists but carries no FSM, so finding the object succeeds and finding the FSM on it
// fails. The warning starts with the sender's object and FSM name, because that is where the wrong
// target is written.
TEST_F(FsmTest, ANamedFsmThatIsMissingIsAWarningOfTheSender) {
    GameObject& sender = GameObject::Create("sender");
    GameObject::Create("box");
    FsmComponent& f = AddFsm(sender, Sender(R"({"target": "fsm", "gameObject": "box", "fsmName": "Lock"})"));
    Frame();
    LogCapture cap;
    f.SendEvent("SEND");
    EXPECT_TRUE(cap.Contains("FSM sender [FSM]: no FSM \"Lock\" on box for event 'PING'"));
}

TEST_F(FsmTest, BroadcastReachesEveryEnabledFsm) {
    GameObject& a = GameObject::Create("a");
    GameObject& b = GameObject::Create("b");
    GameObject& off = GameObject::Create("off");
    FsmComponent& fa = AddFsm(a, kReceiver);
    FsmComponent& fb = AddFsm(b, kReceiver);
    FsmComponent& foff = AddFsm(off, kReceiver);
    Frame();
    // Switched off after the starting frame, so this FSM is running and then disabled, not one
    // that never started.
    off.SetActive(false);
    FsmComponent::Deliver(EventTarget::Broadcast(), "PING", nullptr);
    EXPECT_EQ(fa.activeStateName(), "Pinged");
    EXPECT_EQ(fb.activeStateName(), "Pinged");
    off.SetActive(true);
    EXPECT_EQ(foff.activeStateName(), "Idle") << "a disabled FSM misses the event";
}

TEST_F(FsmTest, ADelayedEventArrivesAfterItsDelayAndDiesWithItsSender) {
    // Both passes use the same object names, so the world is emptied first; otherwise "target"
    // could still name the object of the first pass.
    for (bool destroySender : {false, true}) {
        World::Get().Clear();
        GameObject& sender = GameObject::Create("sender");
        GameObject& target = GameObject::Create("target");
        FsmComponent& receiver = AddFsm(target, kReceiver);
        FsmComponent& s = AddFsm(sender, Sender(R"({"target": "gameObject", "gameObject": "target"})", 0.5f));
        Frame();
        s.SendEvent("SEND");
        EXPECT_EQ(s.delayedEventCount(), 1u);
        // At 60 frames a second 0.5 s takes 30 frames. After 29 of them (about 0.483 s) the event
        // must still be waiting.
        Frames(29);
        EXPECT_EQ(receiver.activeStateName(), "Idle");
        // Destroyed one frame before the event is due: the pending event belongs to the sender, so
        // it goes with it although the receiver is still there.
        if (destroySender) Destroy(&sender);
        Frame();  // 0.5 s after the send at 60 frames a second
        EXPECT_EQ(receiver.activeStateName(), destroySender ? "Idle" : "Pinged") << "destroyed sender: " << destroySender;
        // More frames catch a late delivery, and also a repeated one: a second PING would flip the
        // receiver back to Idle.
        Frames(40);
        EXPECT_EQ(receiver.activeStateName(), destroySender ? "Idle" : "Pinged");
    }
}

TEST_F(FsmTest, ADelayedEventIsDroppedWhenItsFsmRestartsAndWaitsWhileItIsPaused) {
    GameObject& go = GameObject::Create("o");
    // Without restart on enable, switching the object off only pauses the FSM, so its state and
    // its pending events are kept.
    FsmComponent& f = AddFsm(go, R"({"restartOnEnable": false,
        "states": [{"name": "A", "transitions": {"LATER": "B"}}, {"name": "B"}]})");
    Frame();
    DelayedEventId id = f.SendEvent(EventTarget::Self(), "LATER", 0.1f);
    EXPECT_TRUE(f.HasDelayedEvent(id));
    go.SetActive(false);
    // 20 frames are about 0.33 s, over three times the delay, so a clock that kept running would
    // have delivered LATER as soon as the object came back.
    Frames(20);
    go.SetActive(true);
    EXPECT_EQ(f.activeStateName(), "A") << "paused: the delay doesn't run";
    // 0.1 s is 6 frames at 60 a second; the full delay is still to run, since none of it passed
    // before the pause.
    Frames(6);
    EXPECT_EQ(f.activeStateName(), "B");

    // B has no transitions, so the FSM is put back into A by hand, the state in which LATER has an
    // effect.
    f.SetRestartOnEnable(true);
    f.SetState("A");
    f.SendEvent(EventTarget::Self(), "LATER", 0.1f);
    // Off and on with no frame in between: the restart alone drops the event, not the passing of
    // time.
    go.SetActive(false);
    go.SetActive(true);
    Frames(20);
    EXPECT_EQ(f.activeStateName(), "A");
    EXPECT_EQ(f.delayedEventCount(), 0u);

    id = f.SendEvent(EventTarget::Self(), "LATER", 0.1f);
    f.CancelDelayedEvent(id);
    Frames(20);
    EXPECT_EQ(f.activeStateName(), "A");
}

TEST_F(FsmTest, AGlobalVariableIsSharedByTwoFsms) {
    // Must be in place before the FSMs load, because a graph that names an unknown global fails to
    // load.
    assets["FsmGlobals"] = R"({"variables": {"LWGlobalCurStage": {"type": "int", "value": 1}}})";
    GameObject& a = GameObject::Create("writer");
    GameObject& b = GameObject::Create("reader");
    FsmComponent& writer = AddFsm(a, R"({"states": [
        {"name": "Idle", "transitions": {"SET": "Set"}},
        {"name": "Set", "actions": [{"action": "SetIntValue", "variable": {"global": "LWGlobalCurStage"}, "value": 3}]}]})");
    // everyFrame makes IntCompare look again on its updates; that is how this FSM notices a write
    // by another one without being sent an event.
    FsmComponent& reader = AddFsm(b, R"({"states": [
        {"name": "Look", "actions": [{"action": "IntCompare", "integer1": {"global": "LWGlobalCurStage"},
                                      "integer2": 3, "equal": "THREE", "everyFrame": true}],
         "transitions": {"THREE": "Three"}},
        {"name": "Three"}]})");
    // The first frame only enters Look, the second gives IntCompare an update. Both see the value
    // 1, so THREE isn't sent.
    Frame();
    Frame();
    EXPECT_EQ(reader.activeStateName(), "Look");
    // SetIntValue acts on entering Set, so the global is 3 when this call returns; the reader
    // reacts in its next update.
    writer.SendEvent("SET");
    FsmVariable* stage = GlobalVariables::Get().Find("LWGlobalCurStage", VarType::Int);
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->GetInt(), 3);
    Frame();
    EXPECT_EQ(reader.activeStateName(), "Three");
    stage->SetInt(5);  // code writes it, as the level scene does
    EXPECT_EQ(GlobalVariables::Get().Find("LWGlobalCurStage")->GetInt(), 5);
}

TEST_F(FsmTest, FsmVariablesAreTheirFsmsOwnAndReachableFromOtherFsms) {
    GameObject& box = GameObject::Create("box");
    GameObject& key = GameObject::Create("key");
    FsmComponent& lock = AddFsm(box, R"({"variables": {"code": {"type": "int", "value": 7}, "label": "string"},
        "states": [{"name": "A"}]})", "Lock");
    AddFsm(box, R"({"variables": {"code": {"type": "int", "value": 1}}, "states": [{"name": "A"}]})", "Other");
    // The order of the actions matters: the valid read stores 7 first, and the two failing reads
    // then aim at the same variable. It still holds 7 at the end, so a failed lookup leaves the
    // stored value alone and the later actions still run. Both FSMs on the box have a "code", 7
    // and 1, so the 7 also shows that fsmName was followed.
    FsmComponent& f = AddFsm(key, R"({"variables": {"seen": "int"}, "states": [
        {"name": "A", "actions": [
          {"action": "GetFsmInt", "gameObject": "box", "fsmName": "Lock", "variableName": "code", "storeValue": {"var": "seen"}},
          {"action": "SetFsmString", "gameObject": "box", "fsmName": "Lock", "variableName": "label", "setValue": "open"},
          {"action": "GetFsmInt", "gameObject": "box", "fsmName": "Gone", "variableName": "code", "storeValue": {"var": "seen"}},
          {"action": "GetFsmInt", "gameObject": "box", "fsmName": "Lock", "variableName": "nope", "storeValue": {"var": "seen"}}
        ]}]})");
    // Opened before the first frame, because the actions run as state A is entered.
    LogCapture cap;
    Frame();
    EXPECT_EQ(f.FindVariable("seen", VarType::Int)->GetInt(), 7);
    EXPECT_EQ(lock.FindVariable("label", VarType::String)->GetString(), "open");
    EXPECT_TRUE(cap.Contains("Could not find FSM: Gone"));
    EXPECT_TRUE(cap.Contains("Could not find variable: nope"));
}

}  // namespace
}  // namespace fsmtest
