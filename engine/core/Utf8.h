#pragma once
// UTF-8 to code points and back, for text drawing and the Java bridge.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The code points of `text`. A byte that doesn't start a well-formed character (a stray
// continuation, a cut-off sequence, an overlong form, a surrogate, a value past U+10FFFF)
// reads as one U+FFFD, and decoding goes on at the next byte.
std::vector<char32_t> DecodeUtf8(std::string_view text);

// Appends the UTF-8 form of `cp` to `out`.
void AppendUtf8(std::string& out, char32_t cp);

}  // namespace engine
