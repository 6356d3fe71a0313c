// The text form that non-string parameters are sent in (the Android SDK parses it as a Double),
// and the dictionary's order and key replacement.
#include <gtest/gtest.h>

#include "sdk/bridge/JVAnalysisParameters.h"

namespace {

TEST(JVAnalysisParameters, TextFormOfEachValueKind) {
    struct Case {
        Jova::JVAnalysisValue value;
        const char* text;
    };
    const Case cases[] = {
        {3, "3"},
        {-12, "-12"},
        {std::int64_t{1} << 40, "1099511627776"},
        {2.5f, "2.5"},
        {0.1f, "0.1"},  // the float's shortest form, not 0.100000001
        {0.1, "0.1"},
        {1e21, "1e+21"},
        {true, "True"},
        {false, "False"},
        {std::string("3"), "3"},
    };
    for (const auto& c : cases) EXPECT_EQ(Jova::JVAnalysisValueText(c.value), c.text);
}

TEST(JVAnalysisParameters, KeepsFirstSetOrderAndReplacesInPlace) {
    Jova::JVAnalysisParameters p{{"b", 1}, {"a", 2}};
    p.Set("c", "x");
    p.Set("b", 9);
    ASSERT_EQ(p.size(), 3u);
    std::vector<std::string> keys;
    for (const auto& [k, v] : p) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_EQ(std::get<int>(*p.Find("b")), 9);
    EXPECT_EQ(std::get<std::string>(*p.Find("c")), "x");
    EXPECT_EQ(p.Find("zz"), nullptr);
}

}  // namespace
