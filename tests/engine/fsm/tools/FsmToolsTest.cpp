// The graph check (lockwyn check) and the Graphviz output (lockwyn fsm-graph).
#include "../FsmTestSupport.h"
#include "engine/content/ContentCheck.h"
#include "engine/content/ContentErrors.h"
#include "engine/fsm/tools/FsmDot.h"
#include "engine/fsm/tools/FsmValidate.h"
#include "engine/reflect/EngineTypes.h"
#include "engine/resource/Resources.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace fsmtest {
namespace {

using namespace engine::fsm::tools;

// The path has to match exactly but the message only in part, so tests pin where a finding is and
// its key words, not the full sentence.
bool HasFinding(const std::vector<ContentError>& all, const std::string& path, const std::string& text) {
    for (auto& e : all)
        if (e.path == path && e.message.find(text) != std::string::npos) return true;
    return false;
}

// Attached to the expectations so that a failure prints every finding, one to a line.
std::string Dump(const std::vector<ContentError>& all) {
    std::string s;
    for (auto& e : all) s += e.ToString() + "\n";
    return s;
}

// The graph loads but holds two mistakes: PIGN is not among the declared events, and nothing leads
// to Orphan, whose own transition out doesn't help it. Nothing leads to Transform either, but it
// is listed in entryStates and must not be reported.
TEST_F(FsmTest, TheCheckFindsWhatLoadsButCantWork) {
    auto found = ValidateGraphText(R"({
        "events": ["PING"],
        "entryStates": ["Transform"],
        "variables": {"n": "float"},
        "states": [
          {"name": "Idle", "actions": [{"action": "SendEvent", "eventTarget": "self", "sendEvent": "PIGN"}],
           "transitions": {"PING": "Pinged"}},
          {"name": "Pinged"},
          {"name": "Orphan", "transitions": {"PING": "Idle"}},
          {"name": "Transform"}
        ]})",
                                   "Fsm/Check.json");
    // The exact count matters as much as the texts below, since it catches false findings about
    // Transform or the unused variable.
    EXPECT_EQ(found.size(), 2u) << Dump(found);
    EXPECT_TRUE(HasFinding(found, "/states/0/actions/0/sendEvent", "unknown event \"PIGN\"")) << Dump(found);
    EXPECT_TRUE(HasFinding(found, "/states/2", "state \"Orphan\" can't be reached")) << Dump(found);
    for (auto& e : found) EXPECT_EQ(e.file, "Fsm/Check.json");
}

// One graph with three separate errors shows that loading goes on after the first. A count of
// exactly three shows that the check doesn't report again what the load has already reported.
TEST_F(FsmTest, TheCheckReportsLoadErrorsOnceEach) {
    auto found = ValidateGraphText(R"({"variables": {"n": "float"}, "states": [{"name": "A", "actions": [
        {"action": "Teleport"}, {"action": "Wait", "speed": 1}, {"action": "SetIntValue", "variable": {"var": "n"}}]}]})",
                                   "g.json");
    EXPECT_EQ(found.size(), 3u) << Dump(found);
    EXPECT_TRUE(HasFinding(found, "/states/0/actions/0/action", "unknown action class"));
    EXPECT_TRUE(HasFinding(found, "/states/0/actions/1/speed", "unknown parameter"));
    // For a variable reference the path goes down to its "var" key. The types clash here because n
    // is a float and SetIntValue stores an int.
    EXPECT_TRUE(HasFinding(found, "/states/0/actions/2/variable/var", "is a float, this parameter takes an int"));
}

// No state leads to Reset, so it would be reported as unreachable if global transitions weren't
// counted as ways in.
TEST_F(FsmTest, GlobalTransitionsMakeTheirTargetsReachable) {
    auto found = ValidateGraphText(R"({"globalTransitions": {"RESET": "Reset"},
        "states": [{"name": "A"}, {"name": "Reset"}]})",
                                   "g.json");
    EXPECT_TRUE(found.empty()) << Dump(found);
}

// Swaps the in-memory assets for graphs and scenes read from the test data folder.
class FsmAssetsTest : public FsmTest {
protected:
    void SetUp() override {
        FsmTest::SetUp();
        // Must follow the base SetUp, which installs the in-memory source that this removes.
        SetTextSource({});
        Resources::SetRoot(LOCKWYN_TEST_DATA_DIR "/fsm/assets");
    }
    void TearDown() override {
        // The base goes first, so the world and the graph cache are emptied before the resources
        // are unloaded.
        FsmTest::TearDown();
        Resources::SetRoot("");
        Resources::UnloadAll();
    }
};

TEST_F(FsmAssetsTest, TheContentCheckCoversGraphAssetsAndTheFsmsOfScenes) {
    // Assets are named by their path below the resources folder, without the extension.
    EXPECT_EQ(FindGraphAssets(Resources::ResourcesFolder()),
              (std::vector<std::string>{"Fsm/Broken", "Fsm/Door", "Fsm/Unreachable"}));
    ContentReport report;
    {
        ContentErrorCollector collected;
        CheckFsmContent(LOCKWYN_TEST_DATA_DIR "/fsm/assets", report);
        // Replaces whatever the report held with the collector's list, so the count below is a
        // count of collected errors. It is read inside the block, while the collector still
        // exists.
        report.errors = collected.errors();
    }
    const std::string scene = LOCKWYN_TEST_DATA_DIR "/fsm/assets/Scenes/Hall.json";
    const std::string broken = LOCKWYN_TEST_DATA_DIR "/fsm/assets/Resources/Fsm/Broken.json";
    // Unlike HasFinding this compares the file as well, since one report mixes errors from assets
    // and scenes.
    auto in = [&](const std::string& file, const std::string& path, const std::string& text) {
        for (auto& e : report.errors)
            if (e.file == file && e.path == path && e.message.find(text) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(in(broken, "/states/0/actions/1/action", "unknown action class \"Teleport\"")) << Dump(report.errors);
    // For a graph written inline in a scene, the path first leads to the component within the
    // scene file and then goes on inside the graph from "inline".
    EXPECT_TRUE(in(scene, "/objects/0/children/2/components/0/inline/states/0/actions/0/gameObject",
                   "no object \"Hall/Nothing\"")) << Dump(report.errors);
    EXPECT_TRUE(in(scene, "/objects/0/children/2/components/0/inline/states/0/actions/1/time/var",
                   "unknown variable \"delay\"")) << Dump(report.errors);
    // One from Broken.json, two from the Hall scene and two from Unreachable.json.
    EXPECT_EQ(report.errors.size(), 5u) << Dump(report.errors);  // Unreachable.json adds two
    EXPECT_EQ(World::Get().ActiveScene().rootCount(), 0) << "the check leaves no objects behind";
}

// Uses no fixture, so it sets up and cleans up by itself.
TEST(FsmCheckFormats, AnimatorControllersAreNotTakenForGraphs) {
    namespace fs = std::filesystem;
    // The process id keeps test runs that overlap from sharing a folder.
    fs::path dir = fs::temp_directory_path() / ("lockwyn-formats-" + std::to_string(::getpid()));
    fs::create_directories(dir / "Resources/Anim");
    fs::create_directories(dir / "Resources/Fsm");
    fs::create_directories(dir / "Scenes");
    // Has a "states" list just as an FSM graph does, so that key alone can't tell the two formats
    // apart.
    const char* controller = R"({"states": [{"name": "open", "clip": "open", "loop": true}],
        "clips": [{"name": "open", "curves": [{"path": "", "property": "rotation", "keys": [[0, 0], [1, 90]]}]}]})";
    // Each stream is a temporary that closes at the end of its statement, so the files are
    // complete before the check reads them.
    std::ofstream(dir / "Resources/Anim/Door.controller.json") << controller;  // known by its name
    std::ofstream(dir / "Resources/Anim/Lamp.json") << controller;             // known by its use
    std::ofstream(dir / "Resources/Fsm/Switch.json") << R"({"states": [{"name": "Off"}]})";
    // This Animator reference is the only sign that Lamp.json is a controller, as its file name
    // doesn't say so.
    std::ofstream(dir / "Scenes/Room.json")
        << R"({"objects": [{"name": "Lamp", "components": [{"type": "Animator", "m_Controller": "Anim/Lamp"}]}]})";
    RegisterEngineTypes();
    RegisterFsmContentCheck();
    ContentReport report;
    {
        LogCapture quiet;
        CheckContent(dir.string(), report);
    }
    EXPECT_TRUE(report.ok()) << Dump(report.errors);
    // Reached even when the expectation above fails, because EXPECT doesn't leave the test; the
    // folder is removed either way.
    fs::remove_all(dir);
    World::Get().Clear();
}

TEST_F(FsmAssetsTest, TheContentCheckRunsTheFsmCheckOnceRegistered) {
    // Registering adds the check to the content check's list under the name "fsm".
    RegisterFsmContentCheck();
    auto names = ContentCheck::Names();
    EXPECT_NE(std::find(names.begin(), names.end(), "fsm"), names.end());
}

TEST_F(FsmAssetsTest, SceneGraphsShowStatesTransitionsAndActions) {
    std::string dot, error;
    ASSERT_TRUE(SceneToDot("Hall", dot, error)) << error;
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(dot.rfind("digraph \"Hall\" {", 0), 0u) << dot;
    // An FSM is labelled with the path of its object, followed by its own name in brackets.
    EXPECT_NE(dot.find("label=\"Hall/Door [Door]\""), std::string::npos) << dot;
    EXPECT_NE(dot.find("label=\"Hall/Lamp [Light]\""), std::string::npos) << dot;
    // Node names are built from indices: f0_s1 is the second state of the first FSM.
    EXPECT_NE(dot.find("f0_s1 -> f0_s2 [label=\"RIGHT\"]"), std::string::npos) << dot;
    EXPECT_NE(dot.find("f0_start -> f0_s0"), std::string::npos) << dot;
    // In Graphviz "\l" ends a label line and aligns it to the left.
    EXPECT_NE(dot.find("Wait time=2\\l"), std::string::npos) << dot;
    EXPECT_EQ(World::Get().ActiveScene().rootCount(), 0);
    // An unknown scene is a failure with a message, not an empty drawing.
    EXPECT_FALSE(SceneToDot("NoSuchScene", dot, error));
    EXPECT_NE(error.find("no scene \"NoSuchScene\""), std::string::npos);
}

TEST_F(FsmTest, TheGraphPictureMarksAndReportsUnknownActionsAndVariables) {
    GameObject& go = GameObject::Create("Door");
    FsmComponent& f = go.AddComponent<FsmComponent>();
    // The last argument says where the graph sits in its file, and every path in the warnings
    // below begins with it.
    f.SetGraphJson(Json::parse(R"({"states": [
        {"name": "A", "actions": [{"action": "Teleport"}], "transitions": {"FINISHED": "B"}},
        {"name": "B", "actions": [{"action": "SetIntValue", "variable": {"var": "nope"}, "value": 1}]},
        {"name": "C"}]})"),
                   "s.json", "/objects/0/components/0/inline");
    std::vector<ContentError> warnings;
    std::string dot = FsmsToDot({&f}, "t", nullptr, &warnings);
    // Drawn all the same, the faulty states in red with what is wrong.
    EXPECT_NE(dot.find("f0_s0 [label=\"A\\n?? Teleport\\l! unknown action class \\\"Teleport\\\""), std::string::npos) << dot;
    // Quotes inside a message are escaped, since the label is itself a quoted string.
    EXPECT_NE(dot.find("unknown variable \\\"nope\\\"\\l\", color=red, fontcolor=red];"), std::string::npos) << dot;
    EXPECT_NE(dot.find("f0_s0 -> f0_s1 [label=\"FINISHED\"]"), std::string::npos) << dot;
    // C is unreachable: a finding of the check too.
    std::vector<std::string> where;
    // Comparing the whole list checks the order too: findings follow the order of the states. B is
    // not reported as unreachable, because the transition from A counts although A's action is
    // unknown.
    for (const ContentError& w : warnings) where.push_back(w.file + " " + w.path);
    EXPECT_EQ(where, (std::vector<std::string>{"s.json /objects/0/components/0/inline/states/0/actions/0/action",
                                               "s.json /objects/0/components/0/inline/states/1/actions/0/variable/var",
                                               "s.json /objects/0/components/0/inline/states/2"}))
        << Dump(warnings);
}

// The two state names differ only by the quoted part, so RESET has to find the exact name "A",
// which is the second state, f0_s1.
TEST_F(FsmTest, GlobalTransitionsLeaveAnAnyStateNodeAndQuotesAreEscaped) {
    GraphLoadResult r = ParseGraphText(R"({"globalTransitions": {"RESET": "A"},
        "states": [{"name": "A \"one\"", "actions": [{"action": "Wait", "time": 1}]}, {"name": "A"}]})",
                                       "g.json", true);
    ASSERT_TRUE(r.graph);
    std::string dot = GraphToDot(*r.graph, "g");
    // A global transition belongs to no single state, so it is drawn dashed from a node of its
    // own.
    EXPECT_NE(dot.find("f0_any -> f0_s1 [label=\"RESET\", style=dashed]"), std::string::npos) << dot;
    EXPECT_NE(dot.find("label=\"A \\\"one\\\"\\nWait time=1\\l\""), std::string::npos) << dot;
}

}  // namespace
}  // namespace fsmtest
