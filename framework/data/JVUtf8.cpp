#include "framework/data/JVUtf8.h"

namespace Jova {

namespace {

constexpr char kReplacement[] = "\xEF\xBF\xBD";

// Length of the sequence a lead byte starts and the allowed range of its second byte;
// 0 for bytes that cannot start a sequence.
struct Lead {
    int length;
    std::uint8_t secondLow;
    std::uint8_t secondHigh;
};

Lead LeadOf(std::uint8_t b) {
    if (b >= 0xC2 && b <= 0xDF) return {2, 0x80, 0xBF};
    if (b == 0xE0) return {3, 0xA0, 0xBF};
    if (b == 0xED) return {3, 0x80, 0x9F};  // no surrogates
    if (b >= 0xE1 && b <= 0xEF) return {3, 0x80, 0xBF};
    if (b == 0xF0) return {4, 0x90, 0xBF};
    if (b >= 0xF1 && b <= 0xF3) return {4, 0x80, 0xBF};
    if (b == 0xF4) return {4, 0x80, 0x8F};  // nothing above U+10FFFF
    return {0, 0, 0};
}

}  // namespace

std::string DecodeUtf8Lossy(std::span<const std::uint8_t> bytes) {
    std::string out;
    out.reserve(bytes.size());
    const std::size_t n = bytes.size();
    std::size_t i = 0;
    while (i < n) {
        const std::uint8_t b = bytes[i];
        if (b < 0x80) {
            out.push_back(static_cast<char>(b));
            ++i;
            continue;
        }
        const Lead lead = LeadOf(b);
        if (lead.length == 0) {
            out += kReplacement;
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        bool complete = true;
        for (int k = 1; k < lead.length; ++k, ++j) {
            const std::uint8_t lo = k == 1 ? lead.secondLow : 0x80;
            const std::uint8_t hi = k == 1 ? lead.secondHigh : 0xBF;
            if (j >= n || bytes[j] < lo || bytes[j] > hi) {
                complete = false;
                break;
            }
        }
        if (complete) {
            out.append(reinterpret_cast<const char*>(bytes.data() + i), j - i);
        } else {
            out += kReplacement;  // the bytes read so far form one maximal bad subsequence
        }
        i = j;
    }
    return out;
}

}  // namespace Jova
