/*
 * Checks how a level's SolverHints.json becomes a SolverHints value: a complete file, a level that
 * has none, and files of the wrong shape. The fixture builds a small content root under the
 * system's temp directory and removes it after each test, so the loader works on real files. A
 * test puts its text in place with Write, then calls LoadSolverHints with that root and a level
 * name, and reads back the hints and the error list.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "game/solver/SolverHints.h"

namespace {

namespace fs = std::filesystem;
using lockwyn::solver::LoadSolverHints;
using lockwyn::solver::SolverHints;

class SolverHintsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process ID keeps test programs that run at the same time out of each other's
        // directory. Tests in one process share the path, which works because TearDown empties it
        // between them.
        dir = fs::temp_directory_path() / ("lockwyn-hints-" + std::to_string(getpid()));
        fs::create_directories(dir / "Resources/Levels/lv");
    }
    void TearDown() override {
        std::error_code ec;
        // With an error_code, remove_all reports a failure there instead of throwing, so a failed
        // cleanup does not fail the test.
        fs::remove_all(dir, ec);
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // loader opens the file. Opening it truncates, so each case replaces the text of the one
    // before.
    void Write(const std::string& text) { std::ofstream(dir / "Resources/Levels/lv/SolverHints.json") << text; }
    fs::path dir;
};

TEST_F(SolverHintsTest, ReadsKeypadsCodesKeysAndIgnoredObjects) {
    Write(R"(// comments are allowed
        {"keypads": [{"keypad": "Room1/Keypad", "codes": [["K4", "K0"], ["K1"]], "keys": ["Del"]}],
         "ignore": ["Room1/Poster"]})");
    SolverHints hints;
    std::vector<engine::ContentError> errors;
    ASSERT_TRUE(LoadSolverHints(dir.string(), "lv", hints, errors));
    EXPECT_TRUE(errors.empty());
    ASSERT_EQ(hints.keypads.size(), 1u);
    EXPECT_EQ(hints.keypads[0].keypad, "Room1/Keypad");
    EXPECT_EQ(hints.keypads[0].codes, (std::vector<std::vector<std::string>>{{"K4", "K0"}, {"K1"}}));
    EXPECT_EQ(hints.keypads[0].keys, std::vector<std::string>{"Del"});
    EXPECT_EQ(hints.ignore, std::vector<std::string>{"Room1/Poster"});
    EXPECT_NE(hints.file.find("SolverHints.json"), std::string::npos);
}

TEST_F(SolverHintsTest, ALevelWithoutTheFileHasNoHints) {
    SolverHints hints;
    std::vector<engine::ContentError> errors;
    // SetUp makes only the "lv" level. A missing file counts as success, and the empty hints.file
    // tells it from a file that was read.
    EXPECT_TRUE(LoadSolverHints(dir.string(), "other", hints, errors));
    EXPECT_TRUE(hints.keypads.empty() && hints.ignore.empty() && hints.file.empty());
    EXPECT_TRUE(errors.empty());
}

TEST_F(SolverHintsTest, AFileOfTheWrongShapeIsRefusedWithItsPlace) {
    struct Case {
        const char* text;
        const char* path;
        const char* message;
    };
    // The paths count from zero: /keypads/0/codes/0/1 is the second key of the first code of the
    // first keypad, the number 2 in that case.
    const Case cases[] = {
        {"{\"keypads\": [{\"codes\": [[\"K1\"]]}]}", "/keypads/0", "missing \"keypad\""},
        {"{\"keypads\": [{\"keypad\": \"Pad\", \"codes\": [[]]}]}", "/keypads/0/codes/0", "at least one key"},
        {"{\"keypads\": [{\"keypad\": \"Pad\", \"codes\": [[\"K1\", 2]]}]}", "/keypads/0/codes/0/1", "non-empty string"},
        {"{\"keypads\": [{\"keypad\": \"Pad\", \"code\": []}]}", "/keypads/0/code", "unknown member"},
        {"{\"ignore\": \"Poster\"}", "/ignore", "array of strings"},
        {"[1, 2]", "", "expected an object"},
        {"{\"keypads\": [", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Write(c.text);
        SolverHints hints;
        std::vector<engine::ContentError> errors;
        EXPECT_FALSE(LoadSolverHints(dir.string(), "lv", hints, errors));
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].file.find("Levels/lv/SolverHints.json"), std::string::npos);
        EXPECT_EQ(errors[0].path, c.path);
        EXPECT_NE(errors[0].message.find(c.message), std::string::npos) << errors[0].message;
        // Some cases name a valid keypad before the bad part; a refused file must not leave that
        // half-read entry behind.
        EXPECT_TRUE(hints.keypads.empty());
    }
}

}  // namespace
