/*
 * Checks the easing curves and the life of tweens on transforms: delay, overshoot, exact end
 * values, completion callbacks and being killed. Nothing advances by itself, so a test creates
 * tweens and then steps time with Frames, which calls Tween::Update. Tweens are held in global
 * state, and a TweenRef is a handle that may outlast its tween. Tests that destroy an object also
 * flush the world themselves.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/object/World.h"
#include "engine/tween/Tween.h"

using namespace engine;

namespace {

class TweenTest : public ::testing::Test {
protected:
    void TearDown() override {
        // Ends the tweens before their targets go, so that neither a tween nor a callback
        // capturing a finished test's locals reaches the next test.
        Tween::KillAll();
        World::Get().Clear();
    }
    // Feeds the same step to both of Update's time arguments. Frames(3, 0.01f) advances 0.03 s;
    // the default step makes 60 frames one second.
    static void Frames(int n, float dt = 1.0f / 60) {
        for (int i = 0; i < n; ++i) Tween::Update(dt, dt);
    }
};

struct EaseCase {
    Ease ease;
    float t, expected;
};

TEST(EaseTest, CurvesPassThroughKnownPoints) {
    // Some values can be checked by hand: OutQuart at 0.5 is 1 - 0.5^4 = 0.9375, and OutQuad is 1
    // - 0.5^2 = 0.75. The OutElastic entry uses t = 1.5 to show that input past the end gives the
    // end value.
    const EaseCase cases[] = {
        {Ease::Linear, 0.3f, 0.3f},           {Ease::OutBack, 0.5f, 1.0876975f}, {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InOutSine, 0.25f, 0.1464466f}, {Ease::InOutSine, 0.5f, 0.5f},     {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InBack, 0.5f, -0.0876975f},    {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::OutElastic, 1.5f, 1.0f},
    };
    for (auto& c : cases) EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f) << static_cast<int>(c.ease) << " at " << c.t;
    // Every curve starts at 0 and ends at 1.
    for (auto& [name, ease] : EnumTraits<Ease>::names) {
        // Exact comparison, without the tolerance used above, since tweens rely on landing
        // precisely on their end values. The loop follows the enum's name table, so a curve added
        // there is covered too.
        EXPECT_EQ(Evaluate(ease, 0), 0) << name;
        EXPECT_EQ(Evaluate(ease, 1), 1) << name;
    }
}

// A panel's scale-in: from 0 to 1 over 0.3 s with out-back: it overshoots, then lands on 1.
TEST_F(TweenTest, OutBackScaleOvershootsThenEndsExactly) {
    GameObject& box = GameObject::Create("box");
    box.transform().SetLocalScale({0, 0, 0});
    int completed = 0;
    Tween::Scale(box.transform(), Vector3::one(), 0.3f)->SetEase(Ease::OutBack)->OnComplete([&] { ++completed; });
    float peak = 0;
    // 17 frames are about 0.283 s, just short of the end, so the peak is sampled while the tween
    // is still running.
    for (int i = 0; i < 17; ++i) {
        Frames(1);
        peak = std::max(peak, box.transform().localScale().x);
    }
    EXPECT_GT(peak, 1.08f);
    EXPECT_LT(peak, 1.11f);
    EXPECT_EQ(completed, 0);
    Frames(1);  // the 18th frame reaches 0.3 s
    EXPECT_EQ(box.transform().localScale(), Vector3::one());
    EXPECT_EQ(completed, 1);
    // Extra frames show that the callback does not repeat and that a finished tween leaves the
    // active list.
    Frames(10);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(TweenTest, MovesEndOnTheirValuesAfterTheirDelay) {
    GameObject& card = GameObject::Create("card");
    card.transform().SetLocalPosition({10, 20, 30});
    GameObject& other = GameObject::Create("other");
    // The achievement card: local x to -165 over 0.5 s after 0.05 s, out-quart.
    Tween::LocalMoveX(card.transform(), -165, 0.5f).SetDelay(0.05f).SetEase(Ease::OutQuart);
    Tween::LocalMove(other.transform(), {1, 2, 3}, 0.25f).SetEase(Ease::InOutSine);

    // 0.03 s have passed, still inside the delay of 0.05 s.
    Frames(3, 0.01f);
    EXPECT_EQ(card.transform().localPosition().x, 10) << "nothing moves during the delay";
    // Moved during the delay: the tween starts from where the object is when it begins.
    card.transform().SetLocalPosition({0, 20, 30});
    Frames(3, 0.01f);  // 0.01 s into the move
    float x = card.transform().localPosition().x;
    // In total 0.06 s less the delay leaves 0.01 s, so t = 0.02 and the eased value is about
    // 0.078. From the new start of 0 that gives x of about -12.8; from the old start of 10 it
    // would be about -3.6.
    EXPECT_NEAR(x, -165 * Evaluate(Ease::OutQuart, 0.01f / 0.5f), 0.05f);
    Frames(100, 0.01f);
    EXPECT_EQ(card.transform().localPosition(), (Vector3{-165, 20, 30})) << "only x moves";
    EXPECT_EQ(other.transform().localPosition(), (Vector3{1, 2, 3}));
}

TEST_F(TweenTest, KilledWithItsTarget) {
    GameObject& go = GameObject::Create("panel");
    int calls = 0;
    TweenRef t = Tween::Scale(go.transform(), 2.0f, 1).OnComplete([&] { ++calls; });
    Frames(10);
    Destroy(&go);
    // The object is only marked at this point, not yet freed, and one update is enough for the
    // tween to notice.
    Frames(1);  // marked dead: the tween stops without calling back
    EXPECT_FALSE(t.IsActive());
    World::Get().FlushDestroyed();
    Frames(100);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Tween::ActiveCount(), 0);
    t.SetDelay(1).Kill();  // a spent handle is harmless

    // Killing by target, with or without completing.
    GameObject& a = GameObject::Create("a");
    Tween::LocalMove(a.transform(), {5, 0, 0}, 1).OnComplete([&] { ++calls; });
    Tween::Scale(a.transform(), 3.0f, 1);
    Frames(5);
    // Returns how many tweens it ended. With true they jump to their end values and complete, so
    // calls rises to 1: just the move has a callback.
    EXPECT_EQ(Tween::Kill(a.transform(), true), 2);
    EXPECT_EQ(a.transform().localPosition(), (Vector3{5, 0, 0}));
    EXPECT_EQ(a.transform().localScale(), (Vector3{3, 3, 3}));
    EXPECT_EQ(calls, 1);
    TweenRef moving = Tween::LocalMoveY(a.transform(), 9, 1);
    Frames(30);
    // Halfway through its one second; killing through the handle leaves the object where it is
    // instead of jumping to 9.
    moving.Kill();
    float y = a.transform().localPosition().y;
    Frames(30);
    EXPECT_EQ(a.transform().localPosition().y, y);
}

TEST_F(TweenTest, CallbacksMayStartTheNextTween) {
    GameObject& go = GameObject::Create("chain");
    // This callback runs inside Tween::Update, so starting a tween here adds to the set of tweens
    // while it is being processed.
    Tween::LocalMoveX(go.transform(), 1, 0.1f).SetEase(Ease::Linear).OnComplete([&] {
        Tween::LocalMoveX(go.transform(), 0, 0.1f).SetEase(Ease::Linear);
    });
    Frames(6);
    // Six frames make 0.1 s. The follow-up tween exists by now but has not yet moved the object,
    // so x still reads 1.
    EXPECT_FLOAT_EQ(go.transform().localPosition().x, 1);
    Frames(1);
    EXPECT_LT(go.transform().localPosition().x, 1);
    Frames(6);
    EXPECT_FLOAT_EQ(go.transform().localPosition().x, 0);
}

}  // namespace
