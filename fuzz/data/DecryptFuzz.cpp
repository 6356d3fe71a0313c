// Decrypt and DecryptToString on any bytes under any key; enciphering those bytes must round
// trip. Input: one byte giving the key length (0..40), the key, then the data.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "framework/data/JVEncrypt.h"

using Jova::JVBytes;
using Jova::JVByteSpan;
using Jova::JVEncrypt;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* raw, std::size_t size) {
    if (size == 0) return 0;
    const std::size_t keyLength = std::min<std::size_t>(raw[0] % 41, size - 1);
    const JVByteSpan key(raw + 1, keyLength);
    const JVByteSpan data(raw + 1 + keyLength, size - 1 - keyLength);

    const auto plain = JVEncrypt::Decrypt(data, key);
    const auto text = JVEncrypt::DecryptToString(data, key);
    if (plain.has_value() != text.has_value()) std::abort();
    if (plain && plain->size() > data.size()) std::abort();

    const JVBytes cipher = JVEncrypt::Encrypt(data, key);
    if (!data.empty() && cipher.size() != 4 * ((data.size() + 3) / 4 + 1)) std::abort();
    const auto back = JVEncrypt::Decrypt(cipher, key);
    if (!back || !std::equal(back->begin(), back->end(), data.begin(), data.end())) std::abort();

    const std::string_view asText(reinterpret_cast<const char*>(data.data()), data.size());
    (void)JVEncrypt::DecryptBase64StringToString(asText, key);
    return 0;
}
