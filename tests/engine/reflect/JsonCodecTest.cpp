/*
 * Checks that described structs survive a trip to JSON and back, and that bad input is reported
 * without losing the good fields. The structs list their fields in describe, ToJson and ReadRecord
 * work from that list, and a JsonReadContext collects the errors under the source name it was
 * given. LogCapture lets the tests check the logged text as well.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/core/Log.h"
#include "engine/reflect/JsonCodec.h"

using namespace engine;

namespace {

enum class Mode { FixHeight = 0, FixWidth = 1 };

struct Inner {
    int a = 0;
    std::vector<std::string> names;
    static void describe(TypeBuilder<Inner>& b) { b.Field("a", &Inner::a).Field("names", &Inner::names); }
};

struct Record {
    int ID = 0;
    float speed = 1.5f;
    bool on = false;
    std::string text;
    Vector2 size{1, 1};
    Color tint;
    Mode mode = Mode::FixHeight;
    std::map<int, Inner> levels;
    // The order of these calls is the order of the keys in the JSON, which the round-trip test
    // checks through the first key.
    static void describe(TypeBuilder<Record>& b) {
        b.Field("ID", &Record::ID)
            .Field("speed", &Record::speed)
            .Field("on", &Record::on)
            .Field("text", &Record::text)
            .Field("size", &Record::size)
            .Field("tint", &Record::tint)
            .Field("mode", &Record::mode)
            .Field("levels", &Record::levels);
    }
};

struct Derived : Record {
    int extra = 0;
    static void describe(TypeBuilder<Derived>& b) { b.Base<Record>().Field("extra", &Derived::extra); }
};

}  // namespace

// Stands outside the unnamed namespace because a template can only be specialized in a scope that
// encloses its own namespace.
template <>
struct engine::EnumTraits<Mode> {
    static constexpr std::array<std::pair<const char*, Mode>, 2> names{{{"FixHeight", Mode::FixHeight}, {"FixWidth", Mode::FixWidth}}};
};

TEST(JsonCodec, RoundTripsEveryKindInDeclaredOrder) {
    Record r;
    r.ID = 7;
    r.text = "門";
    r.size = {3, 4};
    r.tint = {1, 0, 0, 0.5f};
    r.mode = Mode::FixWidth;
    r.levels[2] = Inner{5, {"x"}};
    Json j = ToJson(r);
    EXPECT_EQ(j.begin().key(), "ID");
    // JSON object keys are strings, so the map's int key 2 is written as "2" and parsed back on
    // reading.
    EXPECT_EQ(j["levels"].begin().key(), "2");
    Record back;
    JsonReadContext ctx("mem");
    ASSERT_TRUE(ReadRecord(j, back, ctx));
    EXPECT_EQ(back.ID, 7);
    EXPECT_EQ(back.text, "門");
    EXPECT_EQ(back.size, (Vector2{3, 4}));
    EXPECT_EQ(back.mode, Mode::FixWidth);
    EXPECT_EQ(back.levels.at(2).names, std::vector<std::string>{"x"});
}

TEST(JsonCodec, ReportsEachBadFieldWithPathAndKeepsDefaults) {
    LogCapture cap;
    JsonReadContext ctx("Configs/Test.json");
    Derived d;
    Json j = Json::parse(R"({"ID": "seven", "speed": 2, "mode": "Sideways", "tint": "#00FF0080",
                            "levels": {"x": {}, "3": {"a": 1.5}}, "bogus": 1, "extra": 4})");
    // One bad field makes the result false, but reading goes on: speed and extra are still stored,
    // while ID keeps its default.
    EXPECT_FALSE(ReadRecord(j, d, ctx));
    EXPECT_EQ(d.ID, 0);
    EXPECT_FLOAT_EQ(d.speed, 2);
    EXPECT_EQ(d.extra, 4);
    EXPECT_NEAR(d.tint.a, 128 / 255.0f, 1e-6);
    // The five are the text in ID, the unknown mode name, the level key "x", the fraction in level
    // 3 and the field "bogus".
    ASSERT_EQ(ctx.errors().size(), 5u);
    EXPECT_EQ(ctx.errors()[0].path, "/ID");
    EXPECT_TRUE(cap.Contains("Configs/Test.json at /levels/3/a: expected an integer"));
    EXPECT_TRUE(cap.Contains("unknown field \"bogus\""));
    EXPECT_TRUE(cap.Contains("expected an integer key, found \"x\""));
}

TEST(JsonCodec, SyntaxErrorsNameTheBytePosition) {
    LogCapture cap;
    JsonReadContext ctx("Scenes/Bad.json");
    // The comment is accepted; the doubled comma is the error.
    Json j = ParseJsonText("{\n // comment\n \"a\": 1,, }", ctx);
    EXPECT_TRUE(j.is_discarded());
    ASSERT_EQ(ctx.errors().size(), 1u);
    EXPECT_TRUE(cap.Contains("Scenes/Bad.json: invalid JSON (byte"));
    JsonReadContext ok("x");
    EXPECT_EQ(ParseJsonText("/* c */ [1, 2] // end", ok).size(), 2u);
}
