/*
 * Converts bytes to Base64 text and back, three bytes to four symbols at a time, through a 24-bit
 * value. Encoding indexes the alphabet directly, and decoding uses a reverse table built from that
 * same alphabet, so the two cannot drift apart. Decoding first strips whitespace, then checks
 * length and padding, and gives no value at the first bad symbol.
 */
#include "framework/data/JVBase64.h"

#include <array>

namespace Jova {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Maps each byte value to its 6-bit number, or to -1 outside the alphabet. '=' is -1 too, so the
// decoder must handle it before the lookup.
constexpr std::array<std::int8_t, 256> MakeDecodeTable() {
    std::array<std::int8_t, 256> t{};
    for (auto& v : t) v = -1;
    for (int i = 0; i < 64; ++i) t[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
    return t;
}

constexpr auto kDecode = MakeDecodeTable();

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

}  // namespace

std::string Base64Encode(std::span<const std::uint8_t> data) {
    std::string out;
    // Four symbols for every started group of three bytes: 4 bytes need (4 + 2) / 3 * 4 = 8.
    out.reserve((data.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= data.size(); i += 3) {
        // "Man" is 0x4D616E, which splits into 19, 22, 5, 46 and gives "TWFu".
        const std::uint32_t v = (std::uint32_t{data[i]} << 16) | (std::uint32_t{data[i + 1]} << 8) | data[i + 2];
        out.push_back(kAlphabet[(v >> 18) & 63]);
        out.push_back(kAlphabet[(v >> 12) & 63]);
        out.push_back(kAlphabet[(v >> 6) & 63]);
        out.push_back(kAlphabet[v & 63]);
    }
    const std::size_t rest = data.size() - i;
    if (rest == 1) {
        // A single byte fills one symbol and two bits of the next: "M" gives 19 and 16, so "TQ==".
        const std::uint32_t v = std::uint32_t{data[i]} << 16;
        out.push_back(kAlphabet[(v >> 18) & 63]);
        out.push_back(kAlphabet[(v >> 12) & 63]);
        out += "==";
    } else if (rest == 2) {
        const std::uint32_t v = (std::uint32_t{data[i]} << 16) | (std::uint32_t{data[i + 1]} << 8);
        out.push_back(kAlphabet[(v >> 18) & 63]);
        out.push_back(kAlphabet[(v >> 12) & 63]);
        out.push_back(kAlphabet[(v >> 6) & 63]);
        out.push_back('=');
    }
    return out;
}

std::optional<std::vector<std::uint8_t>> Base64Decode(std::string_view text) {
    std::string symbols;
    symbols.reserve(text.size());
    for (char c : text) {
        if (!IsSpace(c)) symbols.push_back(c);
    }
    // Text without its padding is refused here unless its length happens to be a multiple of four.
    // Empty text passes and decodes to an empty vector.
    if (symbols.size() % 4 != 0) return std::nullopt;

    std::size_t padding = 0;
    if (!symbols.empty() && symbols.back() == '=') ++padding;
    if (padding == 1 && symbols.size() >= 2 && symbols[symbols.size() - 2] == '=') ++padding;

    std::vector<std::uint8_t> out;
    out.reserve(symbols.size() / 4 * 3);
    for (std::size_t i = 0; i < symbols.size(); i += 4) {
        const bool last = i + 4 == symbols.size();
        std::uint32_t v = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            const char c = symbols[i + k];
            std::int8_t d;
            if (c == '=') {
                // '=' may stand only in the counted places at the end of the last group. "A==="
                // counts two, so the one at k = 1 is refused.
                if (!last || k < 4 - padding) return std::nullopt;
                d = 0;
            } else {
                d = kDecode[static_cast<unsigned char>(c)];
                if (d < 0) return std::nullopt;
            }
            v = (v << 6) | static_cast<std::uint32_t>(d);
        }
        out.push_back(static_cast<std::uint8_t>(v >> 16));
        // Padded places hold zero bits, and the bytes they cover are left out: "TQ==" yields 0x4D
        // alone.
        if (!last || padding < 2) out.push_back(static_cast<std::uint8_t>(v >> 8));
        if (!last || padding < 1) out.push_back(static_cast<std::uint8_t>(v));
    }
    return out;
}

}  // namespace Jova
