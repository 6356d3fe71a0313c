/*
 * Tests the two save-file commands, ShowSave and ResetSave, against saves that JVSaveData really
 * wrote into a temporary folder. Store writes the player's file under a key, then the command runs
 * with its streams captured in out and err. The save's text and the reset prompt go to out, while
 * err tells which file was read or what went wrong. Return codes are 0 for done and 1 for failed
 * or declined.
 */
#include "framework/data/tools/SaveTool.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "../TempFolder.h"
#include "framework/data/JVSaveData.h"

using namespace Jova::DataTools;

namespace {

class SaveToolTest : public ::testing::Test {
protected:
    lockwyn_test::TempFolder dir{"savetool"};
    std::ostringstream out, err;
    std::filesystem::path file = dir / "UserData.jova";

    // The span points into k, a local copy that lives until WriteFile returns. The default key is
    // the one most tests hand to ShowSave, so a different key makes the file unreadable to it.
    void Store(const std::string& text, const std::string& key = "com.lockwyn.escape") {
        const std::string k = key;
        Jova::JVSaveData::WriteFile(file, text, Jova::JVByteSpan(reinterpret_cast<const std::uint8_t*>(k.data()), k.size()));
    }
};

}  // namespace

TEST_F(SaveToolTest, ShowPrintsTheSaveAsIndentedJsonInItsOwnOrder) {
    Store(R"({"IsFirst":false,"Levels":[{"ID":"s1","Type":2}],"名":"解锁"})");
    EXPECT_EQ(ShowSave(dir.path(), "com.lockwyn.escape", out, err), 0) << err.str();
    EXPECT_EQ(out.str(),
              "{\n  \"IsFirst\": false,\n  \"Levels\": [\n    {\n      \"ID\": \"s1\",\n      \"Type\": 2\n    }\n  ],\n"
              "  \"名\": \"解锁\"\n}\n");
    EXPECT_EQ(err.str(), "save: read " + file.string() + "\n");
}

TEST_F(SaveToolTest, ShowSaysWhenItReadTheLastGoodCopy) {
    Store(R"({"Levels":["old"]})");
    // The second write keeps the first content as the last good copy. Once the main file is
    // overwritten with junk, "old" is therefore what can still be shown, and "new" is lost.
    Store(R"({"Levels":["new"]})");
    std::ofstream(file, std::ios::binary | std::ios::trunc) << "damaged";
    EXPECT_EQ(ShowSave(dir.path(), "com.lockwyn.escape", out, err), 0) << err.str();
    EXPECT_NE(out.str().find("\"old\""), std::string::npos) << out.str();
    EXPECT_NE(err.str().find("read the last good copy " + Jova::JVSaveData::LastGoodPathFor(file).string()),
              std::string::npos)
        << err.str();
    EXPECT_NE(err.str().find(file.string() + ": cannot be deciphered"), std::string::npos) << err.str();
}

TEST_F(SaveToolTest, ShowRefusesASavePathThatIsNotAFile) {
    // Opening a FIFO for reading blocks while nobody writes to it. Should that happen, SIGALRM
    // ends the test process after ten seconds.
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    ::alarm(10);  // before, reading the FIFO waited for a writer forever
    EXPECT_EQ(ShowSave(dir.path(), "k", out, err), 1);
    ::alarm(0);
    EXPECT_NE(err.str().find("not a regular file"), std::string::npos) << err.str();
    EXPECT_NE(err.str().find(file.string()), std::string::npos) << err.str();
}

TEST_F(SaveToolTest, ShowReportsWhatIsWrong) {
    EXPECT_EQ(ShowSave(dir.path(), "k", out, err), 1);
    EXPECT_NE(err.str().find("no save file at " + file.string()), std::string::npos) << err.str();

    Store("{\"IsFirst\":true}");
    err.str("");
    EXPECT_EQ(ShowSave(dir.path(), "another.app", out, err), 1);
    EXPECT_NE(err.str().find("cannot be deciphered"), std::string::npos) << err.str();

    Store("not json at all");
    err.str("");
    EXPECT_EQ(ShowSave(dir.path(), "com.lockwyn.escape", out, err), 1);
    // The text deciphered well, so it is printed as it stands even though the call returns 1 for
    // the bad JSON.
    EXPECT_NE(out.str().find("not json at all"), std::string::npos);
    EXPECT_NE(err.str().find("not valid JSON"), std::string::npos) << err.str();
}

TEST_F(SaveToolTest, ResetAsksUnlessToldYes) {
    // Answers are accepted whatever their case and surrounding blanks, as " YES " shows. End of
    // input and unknown words count as no.
    const struct { bool yes; const char* answer; int code; bool removed; } cases[] = {
        {false, "n\n", 1, false}, {false, "", 1, false}, {false, "maybe\n", 1, false},
        {false, " YES \n", 0, true}, {false, "y\n", 0, true}, {true, "", 0, true},
    };
    for (const auto& c : cases) {
        Store("{}");
        std::istringstream in(c.answer);
        out.str("");
        EXPECT_EQ(ResetSave(dir.path(), c.yes, in, out, err), c.code) << c.answer;
        EXPECT_EQ(std::filesystem::exists(file), !c.removed) << c.answer;
        // The refused cases leave their file in place, so by the fourth case earlier writes have
        // produced a last good copy that has to go too.
        if (c.removed) {
            EXPECT_FALSE(std::filesystem::exists(Jova::JVSaveData::LastGoodPathFor(file))) << c.answer;
        }
        EXPECT_EQ(out.str().find("? All of the player's progress is lost. [y/N]") != std::string::npos, !c.yes);
    }
    // The last case removed the save, so there is nothing to ask about: empty input without the
    // yes flag still returns 0.
    std::istringstream none;
    out.str("");
    EXPECT_EQ(ResetSave(dir.path(), false, none, out, err), 0);
    EXPECT_NE(out.str().find("nothing to remove"), std::string::npos);
}
