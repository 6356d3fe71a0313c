// Graphs from data: bad input is reported with file and location, its FSM stays inactive and
// the rest runs; graph assets, scene files and per-object variable values.
#include "FsmTestSupport.h"
#include "engine/content/ContentErrors.h"
#include "engine/render/Sprite.h"
#include "engine/resource/Resources.h"
#include "engine/resource/TextAsset.h"
#include "engine/scene/SceneLoader.h"
#include "engine/fsm/tools/FsmValidate.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace fsmtest {
namespace {

// One row of the table below: a graph with a fault and the first error it must give. The location
// has to match exactly, while the message need only occur within the error's text.
struct BadGraph {
    // Becomes part of the test's name, so it must be unique in the table and use only letters,
    // digits and underscores, as GoogleTest demands.
    const char* name;
    const char* json;
    const char* location;  // JSON path of the first error
    const char* message;
};

// Joins the usual fixture with a table row, so that each case gets a fresh fixture object and
// reads its row through GetParam().
class FsmBadGraphTest : public FsmTest, public ::testing::WithParamInterface<BadGraph> {};

TEST_P(FsmBadGraphTest, IsReportedWithFileAndLocationAndItsFsmStaysInactive) {
    const BadGraph& c = GetParam();
    assets["Fsm/Case"] = c.json;
    GameObject& bad = GameObject::Create("bad");
    GameObject& good = GameObject::Create("good");
    FsmComponent& broken = bad.AddComponent<FsmComponent>();
    // The graph is set by asset path rather than as text through AddFsm, so that the error has a
    // file to name.
    broken.SetGraphPath("Fsm/Case");
    FsmComponent& fine = AddFsm(good, R"({"states": [{"name": "A", "transitions": {"FINISHED": "B"}}, {"name": "B"}]})");

    // The collector and the log capture have to exist before the frames run: the graph is loaded
    // when the FSM starts, and errors are reported at that moment.
    ContentErrorCollector collected;
    LogCapture cap;
    Frames(2);
    EXPECT_TRUE(broken.failed());
    EXPECT_FALSE(broken.initialized());
    EXPECT_EQ(broken.activeStateName(), "");
    // Stops the test here if there is no error, since front() on an empty vector is undefined.
    ASSERT_FALSE(broken.loadErrors().empty());
    const ContentError& e = broken.loadErrors().front();
    EXPECT_EQ(e.file, "mem/Fsm/Case.json");
    EXPECT_EQ(e.path, c.location);
    EXPECT_NE(e.message.find(c.message), std::string::npos) << e.message;
    EXPECT_FALSE(collected.errors().empty()) << "reported where the content check gathers errors";
    EXPECT_TRUE(cap.Contains("FSM bad [FSM] is inactive"));
    EXPECT_EQ(fine.activeStateName(), "B") << "the rest of the scene runs";

    // An event normally starts an FSM that hasn't started yet. One that failed to load must not be
    // started this way.
    broken.SendEvent("ANY");  // ignored, and nothing breaks
    EXPECT_FALSE(broken.initialized());
}

// Apart from its one fault a graph is kept valid, so the first error can't come from something
// else: UnknownMember, for instance, still has a proper state. Locations count from 0 and go as
// deep as the value at fault. An unknown action ends in /action, a wrong variable reference in
// /var or /global, and a duplicate state is reported at the second one, /states/1. The lambda at
// the end turns a row's name into the name of its test.
INSTANTIATE_TEST_SUITE_P(
    Cases, FsmBadGraphTest,
    ::testing::Values(
        BadGraph{"Syntax", R"({"states": [)", "", "invalid JSON"},
        BadGraph{"NoStates", R"({"name": "x"})", "", "needs at least one state"},
        BadGraph{"UnknownMember", R"({"stats": [], "states": [{"name": "A"}]})", "/stats", "unknown member \"stats\""},
        BadGraph{"UnknownClass", R"({"states": [{"name": "A", "actions": [{"action": "Teleport"}]}]})",
                 "/states/0/actions/0/action", "unknown action class \"Teleport\""},
        BadGraph{"UnknownParameter", R"({"states": [{"name": "A", "actions": [{"action": "Wait", "speed": 2}]}]})",
                 "/states/0/actions/0/speed", "unknown parameter \"speed\" of action Wait"},
        BadGraph{"BadValue", R"({"states": [{"name": "A", "actions": [{"action": "Wait", "time": "soon"}]}]})",
                 "/states/0/actions/0/time", "expected a number"},
        BadGraph{"UnknownVariable",
                 R"({"states": [{"name": "A", "actions": [{"action": "Wait", "time": {"var": "delay"}}]}]})",
                 "/states/0/actions/0/time/var", "unknown variable \"delay\""},
        BadGraph{"WrongVariableType", R"({"variables": {"delay": "string"},
                 "states": [{"name": "A", "actions": [{"action": "Wait", "time": {"var": "delay"}}]}]})",
                 "/states/0/actions/0/time/var", "variable \"delay\" is a string, this parameter takes a float"},
        BadGraph{"UnknownGlobal",
                 R"({"states": [{"name": "A", "actions": [{"action": "Wait", "time": {"global": "g"}}]}]})",
                 "/states/0/actions/0/time/global", "unknown global variable \"g\""},
        BadGraph{"UnknownTargetState", R"({"states": [{"name": "A", "transitions": {"GO": "Nowhere"}}]})",
                 "/states/0/transitions/GO", "unknown state \"Nowhere\""},
        BadGraph{"UnknownStartState", R"({"startState": "Z", "states": [{"name": "A"}]})", "/startState",
                 "unknown start state \"Z\""},
        BadGraph{"DuplicateState", R"({"states": [{"name": "A"}, {"name": "A"}]})", "/states/1",
                 "state \"A\" is defined twice"},
        BadGraph{"BadVariableType", R"({"variables": {"n": "integer"}, "states": [{"name": "A"}]})", "/variables/n",
                 "needs a type"},
        BadGraph{"ConstantWhereAResultGoes",
                 R"({"states": [{"name": "A", "actions": [{"action": "SetStringValue", "variable": "label", "value": "x"}]}]})",
                 "/states/0/actions/0/variable", "receives a result: name a variable"},
        BadGraph{"BadEventTarget",
                 R"({"states": [{"name": "A", "actions": [{"action": "SendEvent", "eventTarget": "everyone"}]}]})",
                 "/states/0/actions/0/eventTarget", "unknown event target \"everyone\""}),
    [](const ::testing::TestParamInfo<BadGraph>& info) { return std::string(info.param.name); });

// With no file to point into, the message itself has to carry the path that was asked for.
TEST_F(FsmTest, AMissingGraphAssetNamesItsPath) {
    GameObject& go = GameObject::Create("o");
    FsmComponent& f = go.AddComponent<FsmComponent>();
    f.SetGraphPath("Fsm/Nothing");
    Frame();
    ASSERT_TRUE(f.failed());
    EXPECT_NE(f.loadErrors().front().message.find("FSM graph \"Fsm/Nothing\" not found"), std::string::npos);
}

// Z is no state of this graph, so it can't load. Three FSMs ask for it and one error is collected:
// the outcome of parsing is kept with the asset, also when it is a failure, and later users don't
// report it again.
TEST_F(FsmTest, AGraphAssetIsParsedOnceForEveryFsmUsingIt) {
    assets["Fsm/Bad"] = R"({"states": [{"name": "A", "transitions": {"GO": "Z"}}]})";
    ContentErrorCollector collected;
    for (const char* n : {"a", "b", "c"}) GameObject::Create(n).AddComponent<FsmComponent>().SetGraphPath("Fsm/Bad");
    Frame();
    EXPECT_EQ(collected.errors().size(), 1u) << "a broken graph is reported once, however many FSMs use it";
}

TEST_F(FsmTest, VariableValuesOnTheObjectOverrideTheGraphs) {
    assets["Fsm/Counter"] = R"({"variables": {"count": {"type": "int", "value": 1}}, "states": [{"name": "A"}]})";
    GameObject& a = GameObject::Create("a");
    GameObject& b = GameObject::Create("b");
    FsmComponent& fa = a.AddComponent<FsmComponent>();
    fa.SetGraphPath("Fsm/Counter");
    FsmComponent& fb = b.AddComponent<FsmComponent>();
    fb.SetGraphPath("Fsm/Counter");
    // Set before the frame in which the FSM loads. The object's 5 replaces the graph's 1 for this
    // FSM only; the other one, sharing the same asset, keeps 1.
    fb.SetVariableValues(Json::parse(R"({"count": 5})"));
    Frame();
    EXPECT_EQ(fa.FindVariable("count", VarType::Int)->GetInt(), 1);
    EXPECT_EQ(fb.FindVariable("count", VarType::Int)->GetInt(), 5) << "each FSM has its own variables";

    GameObject& c = GameObject::Create("c");
    FsmComponent& fc = c.AddComponent<FsmComponent>();
    fc.SetGraphPath("Fsm/Counter");
    // The file and JSON path say where the values were written, so that errors point into the
    // scene and not into the graph. The unknown key is appended to the given path: ".../variables"
    // becomes ".../variables/cuont". One misspelt name is enough to keep the FSM from running.
    fc.SetVariableValues(Json::parse(R"({"cuont": 5})"), "scene.json", "/objects/2/components/0/variables");
    Frame();
    ASSERT_TRUE(fc.failed());
    EXPECT_EQ(fc.loadErrors().front().path, "/objects/2/components/0/variables/cuont");
}

// Fixture for tests that read real files from the test data directory instead of the in-memory
// assets.
class FsmFileTest : public FsmTest {
protected:
    void SetUp() override {
        // The base goes first, so that the text source and root chosen below are the ones in force
        // when the test begins.
        FsmTest::SetUp();
        SetTextSource({});  // the engine's resources, from the test assets
        // The path is built by joining adjacent string literals, so the macro must expand to a
        // literal and not to a variable.
        Resources::SetRoot(LOCKWYN_TEST_DATA_DIR "/fsm/assets");
    }
    void TearDown() override {
        FsmTest::TearDown();
        Resources::SetRoot("");
        // Resources loaded from the test root must not stay behind, or a later test could be
        // handed them under the same path.
        Resources::UnloadAll();
    }
};

TEST_F(FsmFileTest, ASceneFileBuildsItsFsmsAndReportsInlineGraphsAtTheirPlaceInTheFile) {
    ContentErrorCollector collected;
    // Succeeds although the Trap has a broken graph: a faulty FSM is reported by itself and
    // doesn't stop the scene from being built.
    ASSERT_TRUE(SceneLoader::BuildFile(SceneLoader::SceneFile("Hall"), nullptr, true));
    Frame();
    GameObject* door = GameObject::Find("Hall/Door");
    GameObject* lamp = GameObject::Find("Hall/Lamp");
    GameObject* trap = GameObject::Find("Hall/Trap");
    ASSERT_TRUE(door && lamp && trap);
    FsmComponent* doorFsm = FsmComponent::Find(*door, "Door");
    FsmComponent* light = FsmComponent::Find(*lamp, "Light");
    ASSERT_TRUE(doorFsm && light);
    EXPECT_EQ(doorFsm->FindVariable("keyId", VarType::Int)->GetInt(), 7) << "the scene's value for this door";

    // The door's change of state and its event to the lamp both happen within this call, so the
    // lamp can be checked without running a frame.
    doorFsm->SendEvent("KEY");
    EXPECT_EQ(doorFsm->activeStateName(), "Open");
    EXPECT_EQ(light->activeStateName(), "On") << "the door's event reached the lamp by its path";
    // Two seconds are 120 frames at 60 a second; this runs one more.
    Frames(121);
    EXPECT_EQ(doorFsm->activeStateName(), "Shut") << "back after the two-second wait";

    FsmComponent* trapFsm = trap->GetComponent<FsmComponent>();
    ASSERT_TRUE(trapFsm->failed());
    ASSERT_EQ(collected.errors().size(), 1u);
    EXPECT_EQ(collected.errors()[0].file, SceneLoader::SceneFile("Hall"));
    // The inline graph's own path is appended to its place in the scene. It reads as the first
    // object, its third child, that child's first component, and then, inside the inline graph,
    // the time of the second action in the first state.
    EXPECT_EQ(collected.errors()[0].path, "/objects/0/children/2/components/0/inline/states/0/actions/1/time/var");
}

// Covers two ways to lack a graph. Bolt names one that doesn't exist, so the error points at its
// "graph" member; Glow names none, so there is no member to point at and the component itself is
// given.
TEST_F(FsmFileTest, AnFsmWithoutItsGraphIsNamedByItsObjectAndItsPlaceInTheFile) {
    // The process id keeps test processes running at the same time from writing to each other's
    // file.
    std::filesystem::path file = std::filesystem::temp_directory_path() / ("lockwyn-unwired-" + std::to_string(::getpid()) + ".json");
    // The stream is a temporary: it is closed at the end of this statement, so the text is on disk
    // before the scene is built from it.
    std::ofstream(file) << R"({"objects": [{"name": "Hall", "children": [{"name": "Lock", "components": [
        {"type": "FSM", "fsmName": "Bolt", "graph": "Fsm/Nothing"},
        {"type": "FSM", "fsmName": "Glow"}]}]}]})";
    ContentErrorCollector collected;
    LogCapture quiet;
    ASSERT_TRUE(SceneLoader::BuildFile(file.string(), nullptr, true));
    Frame();
    // Deleted once the FSMs have tried to load. The check further down therefore works from the
    // file name and place the components remember, not from the file.
    std::filesystem::remove(file);
    std::vector<std::string> found;
    for (const ContentError& e : collected.errors())
        if (e.file == file.string()) found.push_back(e.path + " " + e.message);
    EXPECT_EQ(found, (std::vector<std::string>{
                         "/objects/0/children/0/components/0/graph FSM \"Bolt\" on Hall/Lock names the graph "
                         "\"Fsm/Nothing\", which does not exist",
                         "/objects/0/children/0/components/1 FSM \"Glow\" on Hall/Lock has no graph (set \"graph\" or "
                         "\"inline\")"}));
    // The check says the same, at the same places.
    GameObject* lock = GameObject::Find("Hall/Lock");
    ASSERT_NE(lock, nullptr);
    std::vector<std::string> checked;
    // Goes through the components in the order of the file, which the comparison below relies on:
    // Bolt first, then Glow.
    for (FsmComponent* f : lock->GetComponents<FsmComponent>())
        for (const ContentError& e : tools::ValidateFsmComponent(*f)) checked.push_back(e.file + " " + e.path);
    EXPECT_EQ(checked, (std::vector<std::string>{file.string() + " /objects/0/children/0/components/0/graph",
                                                 file.string() + " /objects/0/children/0/components/1"}));
}

TEST_F(FsmFileTest, GlobalsComeFromTheGlobalsAssetForCodeAndGraphsAlike) {
    // No FSM exists yet, so this lookup alone has to bring in the globals asset, where the value 1
    // comes from.
    FsmVariable* stage = GlobalVariables::Get().Find("LWGlobalCurStage", VarType::Int);
    ASSERT_NE(stage, nullptr) << "code may ask before any FSM has";
    EXPECT_EQ(stage->GetInt(), 1);
    GameObject& go = GameObject::Create("o");
    AddFsm(go, R"({"states": [{"name": "A", "actions": [
        {"action": "SetIntValue", "variable": {"global": "LWGlobalCurStage"}, "value": 2}]}]})");
    Frame();
    // Read through the pointer taken before the FSM was made: the graph wrote to the same
    // variable, and loading it didn't replace or reset the globals.
    EXPECT_EQ(stage->GetInt(), 2);
}

TEST_F(FsmFileTest, ObjectValuesHoldResourcesOfTheirOwnType) {
    GameObject& go = GameObject::Create("o");
    FsmComponent& f = AddFsm(go, R"({"variables": {
        "doc": {"type": "object", "value": {"resource": "Fsm/Door", "type": "TextAsset"}},
        "self": {"type": "object", "value": {"object": "owner", "component": "FSM"}}},
        "states": [{"name": "A"}]})");
    // Loads the graph directly, so the variables can be read without running a frame.
    ASSERT_TRUE(f.Load());
    const ObjectValue& doc = f.FindVariable("doc", VarType::Object)->GetObject();
    ASSERT_NE(doc.Resource<engine::TextAsset>(), nullptr);
    EXPECT_EQ(doc.Resource<Sprite>(), nullptr) << "asked as another type, it reads as none";
    // The object has a single FSM, so "owner" with component "FSM" leads back to the very FSM that
    // holds the variable.
    EXPECT_EQ(f.FindVariable("self")->GetObject().As<FsmComponent>(), &f);

    GameObject& bad = GameObject::Create("bad");
    // Two separate faults: the path in "a" exists, as the first half of the test shows, but its
    // type is unknown; in "b" the type is known but nothing is at the path. Both are listed, so
    // loading goes on after the first bad value.
    FsmComponent& g = AddFsm(bad, R"({"variables": {
        "a": {"type": "object", "value": {"resource": "Fsm/Door", "type": "Sound"}},
        "b": {"type": "object", "value": {"resource": "Nothing/Here", "type": "TextAsset"}}},
        "states": [{"name": "A"}]})");
    EXPECT_FALSE(g.Load());
    // Stops the test unless there are exactly two errors, because both are read by index below.
    ASSERT_EQ(g.loadErrors().size(), 2u);
    EXPECT_EQ(g.loadErrors()[0].path, "/variables/a/value");
    EXPECT_NE(g.loadErrors()[0].message.find("unknown resource type \"Sound\""), std::string::npos);
    EXPECT_NE(g.loadErrors()[1].message.find("no TextAsset at \"Nothing/Here\""), std::string::npos);
}

}  // namespace
}  // namespace fsmtest
