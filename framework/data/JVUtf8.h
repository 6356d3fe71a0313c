#pragma once
// Decoding deciphered bytes as text: valid UTF-8 passes unchanged, each maximal invalid
// subsequence becomes U+FFFD (the usual decoder replacement).
#include <cstdint>
#include <span>
#include <string>

namespace Jova {

std::string DecodeUtf8Lossy(std::span<const std::uint8_t> bytes);

}  // namespace Jova
