/*
 * Converts text between UTF-8 and UTF-16 and, on top of that, to and from Java strings. Lengths
 * are passed explicitly in both directions, so a NUL inside the text doesn't end it.
 */
#include "engine/platform/jni/JniString.h"

#include "engine/core/Utf8.h"

namespace engine::jni {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

void AppendUtf16(std::u16string& out, char32_t cp) {
    if (cp < 0x10000) {
        out.push_back(static_cast<char16_t>(cp));
    } else {
        // Splits the 20 bits left into two surrogates: U+1F600 gives 0xF600, so the high one is
        // 0xD800 + 0x3D and the low one 0xDC00 + 0x200, that is D83D DE00.
        cp -= 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    }
}

}  // namespace

std::u16string Utf8ToUtf16(std::string_view s) {
    std::u16string out;
    out.reserve(s.size());
    for (char32_t cp : engine::DecodeUtf8(s)) AppendUtf16(out, cp);
    return out;
}

std::string Utf16ToUtf8(std::u16string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        char32_t c = s[i];
        // The bound is tested before the next unit is read, so a high surrogate at the very end
        // falls to the replacement branch.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (s[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = kReplacement;
        }
        engine::AppendUtf8(out, c);
    }
    return out;
}

jstring ToJString(JNIEnv* env, std::string_view utf8) {
    std::u16string u = Utf8ToUtf16(utf8);
    return env->NewString(reinterpret_cast<const jchar*>(u.data()), static_cast<jsize>(u.size()));
}

std::string FromJString(JNIEnv* env, jstring s) {
    if (!s) return {};
    jsize len = env->GetStringLength(s);
    std::u16string u(static_cast<std::size_t>(len), u'\0');
    env->GetStringRegion(s, 0, len, reinterpret_cast<jchar*>(u.data()));
    return Utf16ToUtf8(u);
}

}  // namespace engine::jni
