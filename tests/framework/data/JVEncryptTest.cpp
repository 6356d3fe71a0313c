/*
 * Checks the cipher's format, its key handling and how it reports failure. Plaintext is packed
 * into 4-byte words, a length word is added, and decryption accepts a result only if that word
 * fits the amount of data. Round trips show that the two directions agree, while the JSON vectors
 * pin the exact bytes, which a matching mistake in both directions could otherwise hide. Failures
 * come back as an optional without a value, which the tests keep distinct from a successful empty
 * result.
 */
#include "framework/data/JVEncrypt.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>

using Jova::JVBytes;
using Jova::JVEncrypt;

namespace {

JVBytes Hex(const std::string& hex) {
    JVBytes out;
    // Takes two digits per byte, so an odd last digit is dropped. Writing the bound as i + 1 also
    // keeps an empty string from underflowing the unsigned size.
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) out.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return out;
}

JVBytes Random(std::mt19937& rng, std::size_t n) {
    JVBytes out(n);
    // Keeps the low eight bits of each draw, so one byte costs one call and a fixed seed gives the
    // same sequence again.
    for (auto& b : out) b = static_cast<std::uint8_t>(rng());
    return out;
}

JVBytes TextBytes(std::string_view s) { return JVBytes(s.begin(), s.end()); }

}  // namespace

// Data is rounded up to whole words before the length word is added: 9 bytes fill three words, and
// one more makes 16 bytes. Zero bytes are the exception and get no length word.
TEST(JVEncrypt, CiphertextLengthIsDataWordsPlusTheLengthWord) {
    const struct { std::size_t plain, cipher; } cases[] = {{0, 0}, {1, 8}, {3, 8}, {4, 8}, {5, 12}, {8, 12}, {9, 16}, {1000, 1004}};
    for (const auto& c : cases) {
        EXPECT_EQ(JVEncrypt::Encrypt(JVBytes(c.plain, 0x41), "k").size(), c.cipher) << c.plain << " bytes";
    }
}

TEST(JVEncrypt, RoundTripsEveryLengthUnderKeysOfAnyLength) {
    // The seed is fixed, so a failing key and length can be reproduced.
    std::mt19937 rng(7);
    for (std::size_t keyLength : {0u, 3u, 16u, 40u}) {
        const JVBytes key = Random(rng, keyLength);
        // Starts at 1 because empty data has its own test. The range covers each remainder modulo
        // 4, and so each amount of padding in the last word.
        for (std::size_t n = 1; n <= 70; ++n) {
            const JVBytes plain = Random(rng, n);
            const auto back = JVEncrypt::Decrypt(JVEncrypt::Encrypt(plain, key), key);
            ASSERT_TRUE(back.has_value()) << "key " << keyLength << ", length " << n;
            EXPECT_EQ(*back, plain) << "key " << keyLength << ", length " << n;
        }
        // 100003 is 4 * 25000 + 3, so the large case also ends in a partly filled word.
        const JVBytes big = Random(rng, 100003);
        EXPECT_EQ(JVEncrypt::Decrypt(JVEncrypt::Encrypt(big, key), key), big) << "key " << keyLength;
    }
}

TEST(JVEncrypt, KeyIsFittedToSixteenBytes) {
    const JVBytes plain = TextBytes("the quick brown fox");
    // Short keys are zero-padded.
    const JVBytes shortKey = TextBytes("abc");
    JVBytes padded = shortKey;
    // "abc" becomes its three bytes followed by thirteen zeros.
    padded.resize(16, 0);
    EXPECT_EQ(JVEncrypt::Encrypt(plain, shortKey), JVEncrypt::Encrypt(plain, padded));
    // Long keys are cut after their 16th byte.
    const JVBytes a = TextBytes("0123456789abcdefXXXXXXXX");
    const JVBytes b = TextBytes("0123456789abcdefYY");
    EXPECT_EQ(JVEncrypt::Encrypt(plain, a), JVEncrypt::Encrypt(plain, b));
    // The two keys differ only after byte 16, so either one opens what the other encrypted.
    EXPECT_EQ(JVEncrypt::Decrypt(JVEncrypt::Encrypt(plain, a), b), plain);
    // ...but the 16th byte itself counts.
    EXPECT_NE(JVEncrypt::Encrypt(plain, TextBytes("0123456789abcdeX")), JVEncrypt::Encrypt(plain, a));
}

// Vectors from tools/xxtea_vectors.py, a separate implementation of the same format.
TEST(JVEncrypt, MatchesTheIndependentVectors) {
    // The path comes from the source location recorded at compile time, so the source tree must
    // still be there when the test runs.
    const auto file = std::filesystem::path(__FILE__).parent_path() / "vectors" / "xxtea_vectors.json";
    std::ifstream in(file);
    ASSERT_TRUE(in) << file;
    const auto vectors = nlohmann::json::parse(in);
    // Without a minimum count, an empty array would skip the loop and pass with nothing compared.
    ASSERT_GE(vectors.size(), 20u);
    for (const auto& v : vectors) {
        const std::string name = v.at("name");
        const JVBytes key = Hex(v.at("key"));
        const JVBytes plain = Hex(v.at("plain"));
        const JVBytes cipher = Hex(v.at("cipher"));
        EXPECT_EQ(JVEncrypt::Encrypt(plain, key), cipher) << name;
        EXPECT_EQ(JVEncrypt::Decrypt(cipher, key), plain) << name;
        EXPECT_EQ(JVEncrypt::EncryptToBase64String(plain, key), v.at("cipherBase64").get<std::string>()) << name;
        EXPECT_EQ(JVEncrypt::DecryptBase64String(v.at("cipherBase64").get<std::string>(), key), plain) << name;
    }
}

// The text holds multi-byte characters and the 18-byte key exceeds 16 bytes, so the overloads must
// agree on raw bytes and on key cutting too.
TEST(JVEncrypt, TextAndByteArgumentsAgree) {
    const std::string text = "解锁关卡 s11";
    const std::string key = "com.lockwyn.escape";
    const JVBytes expected = JVEncrypt::Encrypt(TextBytes(text), TextBytes(key));
    EXPECT_EQ(JVEncrypt::Encrypt(text, key), expected);
    EXPECT_EQ(JVEncrypt::Encrypt(text, TextBytes(key)), expected);
    EXPECT_EQ(JVEncrypt::Encrypt(TextBytes(text), key), expected);
    EXPECT_EQ(JVEncrypt::DecryptToString(expected, key), text);
    EXPECT_EQ(JVEncrypt::DecryptBase64StringToString(JVEncrypt::EncryptToBase64String(text, key), key), text);
}

TEST(JVEncrypt, EmptyDataStaysEmpty) {
    EXPECT_TRUE(JVEncrypt::Encrypt(JVBytes{}, "key").empty());
    const auto back = JVEncrypt::Decrypt(JVBytes{}, "key");
    ASSERT_TRUE(back.has_value());
    EXPECT_TRUE(back->empty());
    // Comparing the optional with a string also fails when there is no value, so this requires a
    // successful empty result.
    EXPECT_EQ(JVEncrypt::DecryptToString(JVBytes{}, "key"), std::string());
}

TEST(JVEncrypt, WrongKeyFailsTheLengthCheck) {
    std::mt19937 rng(11);
    int accepted = 0;
    for (int i = 0; i < 300; ++i) {
        const JVBytes plain = Random(rng, 1 + rng() % 200);
        const JVBytes cipher = JVEncrypt::Encrypt(plain, "right key");
        if (JVEncrypt::Decrypt(cipher, "wrong key").has_value()) ++accepted;
        // The text variant is counted separately, so turning a failed check into an empty string
        // would be noticed.
        if (JVEncrypt::DecryptToString(cipher, "wrong key").has_value()) ++accepted;
    }
    // A wrong key passes only when the length word lands in a window of 4 of 2^32 values.
    EXPECT_EQ(accepted, 0);
}

TEST(JVEncrypt, OneWordIsNotDecipheredAndPassesOnlyWhenZero) {
    // One word (or fewer bytes, zero-padded) is left as is, so it is its own length word.
    const struct { JVBytes data; bool empty; } cases[] = {
        {{0, 0, 0, 0}, true}, {{0}, true}, {{0, 0, 0}, true},
        {{1, 0, 0, 0}, false}, {{0, 0, 0, 1}, false}, {{0xFF, 0xFF, 0xFF, 0xFF}, false}, {{7}, false},
    };
    // With a single word there is no room for data, so the only length that fits is 0. {7} is
    // padded to a nonzero word and is refused.
    for (const auto& c : cases) {
        const auto out = JVEncrypt::Decrypt(c.data, "any key");
        EXPECT_EQ(out.has_value(), c.empty) << int(c.data[0]) << " / " << c.data.size();
        if (out) {
            EXPECT_TRUE(out->empty());
        }
    }
}

TEST(JVEncrypt, DamagedCiphertextGivesNoValue) {
    const JVBytes cipher = JVEncrypt::Encrypt(std::string(100, 'a'), "key");
    // 100 bytes encrypt to 104. Cutting 4 leaves a whole number of words, so the size alone does
    // not reveal the damage.
    JVBytes truncated(cipher.begin(), cipher.end() - 4);
    EXPECT_FALSE(JVEncrypt::Decrypt(truncated, "key").has_value());
    JVBytes flipped = cipher;
    flipped.back() ^= 0x80;
    EXPECT_FALSE(JVEncrypt::Decrypt(flipped, "key").has_value());
    EXPECT_FALSE(JVEncrypt::DecryptBase64String("not base64!", "key").has_value());
    EXPECT_FALSE(JVEncrypt::DecryptBase64StringToString("QUJD=", "key").has_value());
}

TEST(JVEncrypt, InvalidUtf8PlaintextDecodesWithReplacement) {
    const JVBytes plain = {'a', 0xFF, 'b', 0xE2, 0x82, 'c'};
    // 0xFF gives one replacement character, and the cut-off pair E2 82 gives one for both bytes.
    // The literal is split because b and c are hex digits and would be read as part of the \xBD
    // escape.
    EXPECT_EQ(JVEncrypt::DecryptToString(JVEncrypt::Encrypt(plain, "k"), "k"), "a\xEF\xBF\xBD" "b\xEF\xBF\xBD" "c");
}
