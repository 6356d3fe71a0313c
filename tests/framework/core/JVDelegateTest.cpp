/*
 * Checks delegates, which bind an object and a function without owning the object, and the
 * multicast lists built from them. Two delegates are equal when object and function both match,
 * and a list relies on that equality to find the entry to remove. For an engine object the
 * delegate also watches its life, and TryInvoke answers false once the object is gone.
 */
#include "framework/core/JVDelegate.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "framework/core/JVMulticast.h"
#include "framework/core/JVTarget.h"

using namespace Jova;

namespace {

struct Counter {
    int a = 0, b = 0;
    void onA(float) { ++a; }
    void onB(float) { ++b; }
};
// Adds nothing of its own; it gives a second pointer type for the same Counter methods.
struct DerivedCounter : Counter {};

struct SceneThing : engine::Object {
    int calls = 0;
    void onTick(float) { ++calls; }
};

// Not set back between tests: the identity test expects exactly 1, so a call to freeTick from
// another test could break it.
int g_freeCalls = 0;
void freeTick(float) { ++g_freeCalls; }

}  // namespace

TEST(JVDelegate, IdentityIsObjectAndFunction) {
    Counter x, y;
    DerivedCounter d;
    const auto xa = JVDelegate<void(float)>::Of<&Counter::onA>(&x);
    EXPECT_EQ(xa, (JVDelegate<void(float)>::Of<&Counter::onA>(&x)));
    EXPECT_NE(xa, (JVDelegate<void(float)>::Of<&Counter::onB>(&x)));
    EXPECT_NE(xa, (JVDelegate<void(float)>::Of<&Counter::onA>(&y)));
    // Bound through a derived pointer, the same method on the same object is the same callback.
    EXPECT_EQ((JVDelegate<void(float)>::Of<&Counter::onA>(&d)),
              (JVDelegate<void(float)>::Of<&Counter::onA>(static_cast<Counter*>(&d))));
    EXPECT_EQ(JVDelegate<void(float)>::Of<&freeTick>(), JVDelegate<void(float)>::Of<&freeTick>());
    EXPECT_FALSE(JVDelegate<void(float)>());

    xa(1);
    JVDelegate<void(float)>::Of<&freeTick>()(1);
    EXPECT_EQ(x.a, 1);
    EXPECT_EQ(g_freeCalls, 1);
}

TEST(JVDelegate, BoundSceneObjectGoneMeansNotCalled) {
    auto thing = std::make_unique<SceneThing>();
    const auto d = JVDelegate<void(float)>::Of<&SceneThing::onTick>(thing.get());
    // Made while the object lives, to be compared later with a target for its successor. An
    // address alone would not do, since freed memory can be handed out again.
    const JVTarget target(thing.get());
    EXPECT_TRUE(d.TryInvoke(0));
    EXPECT_EQ(thing->calls, 1);
    thing.reset();
    EXPECT_FALSE(d.IsAlive());
    EXPECT_FALSE(d.TryInvoke(0));
    EXPECT_FALSE(target.IsAlive());

    // A new object that reuses the freed slot or address is a different target.
    auto next = std::make_unique<SceneThing>();
    EXPECT_NE(JVTarget(next.get()), target);
}

// The call goes to the live object, found again from the watch: with the object's base not first
// in its class, and with a method of another base, the bound address must come out the same.
TEST(JVDelegate, WatchedObjectWithOtherBasesIsCalledAtTheRightAddress) {
    // Counter and SceneThing both hold data, so they can't share an address, and at least one of
    // the three calls must shift the pointer it gets from the watched object. A wrong shift would
    // change some other field than the one checked.
    struct Mixed : Counter, SceneThing {
        int own = 0;
        void onOwn(float v) { own += static_cast<int>(v); }
    };
    auto mixed = std::make_unique<Mixed>();
    const auto own = JVDelegate<void(float)>::Of<&Mixed::onOwn>(mixed.get());
    const auto viaCounter = JVDelegate<void(float)>::Of<&Counter::onA>(mixed.get());
    const auto viaThing = JVDelegate<void(float)>::Of<&SceneThing::onTick>(mixed.get());
    // Counter is no engine object, yet the delegate to its method watches too, because the pointer
    // given to Of is a Mixed*.
    for (const auto* d : {&own, &viaCounter, &viaThing}) EXPECT_TRUE(d->WatchesLife());
    EXPECT_TRUE(own.TryInvoke(4));
    EXPECT_TRUE(viaCounter.TryInvoke(0));
    EXPECT_TRUE(viaThing.TryInvoke(0));
    EXPECT_EQ(mixed->own, 4);
    EXPECT_EQ(mixed->a, 1);
    EXPECT_EQ(mixed->calls, 1);
    mixed.reset();
    for (const auto* d : {&own, &viaCounter, &viaThing}) EXPECT_FALSE(d->TryInvoke(1));
}

TEST(JVDelegate, FunctorIsCalledThroughTheCallersObject) {
    int hits = 0;
    auto lambda = [&hits](float v) { hits += static_cast<int>(v); };
    // The delegate works through the lambda's address, so the lambda must outlive it, and a second
    // delegate made from the same lambda is equal.
    const auto d = JVDelegate<void(float)>::Functor(&lambda);
    d(2);
    d(3);
    EXPECT_EQ(hits, 5);
    EXPECT_EQ(d, JVDelegate<void(float)>::Functor(&lambda));
}

TEST(JVMulticast, AddTwiceCallsTwiceAndRemoveTakesTheLastMatch) {
    std::vector<int> order;
    auto one = [&order] { order.push_back(1); };
    auto two = [&order] { order.push_back(2); };
    JVMulticast<void()> list;
    list();  // no handlers: nothing happens
    list += JVDelegate<void()>::Functor(&one);
    list += JVDelegate<void()>::Functor(&two);
    list += JVDelegate<void()>::Functor(&one);
    list();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 1}));

    order.clear();
    // Taking the first match instead would leave 2, 1, so the order shows which entry went.
    list -= JVDelegate<void()>::Functor(&one);  // the last 1 goes
    list();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));

    list -= JVDelegate<void()>::Functor(&one);
    list -= JVDelegate<void()>::Functor(&one);  // nothing left to match
    order.clear();
    list();
    EXPECT_EQ(order, (std::vector<int>{2}));
}

TEST(JVMulticast, HandlerRemovingItselfDoesNotSkipTheRest) {
    std::vector<int> order;
    JVMulticast<void()> list;
    std::function<void()> first;
    auto second = [&order] { order.push_back(2); };
    // The function is declared before it is assigned so that its body can refer to it; the address
    // it removes is the one added below.
    first = [&] {
        order.push_back(1);
        list -= JVDelegate<void()>::Functor(&first);
    };
    list += JVDelegate<void()>::Functor(&first);
    list += JVDelegate<void()>::Functor(&second);
    // The first pass gives 1, 2 although the first entry leaves midway. Stepping through the live
    // list by index would move the second entry into the freed place and miss it. The next pass
    // gives 2 alone.
    list();
    list();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 2}));
}
