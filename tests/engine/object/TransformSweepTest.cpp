// What changed since the last sweep is told once to each component below it, and the list of
// noted transforms never outgrows the live objects where nothing sweeps.
#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/object/World.h"

using namespace engine;

namespace {

class SweepProbe : public Component {
public:
    int told = 0;

protected:
    void OnTransformChanged() override { ++told; }
};

class TransformSweepTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::Get().Clear();
        Transform::SweepChanges();  // nothing of earlier tests left waiting
    }
    void TearDown() override { World::Get().Clear(); }
};

TEST_F(TransformSweepTest, EachObjectAtOrBelowANotedTransformIsToldOncePerSweep) {
    GameObject& root = GameObject::Create("root");
    GameObject& child = GameObject::Create("child", &root.transform());
    GameObject& grandchild = GameObject::Create("grandchild", &child.transform());
    GameObject& other = GameObject::Create("other");
    SweepProbe& r = root.AddComponent<SweepProbe>();
    SweepProbe& c = child.AddComponent<SweepProbe>();
    SweepProbe& g = grandchild.AddComponent<SweepProbe>();
    SweepProbe& o = other.AddComponent<SweepProbe>();
    Transform::SweepChanges();
    r.told = c.told = g.told = o.told = 0;

    // The grandchild first, then its grandparent twice, then a layer on the child: all one change.
    grandchild.transform().SetLocalPosition({1, 0, 0});
    root.transform().SetLocalPosition({0, 1, 0});
    root.transform().SetLocalScale({2, 2, 1});
    child.SetLayer(3);
    Transform::SweepChanges();
    EXPECT_EQ(r.told, 1);
    EXPECT_EQ(c.told, 1);
    EXPECT_EQ(g.told, 1);
    EXPECT_EQ(o.told, 0);

    Transform::SweepChanges();  // nothing since
    EXPECT_EQ(r.told + c.told + g.told + o.told, 3);

    Destroy(&child);  // marked: told, so that drawing leaves it out before it is freed
    Transform::SweepChanges();
    EXPECT_EQ(c.told, 2);
    EXPECT_EQ(g.told, 2);
    EXPECT_EQ(r.told, 1);
}

TEST_F(TransformSweepTest, WithoutSweepsFreedObjectsDoNotPileUpInTheList) {
    GameObject& keeper = GameObject::Create("keeper");
    for (int round = 0; round < 8; ++round) {
        for (int i = 0; i < 3000; ++i) {
            GameObject& go = GameObject::Create("passing");
            go.transform().SetLocalPosition({float(i), 0, 0});
            DestroyImmediate(&go);
        }
        keeper.transform().SetLocalPosition({float(round), 0, 0});
    }
    EXPECT_LE(Transform::notedCount(), 8192u);
    SweepProbe& p = keeper.AddComponent<SweepProbe>();
    Transform::SweepChanges();
    EXPECT_EQ(p.told, 1);  // the live one still waits
    EXPECT_EQ(Transform::notedCount(), 0u);
}

}  // namespace
