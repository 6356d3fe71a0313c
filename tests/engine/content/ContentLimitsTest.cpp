/*
 * Checks that content which is too large, too deep or multiplies itself ends in an error naming
 * its place, instead of being read or built without bound. The tests go from the JSON parser and
 * its messages through graph text and file sizes to whole scenes and templates. They share
 * process-wide limits, resources and world, so the fixture puts that state back after each test,
 * and a test lowers a limit before the call that should hit it.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/content/ContentErrors.h"
#include "engine/content/ContentLimits.h"
#include "engine/core/Log.h"
#include "engine/fsm/Graph.h"
#include "engine/reflect/JsonCodec.h"
#include "engine/resource/JsonFile.h"
#include "engine/resource/TextAsset.h"
#include "engine/scene/FixtureTypes.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/TemplateInstantiate.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

std::string Repeat(const std::string& s, int n) {
    std::string out;
    out.reserve(s.size() * std::size_t(n));
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

// A scratch assets folder with Resources/ and Scenes/; the limits back at their defaults after.
class ContentLimitsTest : public ::testing::Test {
protected:
    // The process id keeps test processes running side by side out of each other's folder, and
    // removing it first clears what an aborted run with the same id left.
    void SetUp() override {
        fixture::RegisterTypes();
        m_Dir = fs::temp_directory_path() / ("lockwyn-limits-" + std::to_string(::getpid()));
        fs::remove_all(m_Dir);
        fs::create_directories(m_Dir / "Resources");
        fs::create_directories(m_Dir / "Scenes");
        Resources::SetRoot(m_Dir.string());
        Resources::UnloadAll();
    }
    // A limit, scene or cached resource left behind would reach later tests in the same process.
    // The folder goes last, after the resources loaded from it.
    void TearDown() override {
        ContentLimits::Reset();
        World::Get().Clear();
        Resources::UnloadAll();
        Resources::SetRoot("");
        fs::remove_all(m_Dir);
    }
    std::string Write(const std::string& rel, const std::string& text) {
        fs::path p = m_Dir / rel;
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
        return p.string();
    }
    // The errors a scene build reports.
    std::vector<ContentError> BuildScene(const std::string& name) {
        // Both objects must exist before the build, as they pick up what is reported while they
        // are in scope. The list is returned by value, so it outlives the collector.
        ContentErrorCollector errors;
        LogCapture quiet;
        SceneLoader::BuildFile(SceneLoader::SceneFile(name), nullptr, true);
        return errors.errors();
    }
    fs::path m_Dir;
};

TEST_F(ContentLimitsTest, NestingDeeperThanTheLimitIsRefusedWithItsPlace) {
    struct Case {
        std::string text;
        std::string path;  // where the error points
    };
    const int deep = 100000;
    // The default limit is 256, so the error points at the 257th opening bracket. In the first
    // text the root has an empty path, which leaves 256 zeros. In the second, four levels are used
    // up by the root, /a, /a/1 and /a/1/b, and 253 zeros follow. In the third, the root and /y
    // leave 255 steps of /k.
    const std::vector<Case> cases = {
        {Repeat("[", deep) + Repeat("]", deep), "/" + Repeat("0/", 255) + "0"},
        // Behind a key, then deep inside a later member (the ordered type used to copy it).
        {"{\"a\": [1, {\"b\": " + Repeat("[", deep) + "}", "/a/1/b/" + Repeat("0/", 252) + "0"},
        {"{\"x\": 1, \"y\": " + Repeat("{\"k\":", deep) + "0" + Repeat("}", deep) + ", \"z\": 2}",
         "/y" + Repeat("/k", 255)},
    };
    for (const Case& c : cases) {
        JsonReadContext ctx("deep.json");
        ctx.SetQuiet(true);
        Json j = ParseJsonText(c.text, ctx);
        EXPECT_TRUE(j.is_discarded());
        // The second text also lacks closing brackets, so a single error shows that parsing ended
        // at the limit, before the end of the text.
        ASSERT_EQ(ctx.errors().size(), 1u);
        EXPECT_EQ(ctx.errors()[0].path, c.path);
        EXPECT_NE(ctx.errors()[0].message.find("too deeply nested"), std::string::npos) << ctx.errors()[0].message;
    }
    // At the limit is fine, and the limit is a setting.
    JsonReadContext ctx("ok.json");
    EXPECT_FALSE(ParseJsonText(Repeat("[", 256) + Repeat("]", 256), ctx).is_discarded());
    ContentLimits::Get().jsonDepth = 4;
    EXPECT_FALSE(ParseJsonText("[[[[1]]]]", ctx).is_discarded());
    ctx.SetQuiet(true);
    EXPECT_TRUE(ParseJsonText("[[[[[1]]]]]", ctx).is_discarded());
}

TEST_F(ContentLimitsTest, ErrorMessagesQuoteAnExcerptOfTheValue) {
    const std::size_t cap = ContentLimits::Get().messageLength();
    JsonReadContext ctx("values.json");
    ctx.SetQuiet(true);
    // A deep value where numbers belong; a long string where a number belongs; a long token
    // the parser stops in; a long unknown component type.
    Vector3 v;
    // The nested value is 201 levels deep with its outer array, below 256, so it parses and the
    // complaint comes from reading it as a Vector3.
    ReadJson(ParseJsonText("[1, " + Repeat("[", 200) + Repeat("]", 200) + "]", ctx), v, ctx);
    ReadJson(Json::array({1, Repeat("x", 100000)}), v, ctx);
    ParseJsonText("[\"" + Repeat("y", 1 << 20), ctx);
    ctx.Error("unknown component type \"" + Repeat("z", 1 << 20) + "\"");
    ASSERT_EQ(ctx.errors().size(), 4u);
    for (const ContentError& e : ctx.errors()) {
        EXPECT_LE(e.message.size(), cap + 32) << e.message.substr(0, 200);  // and the mark of the cut
        EXPECT_NE(e.message.find("..."), std::string::npos) << e.message;
    }
    EXPECT_NE(ctx.errors()[0].message.find("expected numbers, found [1,[[[["), std::string::npos);
    // The count is that of the whole message before the cut: 1,048,576 letters, 24 bytes before
    // them and the closing quote make 1,048,601.
    EXPECT_NE(ctx.errors()[3].message.find("(1048601 bytes)"), std::string::npos);
    // Excerpts never split a character.
    EXPECT_EQ(Excerpt("\xE9\x92\xA5\xE9\x92\xA5", 4), "\xE9\x92\xA5... (6 bytes)");
    EXPECT_EQ(JsonExcerpt(Json::parse("{\"a\": [1, 2]}")), "{\"a\":[1,2]}");
}

TEST_F(ContentLimitsTest, DeepGraphsVariablesAndParametersAreRefusedBeforeTheyAreRead) {
    const std::string deep = Repeat("[", 100000);
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"{\"variables\": {\"v\": {\"type\": \"int\", \"value\": " + deep + "}}, \"states\": [{\"name\": \"A\"}]}",
         "/variables/v/value/"},
        {"{\"states\": [{\"name\": \"A\", \"actions\": [{\"action\": \"Wait\", \"time\": " + deep + "}]}]}",
         "/states/0/actions/0/time/"},
        {"{\"states\": " + deep + "}", "/states/"},
    };
    for (const auto& [text, where] : cases) {
        fsm::GraphLoadResult r = fsm::ParseGraphText(text, "Deep.json", true);
        EXPECT_FALSE(r.graph);
        ASSERT_EQ(r.errors.size(), 1u);
        EXPECT_EQ(r.errors[0].path.rfind(where, 0), 0u) << r.errors[0].path.substr(0, 80);
        EXPECT_NE(r.errors[0].message.find("too deeply nested"), std::string::npos);
    }
}

TEST_F(ContentLimitsTest, FilesLargerThanTheirKindMayBeAreNotRead) {
    std::string json = Write("Resources/Big.json", "{\"type\": \"FixtureConfig\", \"pad\": \"" + Repeat("p", 300) + "\"}");
    Write("Resources/Big.txt", Repeat("t", 300));
    ContentLimits::Get().jsonFileBytes = 200;
    ContentLimits::Get().textFileBytes = 200;
    std::string text, reason;
    EXPECT_FALSE(ReadWholeFile(json, text, reason, FileKind::Json));
    EXPECT_NE(reason.find("above the limit of 200 for JSON files (contentLimits.jsonFileBytes)"), std::string::npos)
        << reason;
    EXPECT_TRUE(text.empty());
    ContentLimits::Get().audioFileBytes = 200;
    EXPECT_FALSE(CheckFileSize(Write("Resources/Big.wav", Repeat("w", 300)), FileKind::Audio, reason));
    EXPECT_NE(reason.find("for audio files (contentLimits.audioFileBytes)"), std::string::npos) << reason;
    ContentErrorCollector errors;
    LogCapture quiet;
    EXPECT_FALSE(Resources::Load<TextAsset>("Big"));
    EXPECT_FALSE(Resources::Load<ObjectTemplate>("Big"));
    ASSERT_EQ(errors.errors().size(), 2u);
    for (const ContentError& e : errors.errors()) EXPECT_NE(e.message.find("above the limit"), std::string::npos);
}

TEST_F(ContentLimitsTest, ObjectNestingAcrossTemplatesStopsAtTheLimit) {
    // Each template holds a chain of 10 objects and places the next one at its bottom: no file
    // is deep, together they are.
    ContentLimits::Get().objectDepth = 35;
    for (int i = 0; i < 6; ++i) {
        std::string inner = i + 1 < 6 ? "{\"template\": \"T" + std::to_string(i + 1) + "\"}" : "{\"name\": \"leaf\"}";
        std::string chain = inner;
        // Wraps from the inside out, so n8 ends up outermost. The placement at the bottom becomes
        // the root of the next template, which gives nine new levels per file: top is 1, T0 takes
        // 2 to 10, T1 11 to 19, T2 20 to 28 and T3 29 to 37. Level 36, the first one refused,
        // falls in T3.
        for (int k = 0; k < 9; ++k) chain = "{\"name\": \"n" + std::to_string(k) + "\", \"children\": [" + chain + "]}";
        Write("Resources/T" + std::to_string(i) + ".json", chain);
    }
    Write("Scenes/Deep.json", "{\"objects\": [{\"name\": \"top\", \"children\": [{\"template\": \"T0\"}]}]}");
    auto errors = BuildScene("Deep");
    ASSERT_EQ(errors.size(), 1u);
    // The error is filed under the scene and its placement of T0, while the message names the
    // template where the limit was reached.
    EXPECT_EQ(errors[0].file, SceneLoader::SceneFile("Deep"));
    EXPECT_EQ(errors[0].path, "/objects/0/children/0");
    EXPECT_NE(errors[0].message.find("too deeply nested: more than 35 objects"), std::string::npos) << errors[0].message;
    EXPECT_NE(errors[0].message.find("T3.json at /children/0/children/0"), std::string::npos) << errors[0].message;
    // Everything above the limit was built and is switched on.
    Transform* t = &World::Get().ActiveScene().GetRootGameObjects().at(0)->transform();
    int depth = 1;
    while (t->childCount() > 0) {
        t = t->GetChild(0);
        ++depth;
    }
    EXPECT_EQ(depth, 35);
    EXPECT_TRUE(t->gameObject().activeInHierarchy());
}

TEST_F(ContentLimitsTest, DeepChildrenInOneSceneFileAreAContentError) {
    const int deep = 20000;
    // Each object adds two JSON levels, its own braces and its children array, so this text nests
    // about 40,000 deep. Unlike the template chain, nothing of it is built.
    Write("Scenes/Deep.json", "{\"objects\": [" + Repeat("{\"children\": [", deep) + "{}" + Repeat("]}", deep) + "]}");
    auto errors = BuildScene("Deep");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].path.rfind("/objects/0/children/0/children/0", 0), 0u) << errors[0].path;
    EXPECT_NE(errors[0].message.find("too deeply nested"), std::string::npos);
    EXPECT_EQ(World::Get().ActiveScene().rootCount(), 0);
}

TEST_F(ContentLimitsTest, ATemplateThatMultipliesItselfIsCutAtTheObjectLimit) {
    // D0 places D1 twice, D1 places D2 twice, ...: 2^20 objects asked for.
    ContentLimits::Get().templateObjects = 5000;
    // Level i holds 2^i objects, and D19 is an empty leaf, so the full tree would be 1 + 2 + ... +
    // 2^19 = 1,048,575 objects.
    for (int i = 0; i < 20; ++i) {
        std::string next = "{\"template\": \"D" + std::to_string(i + 1) + "\"}";
        Write("Resources/D" + std::to_string(i) + ".json",
              i + 1 < 20 ? "{\"children\": [" + next + ", " + next + "]}" : std::string("{}"));
    }
    GameObject* root = nullptr;
    {
        ContentErrorCollector errors;
        LogCapture quiet;
        // Reaching the limit cuts the copy short but still returns its root, with one error for
        // the whole expansion.
        root = InstantiateResource("D0");
        ASSERT_EQ(errors.errors().size(), 1u);
        EXPECT_EQ(errors.errors()[0].file, m_Dir.string() + "/Resources/D0.json");
        EXPECT_NE(errors.errors()[0].message.find("expands to more than 5000 objects"), std::string::npos)
            << errors.errors()[0].message;
    }
    ASSERT_NE(root, nullptr);
    std::vector<Transform*> open{&root->transform()};
    std::size_t count = 0;
    while (!open.empty()) {
        Transform* t = open.back();
        open.pop_back();
        ++count;
        for (int i = 0; i < t->childCount(); ++i) open.push_back(t->GetChild(i));
    }
    EXPECT_EQ(count, 5000u);
    // The next copy has a budget of its own.
    LogCapture quiet;
    // D15 to D19 expand to 1 + 2 + 4 + 8 + 16 = 31 objects, far below 5000.
    EXPECT_NE(InstantiateResource("D15"), nullptr);
}

}  // namespace
