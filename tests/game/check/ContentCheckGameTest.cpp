// `lockwyn check` over the game's content: the planted faults of tests/data/game/check/broken
// (one per kind), broken content that must not stop the check, the shipped assets, and the
// command itself (exit status, --json).
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/app/EngineSystems.h"
#include "engine/content/ContentCheck.h"
#include "engine/core/Log.h"
#include "engine/fsm/Variable.h"
#include "engine/object/World.h"
#include "engine/resource/Resources.h"
#include "game/GameModule.h"
#include "game/data/LWConfig.h"

namespace lockwyn_test {
namespace {

namespace fs = std::filesystem;

// Tests read this folder in place. The one that damages files works on a copy, so the planted
// faults stay as listed below.
const std::string kBroken = LOCKWYN_TEST_DATA_DIR "/game/check/broken";

// Installs the engine and the game on the shipped assets, then lets a test run the check on any
// folder through Check. TearDown puts back the shared state that this changes, so the tests do not
// depend on their order.
class GameContentCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Read before InstallEngineSystems, which is given another assets folder; afterwards the
        // old root could no longer be asked for.
        m_OldRoot = engine::Resources::Root();
        engine::InstallEngineSystems(LOCKWYN_ASSETS_DIR);
        lockwyn::InstallGame();
    }
    void TearDown() override {
        engine::Resources::SetRoot(m_OldRoot);
        // Cached resources, FSM globals and the game config are shared by the process, and a check
        // may have filled them from a broken folder. They are cleared here so that the next test
        // starts without them.
        engine::Resources::UnloadAll();
        engine::fsm::GlobalVariables::Reset();
        lockwyn::LWConfig::SetSP(nullptr);
    }
    static engine::ContentReport Check(const std::string& assets) {
        engine::ContentReport report;
        // Keeps the log lines of the check out of the test output. The findings are returned in
        // the report.
        engine::LogCapture quiet;
        engine::CheckContent(assets, report);
        return report;
    }
    std::string m_OldRoot;
};

std::string Relative(const std::string& file, const std::string& root) {
    // rfind with position 0 tests for a prefix. The added slash means that root "/a/broken"
    // matches "/a/broken/x.json", giving "x.json", but not "/a/broken2/x.json". A file outside the
    // root comes back unchanged.
    return file.rfind(root + "/", 0) == 0 ? file.substr(root.size() + 1) : file;
}

// One expected finding, with `file` relative to the checked folder. Adding a fault to the fixture
// folder means adding its row here, since both the report and the command's output are compared
// with the full list.
struct Planted {
    const char* file;
    // A JSON path whose array indexes count from zero. It is empty when the finding concerns the
    // file as a whole.
    const char* location;
    const char* kind;
    // Empty where the wording does not matter, since an empty text is found in any message.
    const char* says;  // a part of the message
};

// Each fault of the fixture, where it is found and what kind it is.
const Planted kPlanted[] = {
    // tables: rows that don't load, and references between tables
    {"Resources/Configs/BagItemCfg.json", "/1/IconUrl", "missing-image", "no icon \"nokey\""},
    {"Resources/Configs/BagItemCfg.json", "/1/Triggers/0", "unknown-trigger", "\"Ghost\""},
    {"Resources/Configs/BagItemCfg.json", "/1/UseTarget/0", "unknown-use-target", "no scene or template has an object"},
    {"Resources/Configs/BagItemCfg.json", "/2/CombineItemID", "unknown-recipe", "no recipe 9"},
    {"Resources/Configs/BagItemCfg.json", "/3/ID", "wrong-type", "row 3"},
    {"Resources/Configs/BagItemCfg.json", "/4/Triggers/0", "unknown-trigger", "\"Vase\""},
    {"Resources/Configs/BagItemCfg.json", "/4/UseTarget/0", "unknown-use-target", "no LWItemDrop arms"},
    {"Resources/Configs/BagItemCfg.json", "/5/Triggers/0", "unknown-state", "into \"s 3\", which no \"Door\" has"},
    {"Resources/Configs/BagItemCombineCfg.json", "/0/ItemID", "unknown-item", "no item 77"},
    {"Resources/Configs/BagItemCombineCfg.json", "/0/Items/1", "unknown-item", "no item 88"},
    {"Resources/Configs/LevelCfg.json", "/0/NextID", "unknown-level", "no level \"s9\""},
    {"Resources/Configs/LevelCfg.json", "/1/AnswerID", "missing-answer", "no answer page"},
    {"Resources/Configs/LevelCfg.json", "/1/Img", "missing-image", "no sprite \"UI/nopic\""},
    {"Resources/Configs/LevelCfg.json", "/2/ID", "missing-level-image", "no level image for \"s3\""},
    {"Resources/Configs/LevelCfg.json", "/2/Path", "missing-scene", "no scene \"Nowhere\""},
    {"Resources/Configs/LevelImgCfg.json", "/1/ItemImg", "missing-image", "no sprite \"UI/none\""},
    {"Resources/Configs/AnswerCfg.json", "/0/LangTxt", "missing-language", "\"zh-hk\", \"jp\", \"ko\""},
    {"Resources/Configs/AnswerCfg.json", "/0/LangTxt/fr", "unknown-language", "\"fr\""},
    {"Resources/Configs/TipCfg.json", "/1/LangTxt", "missing-text", "lacks \"en\", \"zh-hk\", \"jp\""},
    {"Resources/Configs/Notes.json", "", "bad-json", "invalid JSON"},
    // FSM graphs: references to sounds, achievements, scenes, other FSMs, their states,
    // events and variables
    {"Resources/Fsm/Door.json", "/states/0/actions/0/fsmName", "unknown-fsm", "no FSM \"Lock\" on Door"},
    {"Resources/Fsm/Door.json", "/states/1/actions/0/audioID", "missing-sound", "no sound \"creak\""},
    {"Resources/Fsm/Door.json", "/states/1/actions/2/AchievementID", "unknown-achievement", "no achievement 7"},
    {"Resources/Fsm/Door.json", "/states/1/actions/3/sendEvent", "unknown-event", "\"SHINE\""},
    {"Resources/Fsm/Door.json", "/states/1/actions/4/StateName", "unknown-state", "no state \"Bright\""},
    {"Resources/Fsm/Door.json", "/states/2/actions/0/sceneName", "missing-scene", "no scene \"Nowhere\""},
    {"Resources/Fsm/Attic.json", "/states/0/actions/0/time", "wrong-type", ""},
    {"Resources/Fsm/Attic.json", "/states/0/actions/1/variable/var", "unknown-variable", "\"nope\""},
    {"Resources/Fsm/Attic.json", "/states/1", "unreachable-state", "\"Hidden\""},
    {"Resources/Fsm/Attic.json", "/states/1/actions/0/action", "unknown-action", "\"Teleport\""},
    // templates and scenes
    {"Resources/Props/Crate.json", "/components/0", "unknown-type", "\"Teleporter\""},
    {"Resources/Props/DragLamp.json", "", "unknown-state", "plays \"glow\", which its animator controller lacks"},
    {"Scenes/Broken.json", "", "bad-json", ""},
    {"Scenes/s1.json", "/objects/4/components/0/inline/states/1/actions/0/variableName", "unknown-variable",
     "has no variable \"used\""},
    {"Resources/Props/Key.json", "/components/0/inline/states/0/actions/0/fsmName", "unknown-fsm",
     "no FSM \"Keypad\" on Pad"},  // placed in s1; on its own the template's ".." names nothing to check
    {"Scenes/s1.json", "/objects/6/components/1/inline/states/0/actions/0", "unknown-use-target",
     "LWItemDrop arms \"Chest\", but no item"},
    {"Scenes/s1.json", "/objects/1/components/2/inline", "unknown-state", "no state \"StartStageTransform\""},
    {"Scenes/s2.json", "/objects", "main-camera", "no main camera"},
    {"Scenes/s2.json", "/objects/4/components/1/inline/states/0/actions/0/stateName", "unknown-state", "no state \"spin\""},
    {"Scenes/s2.json", "/objects/4/components/1/inline/states/0/actions/1/Stage", "bad-value",
     "stage 3, but the level scene has 1"},
    {"Scenes/s2.json", "/objects/2", "level-scene", "a second LevelScene component, on Level Again"},
    {"Scenes/s2.json", "/objects/3/components/1/inline/states/0/actions/0", "missing-resource", "\"AchAnimator/achAnimCtrl\""},
    {"Scenes/s2.json", "/objects/3/components/1/inline/states/0/actions/0", "missing-resource", "\"VFX/star\""},
    {"Scenes/s2.json", "/objects/3/components/1/inline/states/0/actions/0", "unknown-achievement", "achievement 2"},
    // the music the launch plays
    {"Resources", "", "missing-sound", "no music \"bgm\""},
};

TEST_F(GameContentCheckTest, EveryPlantedFaultIsFoundOnceWithFileLocationAndKind) {
    const engine::ContentReport report = Check(kBroken);
    EXPECT_FALSE(report.ok());
    // The faults are compared in two ways. The loop looks for a finding with the right message for
    // each planted row, and the sorted lists then show that nothing was reported beyond these
    // rows.
    std::vector<std::string> found, expected;
    for (const engine::ContentError& e : report.errors) found.push_back(Relative(e.file, kBroken) + " " + e.path + " " + e.kind);
    for (const Planted& p : kPlanted) {
        expected.push_back(std::string(p.file) + " " + p.location + " " + p.kind);
        // The message takes part in the match because file, location and kind can coincide: the
        // same action in s2.json lacks both an animator and an effect, and both are
        // "missing-resource".
        auto hit = std::find_if(report.errors.begin(), report.errors.end(), [&](const engine::ContentError& e) {
            return Relative(e.file, kBroken) == p.file && e.path == p.location && e.kind == p.kind &&
                   e.message.find(p.says) != std::string::npos;
        });
        EXPECT_NE(hit, report.errors.end()) << p.file << " " << p.location << " " << p.kind << ": \"" << p.says << "\"";
    }
    std::sort(found.begin(), found.end());
    std::sort(expected.begin(), expected.end());
    // Repeats count in this comparison. The two "missing-resource" faults of s2.json give two
    // equal strings, so the report must contain that string twice.
    EXPECT_EQ(found, expected);

    // The report is already in its final order: tidying a shuffled copy gives it back.
    std::vector<engine::ContentError> shuffled = report.errors;
    // The first three findings now occur twice, so tidying has to remove three entries as well as
    // restore the order.
    shuffled.insert(shuffled.end(), report.errors.begin(), report.errors.begin() + 3);  // and repeats
    // A fixed seed repeats the same shuffle on each run, so a failure can be reproduced.
    std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(7));
    engine::TidyFindings(shuffled);
    // Has to stop the test on a mismatch, because the loop indexes both lists by the same number.
    ASSERT_EQ(shuffled.size(), report.errors.size());
    for (std::size_t i = 0; i < shuffled.size(); ++i) EXPECT_EQ(shuffled[i].ToString(), report.errors[i].ToString());
    // Nothing built for the check stays behind.
    EXPECT_EQ(engine::World::Get().ActiveScene().rootCount(), 0);
}

TEST(ContentFindings, AreSortedByFileThenLocationWithNumbersInOrderAndKeptOnce) {
    // Six findings, one of them an exact repeat. The four different ones without a kind get it
    // from their message: "key already used", for instance, becomes "duplicate-key".
    std::vector<engine::ContentError> findings = {
        {"b.json", "/10/ID", "key already used by row 0"},          {"a.json", "/objects/2", "unknown component type \"X\""},
        {"b.json", "/2/ID", "expected an integer, found a string"}, {"b.json", "/10/ID", "key already used by row 0"},
        {"a.json", "", "invalid JSON: parse error", "bad-json"},    {"b.json", "/2/ID", "odd", "bad-value"},
    };
    engine::TidyFindings(findings);
    std::vector<std::string> out;
    for (const auto& e : findings) out.push_back(e.file + " " + e.path + " " + e.kind);
    // An empty location sorts first within its file, which leaves two spaces in the first string.
    // Index 2 comes before 10 because numbers are compared by value; as text, "/10" would precede
    // "/2". The two findings at /2/ID differ in message and kind, so both stay.
    EXPECT_EQ(out, (std::vector<std::string>{"a.json  bad-json", "a.json /objects/2 unknown-type", "b.json /2/ID wrong-type",
                                             "b.json /2/ID bad-value", "b.json /10/ID duplicate-key"}));
}

TEST_F(GameContentCheckTest, TheShippedAssetsPass) {
    const engine::ContentReport report = Check(LOCKWYN_ASSETS_DIR);
    // Adds a failure for each finding, so one run lists them all.
    for (const engine::ContentError& e : report.errors) ADD_FAILURE() << e.ToString() << " [" << e.kind << "]";
    // Guards against passing because hardly anything was read: an empty or wrong folder would also
    // have few findings in its files.
    EXPECT_GT(report.filesChecked, 100);
}

// Content broken in ways a loader might trip over: each is a finding at its file, and no check
// stops half-way.
TEST_F(GameContentCheckTest, BrokenContentIsReportedAndNeverStopsTheCheck) {
    struct Case {
        const char* file;  // under the assets folder; empty: remove `remove`
        const char* text;
        const char* remove;
    };
    // Each text is valid JSON of the wrong shape, apart from the empty file and the answer page.
    // That page is an ordinary literal because it needs the escapes for two bytes that are not
    // valid UTF-8, and a raw string would keep the backslashes. The last two cases remove a whole
    // folder.
    const Case cases[] = {
        {"Resources/Configs/LevelCfg.json", R"({"ID": "s1"})", nullptr},
        {"Resources/Configs/LevelCfg.json", R"([7, "s1", null, [1]])", nullptr},
        {"Resources/Configs/BagItemCfg.json",
         R"([{"ID": 1, "IconUrl": 5, "UseTarget": "Door", "Triggers": [1, {}], "IsCanCombine": "yes"}])", nullptr},
        {"Resources/Configs/BagItemCombineCfg.json", R"([{"ID": 1, "ItemID": 1, "Items": "1", "ItemNums": {"a": 1}}])", nullptr},
        {"Resources/Configs/TipCfg.json", R"([{"LevelID": 1, "LangTxt": ["en", "Look"]}, {"LevelID": 2, "LangTxt": {"en": 3}}])",
         nullptr},
        {"Resources/Configs/AnswerCfg.json", "[{\"LevelID\": 1, \"TipImg\": \"UI/pic\", \"LangTxt\": {\"en\": \"\xff\xfe\"}}]",
         nullptr},
        {"Resources/LWConfig.json", R"({"type": "LWConfig", "m_AudioRootPath": 3})", nullptr},
        {"Resources/Fsm/Door.json",
         R"({"states": [{"name": "A", "actions": [{"action": "LWItemDrop", "gameObject": 5, "fsmName": ["x"]},
            {"action": "SendEvent", "eventTarget": {"target": "fsm", "gameObject": {"var": 1}}, "sendEvent": 2},
            {"action": "LWFsmChangeState", "FsmComponent": {"object": 3}, "StateName": {}}]}]})",
         nullptr},
        {"Scenes/s1.json", R"({"objects": [{"name": "Door", "components": [{"type": "FSM", "graph": 12, "variables": [1]}]}]})",
         nullptr},
        {"Resources/Configs/AchievementCfg.json", "", nullptr},
        {"Resources/Configs/ChannelPlatformCfg.json", R"([{"Name": "default", "ClassName": 3, "ChannelCfgPath": {}}])", nullptr},
        {"Resources/Fsm/Attic.json", R"({"states": 5, "variables": {"x": {"type": "gameObject", "value": 2}}})", nullptr},
        {"Scenes/s2.json", R"({"objects": {"name": "Level"}})", nullptr},
        {"", nullptr, "Resources/Configs"},
        {"", nullptr, "Scenes"},
    };
    for (const Case& c : cases) {
        // An empty `file` selects the removal case, and `remove` then names the folder.
        const std::string where = c.file[0] ? c.file : c.remove;
        SCOPED_TRACE(where);
        // The process id keeps test programs that run at the same time out of each other's folder.
        const fs::path dir = fs::temp_directory_path() / ("lockwyn-check-" + std::to_string(::getpid()));
        // Clears what a stopped run may have left, since a failed ASSERT below returns before the
        // folder is removed.
        fs::remove_all(dir);
        // A fresh copy for each case, so damage from one case does not carry over into the next.
        fs::copy(kBroken, dir, fs::copy_options::recursive);
        if (c.remove)
            fs::remove_all(dir / c.remove);
        else
            std::ofstream(dir / c.file, std::ios::binary | std::ios::trunc) << c.text;
        engine::ContentReport report;
        // The report is assigned inside the macro, so it is declared beforehand to be usable after
        // it.
        ASSERT_NO_THROW(report = Check(dir.string()));
        EXPECT_FALSE(report.ok());
        // This kind would mean that a check gave up on the content instead of describing what is
        // wrong with it.
        for (const engine::ContentError& e : report.errors) EXPECT_NE(e.kind, "check-failed") << e.ToString();
        // The broken file itself is named (a removed folder: the tables that aren't there).
        const std::string named =
            c.remove ? (std::string(c.remove) == "Scenes" ? "Resources/Configs/LevelCfg.json" : c.remove) : c.file;
        // Compares by prefix, so for the removed "Resources/Configs" a finding at any table in it
        // counts. With "Scenes" removed there is no scene file left to name, and the fault is
        // expected at the level table, whose rows refer to the scenes.
        EXPECT_TRUE(
            std::any_of(report.errors.begin(), report.errors.end(),
                        [&](const engine::ContentError& e) { return Relative(e.file, dir.string()).rfind(named, 0) == 0; }))
            << "nothing reported at " << named;
        // Findings may quote the invalid bytes of the answer page. The JSON library throws on
        // these by default when writing; the replace handler writes a substitute character
        // instead.
        EXPECT_NO_THROW(engine::FindingsJson(report.errors).dump(-1, ' ', false, engine::Json::error_handler_t::replace));
        fs::remove_all(dir);
    }
}

// The command, as editors run it.
struct CommandRun {
    // Stays -1 if the command could not be started, and is also -1 if it ended by a signal rather
    // than an exit.
    int status = -1;
    std::string out;
};
CommandRun Lockwyn(const std::string& args) {
    CommandRun r;
    // SDL's dummy drivers let the program run without a display or sound device. Error output is
    // discarded so that `out` holds standard output alone and can be parsed as JSON. The arguments
    // go into the shell line as they are, so the shell splits them at spaces.
    const std::string command = std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ") + LOCKWYN_BINARY_DIR +
                                "/app/lockwyn " + args + " 2>/dev/null";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return r;
    char buffer[4096];
    // fread returns the number of bytes read and 0 at the end. The buffer has no terminating zero,
    // so the count is what limits each append.
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) r.out.append(buffer, n);
    // Waits for the command to end and returns its wait status, which is not yet the exit code: on
    // Linux, exit code 1 arrives as 256. WEXITSTATUS extracts the code and has a meaning only
    // after a normal exit.
    const int status = ::pclose(pipe);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

TEST_F(GameContentCheckTest, TheCommandExitsOneOnFindingsAndPrintsThemAsJson) {
    // The command is a separate program. If it were missing, the shell would return 127 and the
    // checks below would fail without saying why.
    ASSERT_TRUE(fs::exists(std::string(LOCKWYN_BINARY_DIR) + "/app/lockwyn")) << "build the lockwyn program first";
    const CommandRun json = Lockwyn("--assets " + kBroken + " check --json");
    EXPECT_EQ(json.status, 1);
    // Parsing with exceptions off turns bad output into a value that is not an array, so the next
    // line fails and prints the output instead of throwing.
    const engine::Json findings = engine::Json::parse(json.out, nullptr, false);
    ASSERT_TRUE(findings.is_array()) << json.out;
    // The command has to report as many findings as the check made inside the test program.
    EXPECT_EQ(findings.size(), std::size(kPlanted));
    for (const engine::Json& f : findings) {
        // Exactly the four fields below and no others. A missing one reads as null, which is not a
        // string.
        EXPECT_EQ(f.size(), 4u) << f.dump();
        for (const char* key : {"file", "location", "message", "kind"})
            EXPECT_TRUE(f.value(key, engine::Json()).is_string()) << f.dump();
    }
    // The fixture has one fault of this kind, so the first match is the one wanted.
    auto hit = std::find_if(findings.begin(), findings.end(),
                            [](const engine::Json& f) { return f.value("kind", "") == "unknown-recipe"; });
    // Stops the test before the iterator is used, as the end of the array must not be
    // dereferenced.
    ASSERT_NE(hit, findings.end());
    EXPECT_EQ(Relative((*hit)["file"].get<std::string>(), kBroken), "Resources/Configs/BagItemCfg.json");
    EXPECT_EQ((*hit)["location"], "/2/CombineItemID");

    // Without --json the same faults give readable text, and the exit status is still 1.
    const CommandRun human = Lockwyn("--assets " + kBroken + " check");
    EXPECT_EQ(human.status, 1);
    EXPECT_NE(human.out.find("problems"), std::string::npos) << human.out;

    // No --assets here, so the program uses its default folder.
    const CommandRun shipped = Lockwyn("check --json");
    EXPECT_EQ(shipped.status, 0) << shipped.out;
    // With nothing to report the output is still JSON, an empty array rather than no text, so an
    // editor can parse it in the same way.
    EXPECT_EQ(engine::Json::parse(shipped.out, nullptr, false), engine::Json::array()) << shipped.out;
}

}  // namespace
}  // namespace lockwyn_test
