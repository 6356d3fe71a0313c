#include "framework/data/JVSaveData.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "framework/data/JVFileIO.h"
#include "TempFolder.h"

using Jova::JVBytes;
using Jova::JVEncrypt;
using Jova::JVSaveData;

namespace {

JVBytes FileBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return JVBytes(std::istreambuf_iterator<char>(in), {});
}

class JVSaveDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Platform::SetPersistentDataPath(m_Folder.path().string());
        JVSaveData::SP().Init("com.lockwyn.escape");
    }
    lockwyn_test::TempFolder m_Folder{"save"};
};

}  // namespace

TEST_F(JVSaveDataTest, MissingFileReadsEmptyAndIsNotCreated) {
    EXPECT_FALSE(JVSaveData::SP().isExists("UserData.jova"));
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
    EXPECT_EQ(onDisk.size(), 4 * ((text.size() + 3) / 4 + 1));
    EXPECT_EQ(save.ReadData("UserData.jova"), text);
    EXPECT_FALSE(std::filesystem::exists(Jova::TemporaryPathFor(m_Folder / "UserData.jova")));
}

TEST_F(JVSaveDataTest, ShorterTextReplacesLongerAndEmptyTextIsEmptyFile) {
    auto& save = JVSaveData::SP();
    save.WriteData("a.jova", std::string(5000, 'x'));
    save.WriteData("a.jova", "short");
    EXPECT_EQ(save.ReadData("a.jova"), "short");
    save.WriteData("a.jova", "");
    EXPECT_TRUE(save.isExists("a.jova"));
    EXPECT_EQ(std::filesystem::file_size(m_Folder / "a.jova"), 0u);
    EXPECT_EQ(save.ReadData("a.jova"), std::string());
}

TEST_F(JVSaveDataTest, WrongKeyReadsNoValueAndNamesTheFile) {
    JVSaveData::SP().WriteData("UserData.jova", "{\"IsFirst\":true}");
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
    std::ofstream(tmp) << "half-written garbage that is longer than the new text";
    JVSaveData::SP().WriteData("UserData.jova", "fresh");
    EXPECT_EQ(JVSaveData::SP().ReadData("UserData.jova"), "fresh");
    EXPECT_FALSE(std::filesystem::exists(tmp));
}

TEST(JVFileIO, WritingCreatesAMissingFolderAndReadingAFolderThrows) {
    lockwyn_test::TempFolder folder("io");
    const auto path = folder / "deep/er/file.bin";
    const JVBytes bytes = {1, 2, 3};
    Jova::WriteFileAtomically(path, bytes);
    EXPECT_EQ(Jova::ReadWholeFile(path), bytes);
    EXPECT_FALSE(Jova::ReadWholeFile(folder / "absent").has_value());
    EXPECT_THROW(Jova::ReadWholeFile(folder / "deep"), std::filesystem::filesystem_error);
    // A file standing where the folder should be.
    EXPECT_THROW(Jova::WriteFileAtomically(path / "below-a-file", bytes), std::filesystem::filesystem_error);
}
