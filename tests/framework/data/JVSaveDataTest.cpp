/*
 * Exercises the save store through real files: what a write leaves on disk, which copy a read
 * uses, and how failures reach the caller. The store is a shared instance and the data path is set
 * globally, so the fixture resets both before each of its tests. A write goes through a temporary
 * file, and a replaced save that still deciphers to text becomes the last good copy. A read falls
 * back to that copy when the main file is damaged or missing. Absent saves read as empty text,
 * undecipherable ones give no value, and blocked or irregular paths throw.
 */
#include "framework/data/JVSaveData.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "framework/data/JVFileIO.h"
#include "TempFolder.h"

using Jova::JVBytes;
using Jova::JVEncrypt;
using Jova::JVSaveData;

namespace {

// Reads the raw bytes without deciphering. A file that cannot be opened also yields an empty
// result, so existence has to be checked separately.
JVBytes FileBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return JVBytes(std::istreambuf_iterator<char>(in), {});
}

// The folder member is constructed before SetUp runs and removed with the fixture, so each test
// starts without saves from another.
class JVSaveDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Platform::SetPersistentDataPath(m_Folder.path().string());
        // Sets the key again for each test, since the shared instance keeps whatever key an
        // earlier test left in force.
        JVSaveData::SP().Init("com.lockwyn.escape");
    }
    lockwyn_test::TempFolder m_Folder{"save"};
};

}  // namespace

TEST_F(JVSaveDataTest, MissingFileReadsEmptyAndIsNotCreated) {
    EXPECT_FALSE(JVSaveData::SP().isExists("UserData.jova"));
    // An absent save is an empty string, not a missing value; the latter is reserved for data that
    // does not decipher.
    EXPECT_EQ(JVSaveData::SP().ReadData("UserData.jova"), std::string());
    EXPECT_FALSE(std::filesystem::exists(m_Folder / "UserData.jova"));
}

TEST_F(JVSaveDataTest, FileHoldsExactlyTheCiphertextOfTheText) {
    auto& save = JVSaveData::SP();
    const std::string text = R"({"IsFirst":false,"Levels":[{"ID":"s1","Type":2}],"名":"解锁"})";
    save.WriteData("UserData.jova", text);

    EXPECT_TRUE(save.isExists("UserData.jova"));
    const JVBytes onDisk = FileBytes(m_Folder / "UserData.jova");
    EXPECT_EQ(onDisk, JVEncrypt::Encrypt(text, "com.lockwyn.escape"));
    // Size counts UTF-8 bytes, not characters. This text has 64, so (64 + 3) / 4 gives 16 words,
    // and the length word brings the file to 68 bytes.
    EXPECT_EQ(onDisk.size(), 4 * ((text.size() + 3) / 4 + 1));
    EXPECT_EQ(save.ReadData("UserData.jova"), text);
    EXPECT_FALSE(std::filesystem::exists(Jova::TemporaryPathFor(m_Folder / "UserData.jova")));
}

TEST_F(JVSaveDataTest, ShorterTextReplacesLongerAndEmptyTextIsEmptyFile) {
    auto& save = JVSaveData::SP();
    save.WriteData("a.jova", std::string(5000, 'x'));
    // The first file is 5004 bytes long, so overwriting it in place without cutting it would leave
    // old ciphertext behind the new.
    save.WriteData("a.jova", "short");
    EXPECT_EQ(save.ReadData("a.jova"), "short");
    save.WriteData("a.jova", "");
    EXPECT_TRUE(save.isExists("a.jova"));
    EXPECT_EQ(std::filesystem::file_size(m_Folder / "a.jova"), 0u);
    EXPECT_EQ(save.ReadData("a.jova"), std::string());
}

TEST_F(JVSaveDataTest, WrongKeyReadsNoValueAndNamesTheFile) {
    JVSaveData::SP().WriteData("UserData.jova", "{\"IsFirst\":true}");
    // Only one write has happened, so there is no last good copy that could answer the read under
    // the new key.
    JVSaveData::SP().Init("another.app");
    engine::LogCapture cap;
    EXPECT_FALSE(JVSaveData::SP().ReadData("UserData.jova").has_value());
    EXPECT_TRUE(cap.Contains("UserData.jova")) << cap.Text();
    // The key in force is the latest one.
    JVSaveData::SP().Init("com.lockwyn.escape");
    EXPECT_EQ(JVSaveData::SP().ReadData("UserData.jova"), "{\"IsFirst\":true}");
}

TEST_F(JVSaveDataTest, FailedWriteThrowsNamingTheFileAndKeepsTheOldSave) {
    auto& save = JVSaveData::SP();
    save.WriteData("UserData.jova", "old progress");
    // A folder where the temporary file would go makes the write fail before the rename.
    std::filesystem::create_directory(Jova::TemporaryPathFor(m_Folder / "UserData.jova"));
    try {
        save.WriteData("UserData.jova", "new progress");
        FAIL() << "write into a blocked temporary path succeeded";
    } catch (const std::filesystem::filesystem_error& e) {
        EXPECT_NE(std::string(e.what()).find("UserData.jova"), std::string::npos) << e.what();
    }
    EXPECT_EQ(save.ReadData("UserData.jova"), "old progress");
}

TEST_F(JVSaveDataTest, StaleTemporaryFileFromAKillIsOverwritten) {
    const auto tmp = Jova::TemporaryPathFor(m_Folder / "UserData.jova");
    // The unnamed stream is closed at the end of this statement, so the garbage is on disk before
    // the save is written.
    std::ofstream(tmp) << "half-written garbage that is longer than the new text";
    JVSaveData::SP().WriteData("UserData.jova", "fresh");
    EXPECT_EQ(JVSaveData::SP().ReadData("UserData.jova"), "fresh");
    EXPECT_FALSE(std::filesystem::exists(tmp));
}

namespace {

// 16 bytes are a whole number of words, so the size looks plausible and the length check has to
// refuse them. The stream closes before the function returns, so callers can read the damage at
// once.
void Damage(const std::filesystem::path& p) {
    std::ofstream(p, std::ios::binary | std::ios::trunc) << "not a ciphertext";  // 16 bytes, bad length word
}

}  // namespace

// Follows one save through its life. The second write turns "first" into the last good copy; after
// the main file is damaged, reads must return "first" and later writes must not push the damaged
// bytes over it.
TEST_F(JVSaveDataTest, DamagedSaveFallsBackToTheLastGoodCopyAndIsKept) {
    auto& save = JVSaveData::SP();
    const auto main = m_Folder / "UserData.jova";
    const auto lastGood = JVSaveData::LastGoodPathFor(main);
    save.WriteData("UserData.jova", "first");
    EXPECT_FALSE(std::filesystem::exists(lastGood));  // nothing was replaced yet
    save.WriteData("UserData.jova", "second");
    const std::string key = "com.lockwyn.escape";
    const JVBytes keyBytes(key.begin(), key.end());
    EXPECT_EQ(JVSaveData::ReadFile(lastGood, keyBytes), "first");
    EXPECT_EQ(JVSaveData::ReadFileCopy(main, keyBytes).copy, Jova::JVSaveCopy::Main);

    Damage(main);
    const JVBytes damaged = FileBytes(main);
    {
        // The scope ends this capture before the next one starts, so the messages of the read and
        // of the write are checked separately.
        engine::LogCapture cap;
        EXPECT_EQ(save.ReadData("UserData.jova"), "first");
        EXPECT_TRUE(cap.Contains(lastGood.string())) << cap.Text();
    }
    EXPECT_EQ(FileBytes(main), damaged) << "the read left the damaged file as it was";

    // The next write keeps the damaged file aside and leaves the good copy alone.
    engine::LogCapture cap;
    save.WriteData("UserData.jova", "third");
    EXPECT_EQ(FileBytes(JVSaveData::DamagedPathFor(main)), damaged);
    EXPECT_TRUE(cap.Contains(JVSaveData::DamagedPathFor(main).string())) << cap.Text();
    EXPECT_EQ(save.ReadData("UserData.jova"), "third");
    Damage(main);
    // Getting "first" again shows that the third write did not replace the good copy with the
    // damaged file it found.
    EXPECT_EQ(save.ReadData("UserData.jova"), "first");

    // A missing main file reads the last good copy too, and counts as a save.
    std::filesystem::remove(main);
    // If only the main file counted, a caller could take this for a fresh start and overwrite
    // recoverable progress.
    EXPECT_TRUE(save.isExists("UserData.jova"));
    EXPECT_EQ(save.ReadData("UserData.jova"), "first");

    // Neither copy deciphers: no value, as before.
    Damage(main);
    Damage(lastGood);
    // No value, rather than empty text, lets the caller tell a lost save from one that was never
    // written.
    EXPECT_FALSE(save.ReadData("UserData.jova").has_value());
}

TEST_F(JVSaveDataTest, EmptyTextIsNotKeptAsTheLastGoodCopy) {
    auto& save = JVSaveData::SP();
    save.WriteData("UserData.jova", "progress");
    save.WriteData("UserData.jova", "");
    // The file being replaced here is empty. Keeping it as the last good copy would push out
    // "progress", the only text worth falling back to.
    save.WriteData("UserData.jova", "later");
    Damage(m_Folder / "UserData.jova");
    EXPECT_EQ(save.ReadData("UserData.jova"), "progress");
}

// Before, a FIFO at the save path blocked the read forever; the alarm turns a hang into a failure.
TEST_F(JVSaveDataTest, SavePathThatIsNotARegularFileIsRefusedAtOnce) {
    const auto main = m_Folder / "UserData.jova";
    const struct {
        const char* kind;
        bool (*make)(const std::filesystem::path&);
    } cases[] = {
        {"folder", [](const std::filesystem::path& p) { return std::filesystem::create_directory(p); }},
        {"fifo", [](const std::filesystem::path& p) { return ::mkfifo(p.c_str(), 0600) == 0; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // Clears what the previous case left at the path, since creating a folder or a FIFO needs
        // the name to be free.
        std::filesystem::remove_all(main);
        ASSERT_TRUE(c.make(main));
        ::alarm(10);
        EXPECT_TRUE(JVSaveData::SP().isExists("UserData.jova")) << "the caller must not start over quietly";
        // Round 0 reads and round 1 writes. Both must throw an error that names the path and the
        // reason.
        for (int op = 0; op < 2; ++op) {
            try {
                if (op == 0) (void)JVSaveData::SP().ReadData("UserData.jova");
                else JVSaveData::SP().WriteData("UserData.jova", "progress");
                ADD_FAILURE() << (op == 0 ? "read" : "write") << " of a " << c.kind << " succeeded";
            } catch (const std::filesystem::filesystem_error& e) {
                EXPECT_NE(std::string(e.what()).find(main.string()), std::string::npos) << e.what();
                EXPECT_NE(std::string(e.what()).find("not a regular file"), std::string::npos) << e.what();
            }
        }
        ::alarm(0);
        // A rename can replace a FIFO without any error, so the path is checked again after the
        // refused write.
        EXPECT_FALSE(std::filesystem::is_regular_file(main)) << "the " << c.kind << " was replaced";
    }
}

TEST(JVFileIO, WritingCreatesAMissingFolderAndReadingAFolderThrows) {
    lockwyn_test::TempFolder folder("io");
    const auto path = folder / "deep/er/file.bin";
    const JVBytes bytes = {1, 2, 3};
    Jova::WriteFileAtomically(path, bytes);
    EXPECT_EQ(Jova::ReadWholeFile(path), bytes);
    // An absent file gives no value, while a path that exists but cannot be read as a file throws.
    EXPECT_FALSE(Jova::ReadWholeFile(folder / "absent").has_value());
    EXPECT_THROW(Jova::ReadWholeFile(folder / "deep"), std::filesystem::filesystem_error);
    // A file standing where the folder should be.
    EXPECT_THROW(Jova::WriteFileAtomically(path / "below-a-file", bytes), std::filesystem::filesystem_error);
}
