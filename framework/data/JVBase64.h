#pragma once
// Standard Base64 (RFC 4648 alphabet, "=" padding, no line breaks).
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>
#include <cstdint>

namespace Jova {

std::string Base64Encode(std::span<const std::uint8_t> data);

// ASCII whitespace is skipped (files written by hand end in a newline); anything else outside
// the alphabet, a bad length or misplaced padding gives no value.
std::optional<std::vector<std::uint8_t>> Base64Decode(std::string_view text);

}  // namespace Jova
