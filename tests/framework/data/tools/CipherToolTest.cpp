/*
 * Runs CipherFile on real files in a temporary folder and checks what it leaves on disk. Run joins
 * the file names to the folder and hands over key, mode and Base64 flag, while WriteAll and
 * ReadAll prepare input and fetch output byte for byte. Results are compared with Jova::JVEncrypt
 * called directly, so the tool and the library have to agree. A return of 0 means success and 1
 * failure, with the reason in the shared err stream.
 */
#include "framework/data/tools/CipherTool.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "../TempFolder.h"
#include "framework/data/JVEncrypt.h"

using Jova::DataTools::CipherFile;
using Jova::DataTools::CipherMode;
using Jova::DataTools::CipherRequest;

namespace {

// Binary mode keeps zero and non-text bytes as they are; a file that cannot be opened reads as an
// empty string.
std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteAll(const std::filesystem::path& p, const std::string& s) { std::ofstream(p, std::ios::binary) << s; }

class CipherToolTest : public ::testing::Test {
protected:
    lockwyn_test::TempFolder dir{"cipher"};
    std::ostringstream err;
    static constexpr char kPlain[] = "{\"appKey\":\"abc\",\"slots\":[1,2]}\0\x01\xFF tail";
    // The length is given explicitly because a string built from the bare pointer would end at the
    // embedded zero byte. One is subtracted for the terminator that sizeof counts.
    const std::string plain = std::string(kPlain, sizeof kPlain - 1);  // with its zero byte

    int Run(CipherMode mode, const std::string& key, bool base64, const std::string& in, const std::string& out) {
        return CipherFile(CipherRequest{mode, key, base64, dir / in, dir / out}, err);
    }
};

}  // namespace

TEST_F(CipherToolTest, EncryptWritesTheGameFormatAndDecryptRestoresIt) {
    WriteAll(dir / "JVADSCfg.json", plain);
    ASSERT_EQ(Run(CipherMode::Encrypt, "launch-key", false, "JVADSCfg.json", "JVADSCfg.bytes"), 0) << err.str();
    const std::string cipher = ReadAll(dir / "JVADSCfg.bytes");
    // Data and size come from two separate Encrypt calls, so this relies on equal text and key
    // giving equal bytes.
    EXPECT_EQ(cipher, std::string(reinterpret_cast<const char*>(Jova::JVEncrypt::Encrypt(plain, "launch-key").data()),
                                  Jova::JVEncrypt::Encrypt(plain, "launch-key").size()));
    ASSERT_EQ(Run(CipherMode::Decrypt, "launch-key", false, "JVADSCfg.bytes", "back.json"), 0) << err.str();
    EXPECT_EQ(ReadAll(dir / "back.json"), plain);
}

TEST_F(CipherToolTest, Base64OutputAndInput) {
    WriteAll(dir / "in.json", plain);
    ASSERT_EQ(Run(CipherMode::Encrypt, "k", true, "in.json", "out.txt"), 0) << err.str();
    EXPECT_EQ(ReadAll(dir / "out.txt"), Jova::JVEncrypt::EncryptToBase64String(plain, "k"));
    // A hand-edited file ending in a newline still reads.
    WriteAll(dir / "out.txt", ReadAll(dir / "out.txt") + "\n");
    ASSERT_EQ(Run(CipherMode::Decrypt, "k", true, "out.txt", "out.txt"), 0) << err.str();  // in place
    EXPECT_EQ(ReadAll(dir / "out.txt"), plain);
}

TEST_F(CipherToolTest, FailuresNameTheFileAndWriteNothing) {
    WriteAll(dir / "in.json", plain);
    // Ciphered with "right", so the first case below fails because of its key alone.
    ASSERT_EQ(Run(CipherMode::Encrypt, "right", false, "in.json", "c.bytes"), 0);
    WriteAll(dir / "c.txt", "not*base64");
    const struct { CipherMode mode; const char* key; bool base64; const char* in; const char* message; } cases[] = {
        {CipherMode::Decrypt, "wrong", false, "c.bytes", "c.bytes: cannot be deciphered"},
        {CipherMode::Decrypt, "right", true, "c.txt", "c.txt: not Base64"},
        {CipherMode::Encrypt, "right", false, "absent.json", "absent.json: no such file"},
    };
    for (const auto& c : cases) {
        // The cases share one stream; without emptying it an earlier message would still be there
        // to search.
        err.str("");
        EXPECT_EQ(Run(c.mode, c.key, c.base64, c.in, "out"), 1) << c.in;
        EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
        EXPECT_FALSE(std::filesystem::exists(dir / "out")) << c.in;
    }
}
