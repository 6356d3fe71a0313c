#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "engine/object/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/TriggerHandler2D.h"

using namespace engine;

namespace {

// Records every notice as "<own object> enter|exit <other object>".
std::vector<std::string>* g_Notices = nullptr;

class TriggerProbe : public Component, public ITriggerHandler2D {
public:
    void OnTriggerEnter2D(Collider2D& other) override { Note("enter", other); }
    void OnTriggerExit2D(Collider2D& other) override { Note("exit", other); }

private:
    void Note(const char* what, Collider2D& other) {
        if (g_Notices) g_Notices->push_back(gameObject().name() + " " + what + " " + other.gameObject().name());
    }
};

class TriggerTest : public ::testing::Test {
protected:
    void SetUp() override { g_Notices = &notices; }
    void TearDown() override {
        World::Get().Clear();
        Physics2D::Reset();
        g_Notices = nullptr;
    }
    static void Steps(int n) {
        for (int i = 0; i < n; ++i) Physics2D::Simulate(Physics2D::kFixedStep);
    }
    // A 1x1 box at x, with an optional body and a probe.
    static GameObject& Box(const char* name, float x, bool trigger, const RigidbodyType2D* body) {
        GameObject& go = GameObject::Create(name);
        go.transform().SetPosition({x, 0, 0});
        if (body) {
            auto& rb = go.AddComponent<Rigidbody2D>();
            rb.SetBodyType(*body);
            rb.SetGravityScale(0);
        }
        go.AddComponent<BoxCollider2D>().SetIsTrigger(trigger);
        go.AddComponent<TriggerProbe>();
        return go;
    }
    std::vector<std::string> notices;
};

constexpr RigidbodyType2D kKinematic = RigidbodyType2D::Kinematic;
constexpr RigidbodyType2D kDynamic = RigidbodyType2D::Dynamic;

struct PairCase {
    const char* label;
    const RigidbodyType2D* moverBody;  // null: no Rigidbody2D
    bool moverTrigger;
    const RigidbodyType2D* targetBody;
    bool targetTrigger;
    bool notified;
};

class TriggerPairTest : public TriggerTest, public ::testing::WithParamInterface<PairCase> {};

// A mover walks across a target in small steps: one enter when they first overlap and one exit
// when they part, to both objects, however many steps they spend overlapping.
TEST_P(TriggerPairTest, EnterAndExitOnceEachToBothObjects) {
    const PairCase& c = GetParam();
    GameObject& mover = Box("mover", -3, c.moverTrigger, c.moverBody);
    Box("target", 0, c.targetTrigger, c.targetBody);
    for (int i = 0; i <= 60; ++i) {
        mover.transform().SetPosition({-3.0f + 0.1f * i, 0, 0});
        Steps(1);
    }
    if (!c.notified) {
        EXPECT_TRUE(notices.empty()) << c.label;
        return;
    }
    std::vector<std::string> expected{"mover enter target", "target enter mover", "mover exit target",
                                      "target exit mover"};
    EXPECT_EQ(notices, expected) << c.label;
}

INSTANTIATE_TEST_SUITE_P(Bodies, TriggerPairTest,
                         ::testing::Values(PairCase{"kinematic trigger over a plain static box", &kKinematic, true, nullptr, false, true},
                                           PairCase{"kinematic solid over a static trigger", &kKinematic, false, nullptr, true, true},
                                           PairCase{"dynamic trigger over a kinematic trigger", &kDynamic, true, &kKinematic, true, true},
                                           PairCase{"static trigger over a static box", nullptr, true, nullptr, false, false},
                                           PairCase{"two solid kinematic boxes", &kKinematic, false, &kKinematic, false, false}),
                         [](const ::testing::TestParamInfo<PairCase>& info) {
                             std::string name;
                             for (const char* c = info.param.label; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

// The bag's drag entry: a trigger passing over two targets that overlap each other hears each
// target once, in the order it reaches them.
TEST_F(TriggerTest, PassingTwoOverlappingTargetsHearsEachOnce) {
    GameObject& entry = Box("entry", -3, true, &kKinematic);
    Box("first", 0, false, nullptr);
    Box("second", 0.8f, false, nullptr);
    for (int i = 0; i <= 80; ++i) {
        entry.transform().SetPosition({-3.0f + 0.1f * i, 0, 0});
        Steps(1);
    }
    std::vector<std::string> own;
    for (auto& n : notices)
        if (n.rfind("entry ", 0) == 0) own.push_back(n);
    EXPECT_EQ(own, (std::vector<std::string>{"entry enter first", "entry enter second", "entry exit first",
                                             "entry exit second"}));
}

TEST_F(TriggerTest, SwitchingOffOrDestroyingEndsTheOverlapOnce) {
    GameObject& mover = Box("mover", 0, true, &kKinematic);
    GameObject& target = Box("target", 0, false, nullptr);
    Steps(2);
    ASSERT_EQ(notices.size(), 2u);

    // Disabling the target's collider: an exit at once, to both; nothing more while disabled.
    target.GetComponent<BoxCollider2D>()->SetEnabled(false);
    EXPECT_EQ(notices, (std::vector<std::string>{"mover enter target", "target enter mover", "mover exit target",
                                                 "target exit mover"}));
    Steps(3);
    EXPECT_EQ(notices.size(), 4u);

    // Enabled again it enters again.
    target.GetComponent<BoxCollider2D>()->SetEnabled(true);
    Steps(1);
    EXPECT_EQ(notices.size(), 6u);

    // Destroying the mover: the target hears the exit; the dying object's own components don't.
    notices.clear();
    Destroy(&mover);
    Steps(1);
    EXPECT_EQ(notices, (std::vector<std::string>{"target exit mover"}));
    World::Get().FlushDestroyed();
    Steps(1);
    EXPECT_EQ(notices.size(), 1u);
}

// A drag entry that is used up when it touches its target: handlers may switch colliders off
// while the notices of the same step are still going out.
class Consumer : public Component, public ITriggerHandler2D {
public:
    void OnTriggerEnter2D(Collider2D& other) override { other.gameObject().SetActive(false); }
};

TEST_F(TriggerTest, HandlersMaySwitchCollidersOffWhileBeingNotified) {
    GameObject& entry = Box("entry", 0, true, &kKinematic);
    entry.AddComponent<Consumer>();
    Box("a", 0.2f, false, nullptr);
    Box("b", -0.2f, false, nullptr);
    Steps(1);
    // Each target is switched off on its enter: it hears its exit, and nothing is left over.
    EXPECT_EQ(notices, (std::vector<std::string>{"entry enter a", "entry exit a", "entry enter b", "entry exit b"}));
    Steps(2);
    EXPECT_EQ(notices.size(), 4u);
}

TEST_F(TriggerTest, ChildColliderOfABodyReportsToTheBodysObjectToo) {
    GameObject& holder = GameObject::Create("holder");
    holder.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
    holder.AddComponent<TriggerProbe>();
    GameObject& part = GameObject::Create("part", &holder.transform());
    part.transform().SetLocalPosition({2, 0, 0});
    part.AddComponent<CircleCollider2D>().SetIsTrigger(true);
    Box("target", 2, false, nullptr);
    Steps(1);
    EXPECT_EQ(notices, (std::vector<std::string>{"holder enter target", "target enter part"}));
    ASSERT_EQ(part.GetComponent<CircleCollider2D>()->attachedRigidbody(), holder.GetComponent<Rigidbody2D>());

    // Moving the holder carries the child shape away from the target.
    notices.clear();
    holder.transform().SetPosition({5, 0, 0});
    Steps(1);
    EXPECT_EQ(notices, (std::vector<std::string>{"holder exit target", "target exit part"}));
}

}  // namespace
