// The enciphered SDK configuration resources in the game's assets are made from the readable
// sources beside them (tools/sdk/make_sdk_configs.sh) with the default launch key.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "framework/data/JVEncrypt.h"
#include "framework/data/JVFileIO.h"

namespace {

TEST(SdkConfigResources, EachDeciphersWithTheDefaultLaunchKeyToItsSource) {
    const std::filesystem::path resources = std::filesystem::path(LOCKWYN_ASSETS_DIR) / "Resources";
    for (const char* name : {"JVOtherSDKCfg", "JVAnalyticsCfg", "JVADSCfg"}) {
        SCOPED_TRACE(name);
        std::optional<Jova::JVBytes> enciphered = Jova::ReadWholeFile(resources / (std::string(name) + ".bytes"));
        std::optional<Jova::JVBytes> source = Jova::ReadWholeFile(resources / (std::string(name) + ".source.json"));
        ASSERT_TRUE(enciphered && source);
        std::optional<Jova::JVBytes> plain = Jova::JVEncrypt::Decrypt(*enciphered, std::string_view("tkwuzemrp857962"));
        ASSERT_TRUE(plain) << "does not decipher: run tools/sdk/make_sdk_configs.sh";
        EXPECT_EQ(*plain, *source) << "stale: run tools/sdk/make_sdk_configs.sh";
    }
}

}  // namespace
