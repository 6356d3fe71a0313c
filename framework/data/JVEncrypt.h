#pragma once
// XXTEA over bytes and text. The word packing, the trailing length word and the key fitting
// are part of the stored format: save files and the enciphered SDK resources depend on them
// bit for bit, so none of it may change.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Jova {

using JVBytes = std::vector<std::uint8_t>;
using JVByteSpan = std::span<const std::uint8_t>;

class JVEncrypt {
public:
    static constexpr std::uint32_t delta = 0x9E3779B9u;

    // Text arguments are UTF-8; they are enciphered as their bytes.
    static JVBytes Encrypt(JVByteSpan data, JVByteSpan key);
    static JVBytes Encrypt(std::string_view data, JVByteSpan key);
    static JVBytes Encrypt(JVByteSpan data, std::string_view key);
    static JVBytes Encrypt(std::string_view data, std::string_view key);

    static std::string EncryptToBase64String(JVByteSpan data, JVByteSpan key);
    static std::string EncryptToBase64String(std::string_view data, JVByteSpan key);
    static std::string EncryptToBase64String(JVByteSpan data, std::string_view key);
    static std::string EncryptToBase64String(std::string_view data, std::string_view key);

    // No value when the length word fails its check (wrong key, damaged or foreign data).
    static std::optional<JVBytes> Decrypt(JVByteSpan data, JVByteSpan key);
    static std::optional<JVBytes> Decrypt(JVByteSpan data, std::string_view key);

    // Also no value when `data` is not valid Base64.
    static std::optional<JVBytes> DecryptBase64String(std::string_view data, JVByteSpan key);
    static std::optional<JVBytes> DecryptBase64String(std::string_view data, std::string_view key);

    // Invalid UTF-8 in the plaintext comes back as U+FFFD, one per maximal bad sequence.
    static std::optional<std::string> DecryptToString(JVByteSpan data, JVByteSpan key);
    static std::optional<std::string> DecryptToString(JVByteSpan data, std::string_view key);

    static std::optional<std::string> DecryptBase64StringToString(std::string_view data, JVByteSpan key);
    static std::optional<std::string> DecryptBase64StringToString(std::string_view data, std::string_view key);

    JVEncrypt() = delete;

private:
    using Key = std::array<std::uint32_t, 4>;
    static std::uint32_t MX(std::uint32_t sum, std::uint32_t y, std::uint32_t z, std::uint32_t p,
                            std::uint32_t e, const Key& k);
    static void Encrypt(std::vector<std::uint32_t>& v, const Key& k);
    static void Decrypt(std::vector<std::uint32_t>& v, const Key& k);
    static Key FixKey(JVByteSpan key);
    static std::vector<std::uint32_t> ToUInt32Array(JVByteSpan data, bool includeLength);
    static std::optional<JVBytes> ToByteArray(const std::vector<std::uint32_t>& data, bool includeLength);
};

}  // namespace Jova
