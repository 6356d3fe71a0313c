// Strings cross into Java as UTF-16: characters beyond the BMP must arrive as surrogate pairs
// (JNI's "modified UTF-8" functions would mangle them), bad bytes as U+FFFD.
#include <gtest/gtest.h>

#include "sdk/android/Jni.h"
#include "sdk/jni/JvmFixture.h"

namespace lockwyn_test {
namespace {

TEST(JniString, Utf8AndUtf16ConvertBothWays) {
    struct Case {
        std::string utf8;
        std::u16string utf16;
    };
    const Case cases[] = {
        {"", u""},
        {"banner", u"banner"},
        {"解锁关卡 ", u"解锁关卡 "},
        {"\xF0\x9F\x98\x80", u"\U0001F600"},
        {std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Jova::jni::Utf8ToUtf16(c.utf8), c.utf16);
        EXPECT_EQ(Jova::jni::Utf16ToUtf8(c.utf16), c.utf8);
    }
}

TEST(JniString, InvalidInputBecomesReplacementCharacters) {
    EXPECT_EQ(Jova::jni::Utf8ToUtf16("a\xFF" "b"), u"a\uFFFDb");
    EXPECT_EQ(Jova::jni::Utf8ToUtf16("\xE8\xA7"), u"\uFFFD\uFFFD");       // cut short
    EXPECT_EQ(Jova::jni::Utf8ToUtf16("\xC0\xAF"), u"\uFFFD\uFFFD");       // overlong '/'
    EXPECT_EQ(Jova::jni::Utf8ToUtf16("\xED\xA0\x80"), u"\uFFFD\uFFFD\uFFFD");  // a surrogate
    EXPECT_EQ(Jova::jni::Utf16ToUtf8(std::u16string(1, char16_t(0xD83D))), "\xEF\xBF\xBD");
}

TEST_F(JniTest, JavaSeesCharactersBeyondTheBmpAsSurrogatePairs) {
    Jova::jni::LocalFrame frame(env);
    jstring s = Jova::jni::ToJString(env, "x\xF0\x9F\x98\x80");
    ASSERT_EQ(env->GetStringLength(s), 3);
    jchar chars[3];
    env->GetStringRegion(s, 0, 3, chars);
    EXPECT_EQ(chars[1], 0xD83D);
    EXPECT_EQ(chars[2], 0xDE00);
    EXPECT_EQ(Jova::jni::FromJString(env, s), "x\xF0\x9F\x98\x80");
}

}  // namespace
}  // namespace lockwyn_test
