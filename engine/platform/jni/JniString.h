#pragma once
// Strings between UTF-8 and Java. JNI's own UTF functions use "modified UTF-8", which differs
// for characters outside the BMP and for NUL, so the conversion goes through UTF-16.
#include <jni.h>

#include <string>
#include <string_view>

namespace engine::jni {

std::u16string Utf8ToUtf16(std::string_view utf8);  // invalid bytes become U+FFFD
std::string Utf16ToUtf8(std::u16string_view utf16);  // lone surrogates become U+FFFD

jstring ToJString(JNIEnv* env, std::string_view utf8);  // a local reference
std::string FromJString(JNIEnv* env, jstring s);        // "" for null

}  // namespace engine::jni
