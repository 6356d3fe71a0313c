/*
 * Checks the argument list that events carry: values of mixed kinds go in by position and come out
 * through a typed reader for each kind. A reader never fails hard; a wrong kind or position gives
 * an empty value and an error in the log. Object arguments follow the object's lifetime, while
 * shared data is kept by shared pointer.
 */
#include "framework/core/JVEventArgs.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Log.h"

using namespace Jova;

namespace {
struct View : engine::Object {};
struct OtherView : engine::Object {};
struct Record {
    int id = 0;
};
// An enum argument is read back with Int(), here as 5.
enum class UIId { BagPanel = 5 };
}  // namespace

TEST(JVEventArgs, EachKindReadsBackByPosition) {
    auto view = std::make_unique<View>();
    auto record = std::make_shared<Record>();
    record->id = 42;
    const std::string longText(100, 'x');
    const JVEventArgs args{7, true, 0.5f, "short", longText, view.get(), record, UIId::BagPanel};
    ASSERT_EQ(args.Count(), 8u);
    EXPECT_EQ(args.Int(0), 7);
    EXPECT_TRUE(args.Bool(1));
    EXPECT_FLOAT_EQ(args.Float(2), 0.5f);
    EXPECT_EQ(args.String(3), "short");
    EXPECT_EQ(args.String(4), longText);  // past the inline capacity
    EXPECT_EQ(args.Object<View>(5), view.get());
    // Asking for an object as an unrelated type gives null, not a miscast pointer.
    EXPECT_EQ(args.Object<OtherView>(5), nullptr);
    EXPECT_EQ(args.Data<Record>(6)->id, 42);
    EXPECT_EQ(args.Int(7), 5);
    EXPECT_TRUE(JVEventArgs{}.Empty());
}

TEST(JVEventArgs, ObjectArgumentReadsNullOnceTheObjectIsFreed) {
    auto view = std::make_unique<View>();
    const JVEventArgs args{view.get()};
    // Frees the object while the list still refers to it; the argument must notice this by itself.
    view.reset();
    EXPECT_EQ(args.Object(0), nullptr);
    EXPECT_TRUE(args[0].IsNull());
}

TEST(JVEventArgs, MisreadsAreReportedAndGiveEmptyValues) {
    engine::LogCapture cap;
    const JVEventArgs args{1, nullptr};
    EXPECT_EQ(args.String(0), "");
    EXPECT_TRUE(cap.Contains("argument 0 is an int, read as a string"));
    EXPECT_FALSE(args.Bool(5));
    EXPECT_TRUE(cap.Contains("argument 5 was not sent (2 given)"));
    EXPECT_EQ(args.Data<Record>(0), nullptr);
    // A null argument stands for "no object" and is not an error.
    cap.Clear();
    EXPECT_EQ(args.Object(1), nullptr);
    EXPECT_EQ(args.Data<Record>(1), nullptr);
    EXPECT_EQ(cap.Count(engine::LogLevel::Error), 0);
    // Shared data of another type.
    const JVEventArgs data{std::make_shared<int>(3)};
    // The stored type is checked, so an int is not handed out as a Record.
    EXPECT_EQ(data.Data<Record>(0), nullptr);
    EXPECT_EQ(*data.Data<int>(0), 3);
}
