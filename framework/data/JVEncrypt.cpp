/*
 * Encrypts and decrypts byte strings with the XXTEA cipher, which treats the whole message as one
 * block of 32-bit words. Encrypt packs the bytes into little-endian words, appends the byte count
 * as a last word, mixes the words in place and unpacks them. Decrypt undoes the mixing and uses
 * the length word to cut off the zero padding. The Base64 and text forms wrap these two, and the
 * string_view overloads only change how the bytes are passed in. No state is kept between calls.
 */
#include "framework/data/JVEncrypt.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "framework/data/JVBase64.h"
#include "framework/data/JVUtf8.h"

namespace Jova {

namespace {

// Borrows the characters without copying, so the span is valid only as long as the text behind it.
JVByteSpan BytesOf(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace

// ---- word level ----

std::uint32_t JVEncrypt::MX(std::uint32_t sum, std::uint32_t y, std::uint32_t z, std::uint32_t p,
                            std::uint32_t e, const Key& k) {
    // Both p & 3 and e lie in 0..3, so their XOR always indexes one of the four key words. The
    // additions wrap modulo 2^32, which decryption relies on to subtract the same value again.
    // Encrypt and Decrypt must share this formula exactly.
    return (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^ ((sum ^ y) + (k[(p & 3) ^ e] ^ z));
}

void JVEncrypt::Encrypt(std::vector<std::uint32_t>& v, const Key& k) {
    const std::size_t n = v.size();
    // A single word has no neighbour to mix with and stays unchanged. The byte-level Encrypt
    // always passes at least two words, one of data and the length.
    if (n < 2) return;
    const std::uint32_t last = static_cast<std::uint32_t>(n - 1);
    std::uint32_t z = v[last];
    std::uint32_t y;
    std::uint32_t sum = 0;
    // Short messages get more rounds: 2 words get 6 + 26 = 32, and more than 52 words get 6.
    for (std::uint32_t rounds = 6 + 52 / static_cast<std::uint32_t>(n); rounds > 0; --rounds) {
        sum += delta;
        const std::uint32_t e = (sum >> 2) & 3;
        std::uint32_t p = 0;
        for (; p < last; ++p) {
            y = v[p + 1];
            // z becomes the word just written, so each change feeds into the next word, while y is
            // the following word, not yet changed in this round.
            z = v[p] += MX(sum, y, z, p, e, k);
        }
        // The last word's next neighbour wraps round to the first, which this round has already
        // changed.
        y = v[0];
        z = v[last] += MX(sum, y, z, p, e, k);
    }
}

void JVEncrypt::Decrypt(std::vector<std::uint32_t>& v, const Key& k) {
    const std::size_t n = v.size();
    if (n < 2) return;
    const std::uint32_t last = static_cast<std::uint32_t>(n - 1);
    const std::uint32_t rounds = 6 + 52 / static_cast<std::uint32_t>(n);
    // Starts from the sum that encryption ended with, wrapped to 32 bits in the same way. Taking
    // off one delta per round brings it back to 0, which ends the loop.
    std::uint32_t sum = rounds * delta;
    std::uint32_t y = v[0];
    std::uint32_t z;
    while (sum != 0) {
        const std::uint32_t e = (sum >> 2) & 3;
        // Words are restored from last to first, the reverse of encryption, so each MX call sees
        // the same neighbours as when the word was mixed.
        std::uint32_t p = last;
        for (; p > 0; --p) {
            z = v[p - 1];
            y = v[p] -= MX(sum, y, z, p, e, k);
        }
        z = v[last];
        y = v[0] -= MX(sum, y, z, p, e, k);
        sum -= delta;
    }
}

// ---- packing ----

JVEncrypt::Key JVEncrypt::FixKey(JVByteSpan key) {
    // The key is always 16 bytes here: a shorter one is filled up with zeros, and of a 20-byte key
    // only the first 16 count.
    std::uint8_t fitted[16] = {};
    std::copy_n(key.begin(), std::min<std::size_t>(key.size(), 16), fitted);
    Key k{};
    // Little-endian, like the data words: bytes 01 02 03 04 become 0x04030201.
    for (std::size_t i = 0; i < 16; ++i) k[i / 4] |= std::uint32_t{fitted[i]} << (8 * (i % 4));
    return k;
}

std::vector<std::uint32_t> JVEncrypt::ToUInt32Array(JVByteSpan data, bool includeLength) {
    const std::size_t n = data.size();
    const std::size_t words = (n + 3) / 4;
    // Sizes round up to whole words: 5 bytes take 2 words, or 3 with the length. The zero fill
    // matters, because the tail loop below only ORs bytes in.
    std::vector<std::uint32_t> v(includeLength ? words + 1 : words, 0);
    const std::uint8_t* p = data.data();
    const std::size_t whole = n / 4;
    // Compilers turn this little-endian assembly into one load per word.
    for (std::size_t w = 0; w < whole; ++w, p += 4)
        v[w] = std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 | std::uint32_t{p[3]} << 24;
    for (std::size_t i = whole * 4; i < n; ++i) v[i / 4] |= std::uint32_t{data[i]} << (8 * (i % 4));
    if (includeLength) v[words] = static_cast<std::uint32_t>(n);
    return v;
}

std::optional<JVBytes> JVEncrypt::ToByteArray(const std::vector<std::uint32_t>& data, bool includeLength) {
    std::size_t count = data.size() * 4;
    if (includeLength) {
        if (data.empty()) return std::nullopt;
        const auto m = static_cast<std::int64_t>(static_cast<std::int32_t>(data.back()));
        const auto b = static_cast<std::int64_t>(count) - 4;
        // Padding is at most 3 bytes, so the length must lie within 3 of the data size: with three
        // words b is 8 and m must be 5 to 8. The m < 0 test matters when b is 0. A wrong key or
        // damaged data normally shows up here as no value.
        if (m < b - 3 || m > b || m < 0) return std::nullopt;
        count = static_cast<std::size_t>(m);
    }
    JVBytes out(count);
    std::uint8_t* p = out.data();
    const std::size_t whole = count / 4;
    for (std::size_t w = 0; w < whole; ++w, p += 4) {
        const std::uint32_t x = data[w];
        p[0] = static_cast<std::uint8_t>(x);
        p[1] = static_cast<std::uint8_t>(x >> 8);
        p[2] = static_cast<std::uint8_t>(x >> 16);
        p[3] = static_cast<std::uint8_t>(x >> 24);
    }
    // Writes the 1 to 3 bytes left when the count is no multiple of 4; the padding bytes above
    // them in the word are dropped.
    for (std::size_t i = whole * 4; i < count; ++i) out[i] = static_cast<std::uint8_t>(data[i / 4] >> (8 * (i % 4)));
    return out;
}

// ---- byte level ----

JVBytes JVEncrypt::Encrypt(JVByteSpan data, JVByteSpan key) {
    // Empty data stays empty, with no length word, and Decrypt turns empty input back into an
    // empty value.
    if (data.empty()) return {};
    // The length word is read back as a signed 32-bit value.
    if (data.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        throw std::length_error("JVEncrypt: data longer than 2 GiB");
    std::vector<std::uint32_t> v = ToUInt32Array(data, true);
    Encrypt(v, FixKey(key));
    // Without the length check ToByteArray always returns a value, so the dereference holds. The
    // result is a multiple of 4 bytes: 5 bytes of data become 12.
    return *ToByteArray(v, false);
}

JVBytes JVEncrypt::Encrypt(std::string_view data, JVByteSpan key) { return Encrypt(BytesOf(data), key); }
JVBytes JVEncrypt::Encrypt(JVByteSpan data, std::string_view key) { return Encrypt(data, BytesOf(key)); }
JVBytes JVEncrypt::Encrypt(std::string_view data, std::string_view key) {
    return Encrypt(BytesOf(data), BytesOf(key));
}

std::string JVEncrypt::EncryptToBase64String(JVByteSpan data, JVByteSpan key) {
    return Base64Encode(Encrypt(data, key));
}
std::string JVEncrypt::EncryptToBase64String(std::string_view data, JVByteSpan key) {
    return Base64Encode(Encrypt(data, key));
}
std::string JVEncrypt::EncryptToBase64String(JVByteSpan data, std::string_view key) {
    return Base64Encode(Encrypt(data, key));
}
std::string JVEncrypt::EncryptToBase64String(std::string_view data, std::string_view key) {
    return Base64Encode(Encrypt(data, key));
}

std::optional<JVBytes> JVEncrypt::Decrypt(JVByteSpan data, JVByteSpan key) {
    if (data.empty()) return JVBytes{};
    // The length word is still encrypted at this point, so the input is packed as it is; it is
    // read only after the words are restored.
    std::vector<std::uint32_t> v = ToUInt32Array(data, false);
    Decrypt(v, FixKey(key));
    return ToByteArray(v, true);
}

std::optional<JVBytes> JVEncrypt::Decrypt(JVByteSpan data, std::string_view key) {
    return Decrypt(data, BytesOf(key));
}

std::optional<JVBytes> JVEncrypt::DecryptBase64String(std::string_view data, JVByteSpan key) {
    auto raw = Base64Decode(data);
    // Malformed Base64 and a length word that does not fit both give no value, so callers cannot
    // tell them apart.
    if (!raw) return std::nullopt;
    return Decrypt(*raw, key);
}

std::optional<JVBytes> JVEncrypt::DecryptBase64String(std::string_view data, std::string_view key) {
    return DecryptBase64String(data, BytesOf(key));
}

std::optional<std::string> JVEncrypt::DecryptToString(JVByteSpan data, JVByteSpan key) {
    auto plain = Decrypt(data, key);
    if (!plain) return std::nullopt;
    // The bytes pass through DecodeUtf8Lossy here, so binary content belongs in Decrypt, which
    // returns them as they are.
    return DecodeUtf8Lossy(*plain);
}

std::optional<std::string> JVEncrypt::DecryptToString(JVByteSpan data, std::string_view key) {
    return DecryptToString(data, BytesOf(key));
}

std::optional<std::string> JVEncrypt::DecryptBase64StringToString(std::string_view data, JVByteSpan key) {
    auto plain = DecryptBase64String(data, key);
    if (!plain) return std::nullopt;
    return DecodeUtf8Lossy(*plain);
}

std::optional<std::string> JVEncrypt::DecryptBase64StringToString(std::string_view data, std::string_view key) {
    return DecryptBase64StringToString(data, BytesOf(key));
}

}  // namespace Jova
