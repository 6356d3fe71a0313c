#include "framework/data/JVUtf8.h"

#include <gtest/gtest.h>

#include <vector>

TEST(DecodeUtf8Lossy, ReplacesEachMaximalBadSequence) {
    const std::string R = "\xEF\xBF\xBD";
    const struct { std::vector<std::uint8_t> in; std::string out; } cases[] = {
        {{'a', 'b'}, "ab"},
        {{0xE8, 0xA7, 0xA3}, "\xE8\xA7\xA3"},                 // 解
        {{0xF0, 0x9F, 0x98, 0x80}, "\xF0\x9F\x98\x80"},       // four bytes
        {{0x80}, R},                                          // lone continuation
        {{0xC0, 0xAF}, R + R},                                // overlong lead is never valid
        {{0xE2, 0x82}, R},                                    // truncated at the end
        {{0xE2, 0x82, 'x'}, R + "x"},                         // truncated in the middle
        {{0xED, 0xA0, 0x80}, R + R + R},                      // surrogate
        {{0xF4, 0x90, 0x80, 0x80}, R + R + R + R},            // above U+10FFFF
        {{0xF0, 0x9F, 0x98}, R},
        {{0xFF, 'a', 0xFE}, R + "a" + R},
    };
    for (const auto& c : cases) EXPECT_EQ(Jova::DecodeUtf8Lossy(c.in), c.out) << c.out;
}
