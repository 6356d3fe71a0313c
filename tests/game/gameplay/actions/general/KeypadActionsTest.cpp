// The telephone keypad actions, key by key through a real FSM graph.
#include "engine/fsm/FsmTestSupport.h"
#include "engine/render/TextMesh.h"
#include "game/gameplay/actions/general/GeneralActions.h"

namespace {

using namespace fsmtest;

// A keypad FSM: "KEY" enters the state "Key" (holding `action`) with the key in the variable
// "key"; its verdict moves it to "Right" or "Wrong", no verdict back to "Idle".
class KeypadTest : public FsmTest {
protected:
    void SetUp() override {
        FsmTest::SetUp();
        lockwyn::InstallGeneralActions();
    }
    void Build(const std::string& action) {
        display = &GameObject::Create("Display").AddComponent<TextMesh>();
        GameObject& pad = GameObject::Create("Pad");
        fsm = &AddFsm(pad, R"({"variables": {"key": "string", "zero": "bool", "out": "string"},
            "globalTransitions": {"KEY": "Key"},
            "states": [{"name": "Idle"},
                       {"name": "Key", "actions": [)" + action + R"(],
                        "transitions": {"RIGHT": "Right", "WRONG": "Wrong", "FINISHED": "Idle"}},
                       {"name": "Right"}, {"name": "Wrong"}]})");
        Frame();
    }
    // Enters the keys one by one; answers the state after each.
    std::vector<std::string> Press(std::vector<std::string> keys) {
        std::vector<std::string> states;
        for (auto& k : keys) {
            fsm->FindVariable("key")->SetString(k);
            fsm->SendEvent("KEY");
            states.push_back(fsm->activeStateName());
        }
        return states;
    }
    void Reset() {
        fsm->FindVariable("zero")->SetBool(true);
        fsm->SendEvent("KEY");
        fsm->FindVariable("zero")->SetBool(false);
    }
    std::string Out() { return fsm->FindVariable("out")->GetString(); }

    TextMesh* display = nullptr;
    FsmComponent* fsm = nullptr;
};

constexpr const char* kTel = R"({"action": "TEL", "ISZERO": {"var": "zero"}, "ZEROString": "_", "RightNum": "1234",
    "curNum": {"var": "key"}, "outString": "Display", "isTrue": "RIGHT", "isFalse": "WRONG"})";

TEST_F(KeypadTest, TelResetShowsPlaceholdersEachFollowedByATab) {
    Build(kTel);
    Reset();
    EXPECT_EQ(display->text(), "_\t_\t_\t_\t");
    EXPECT_EQ(fsm->activeStateName(), "Idle") << "a reset sends nothing";
}

struct TelCase {
    std::vector<std::string> keys;
    std::vector<std::string> states;
    std::string shown;
};

class TelTable : public KeypadTest, public ::testing::WithParamInterface<TelCase> {};

TEST_P(TelTable, JudgesTheCodeKeyByKey) {
    Build(kTel);
    Reset();
    EXPECT_EQ(Press(GetParam().keys), GetParam().states);
    EXPECT_EQ(display->text(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, TelTable,
    ::testing::Values(
        TelCase{{"1", "2", "3", "4"}, {"Idle", "Idle", "Idle", "Right"}, "1\t2\t3\t4\t"},
        TelCase{{"1", "2", "3", "5"}, {"Idle", "Idle", "Idle", "Wrong"}, "1\t2\t3\t5\t"},
        // Delete: the third position shows the placeholder again, and nothing is sent.
        TelCase{{"1", "2", "3", "-1"}, {"Idle", "Idle", "Idle", "Idle"}, "1\t2\t_\t_\t"},
        // A fifth key on a full entry changes nothing; a delete then opens the fourth position.
        TelCase{{"1", "2", "3", "5", "6", "-1"}, {"Idle", "Idle", "Idle", "Wrong", "Idle", "Idle"}, "1\t2\t3\t_\t"},
        // A delete on an empty entry deletes nothing; "-2" is a key like any other for TEL (each
        // of its characters shown with a tab).
        TelCase{{"-1", "-2", "3"}, {"Idle", "Idle", "Idle"}, "-\t2\t3\t_\t_\t"},
        // After a wrong code, delete and correct: right.
        TelCase{{"1", "2", "3", "5", "-1", "4"}, {"Idle", "Idle", "Idle", "Wrong", "Idle", "Right"}, "1\t2\t3\t4\t"}));

TEST_F(KeypadTest, OrnTelFreeModeTakesUpToMaxLengthKeysWithoutVerdict) {
    Build(R"({"action": "OrnTel", "ISGuDingChangDu": false, "RightNum": "123456", "maxLength": 6,
              "curNum": {"var": "key"}, "outStringTEXT": "Display", "outString": {"var": "out"},
              "isTrue": "RIGHT", "isFalse": "WRONG"})");
    auto states = Press({"1", "2", "3", "4", "5", "6", "7"});
    EXPECT_EQ(states, std::vector<std::string>(7, "Idle")) << "free mode sends no event";
    EXPECT_EQ(Out(), "123456") << "the seventh key is ignored";
    EXPECT_EQ(display->text(), "123456") << "plain, without tabs";
    Press({"-1", "-1"});
    EXPECT_EQ(Out(), "1234");
    Press({"-2"});
    EXPECT_EQ(Out(), "");
    EXPECT_EQ(display->text(), "");
    Press({"-1", "9"});
    EXPECT_EQ(Out(), "9");
}

TEST_F(KeypadTest, OrnTelFixedModeJudgesLikeTelAndClearsToPlaceholders) {
    Build(R"({"action": "OrnTel", "ISGuDingChangDu": true, "ZEROString": "*", "RightNum": "42",
              "curNum": {"var": "key"}, "outStringTEXT": "Display", "outString": {"var": "out"},
              "isTrue": "RIGHT", "isFalse": "WRONG"})");
    EXPECT_EQ(Press({"4", "3"}), (std::vector<std::string>{"Idle", "Wrong"}));
    EXPECT_EQ(Out(), "43");
    EXPECT_EQ(display->text(), "4\t3\t");
    EXPECT_EQ(Press({"-2"}), std::vector<std::string>{"Idle"});
    EXPECT_EQ(display->text(), "*\t*\t") << "cleared to placeholders";
    EXPECT_EQ(Out(), "") << "outString stays empty after a clear";
    EXPECT_EQ(Press({"4", "2"}), (std::vector<std::string>{"Idle", "Right"}));
    EXPECT_EQ(Out(), "42");
}

}  // namespace
