/*
 * Runs a table of plain and coded pairs through the encoder and the decoder, then checks that
 * malformed text gives no value instead of partial bytes.
 */
#include "framework/data/JVBase64.h"

#include <gtest/gtest.h>

namespace {
std::vector<std::uint8_t> Bytes(std::string_view s) { return {s.begin(), s.end()}; }
}  // namespace

TEST(Base64, Rfc4648Vectors) {
    const struct { const char* plain; const char* coded; } cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}, {"\xFB\xFF", "+/8="},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Jova::Base64Encode(Bytes(c.plain)), c.coded);
        EXPECT_EQ(Jova::Base64Decode(c.coded), Bytes(c.plain)) << c.coded;
    }
}

TEST(Base64, DecodeSkipsWhitespaceAndRejectsBadInput) {
    EXPECT_EQ(Jova::Base64Decode("Zm9v\nYmFy\r\n"), Bytes("foobar"));
    EXPECT_EQ(Jova::Base64Decode(" Zg== "), Bytes("f"));
    // These break the padding rules (missing, short, excess, before data, or followed by more
    // data) or, as in "Zm9v!", use a character outside the alphabet.
    for (const char* bad : {"Zg", "Zg=", "Z===", "Zg==Zg==", "Zm9v!", "=Zm9", "Zm=v", "Zg=A"}) {
        EXPECT_FALSE(Jova::Base64Decode(bad).has_value()) << bad;
    }
}
