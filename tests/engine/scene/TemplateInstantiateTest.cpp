/*
 * Checks what instantiating an object template yields: placement at the root and under a parent,
 * values and references ready before Awake, independent copies, and an end to self-containing
 * templates. Templates come from the fixture assets, either loaded first and passed to Instantiate
 * or named directly with InstantiateResource. The probes' event list gives the order of waking and
 * destruction. Destroy just marks an object, so tests flush the world before checking that it is
 * gone.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/object/RectTransform.h"
#include "engine/scene/FixtureTypes.h"
#include "engine/scene/TemplateInstantiate.h"

using namespace engine;
using fixture::Events;
using fixture::FixtureProbe;

namespace {

class TemplateInstantiateTest : public fixture::AssetsTest {};

// Compares by component with a small tolerance, because rotation and scale pass through float
// arithmetic that need not give exact results.
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(TemplateInstantiateTest, KeepsTheTemplatesLocalPlacementAtTheRootAndUnderAParent) {
    auto door = Resources::Load<ObjectTemplate>("Templates/Door");
    ASSERT_TRUE(door);

    GameObject* atRoot = Instantiate(door);
    ASSERT_TRUE(atRoot);
    EXPECT_EQ(atRoot->name(), "Door");
    EXPECT_EQ(atRoot->tag(), "Door");
    EXPECT_EQ(atRoot->transform().parent(), nullptr);
    // Without a parent, local and world placement are the same, so the template's own numbers
    // appear unchanged.
    ExpectNear(atRoot->transform().position(), {1, 2, 0});
    ExpectNear(atRoot->transform().lossyScale(), {2, 2, 2});

    GameObject& parent = GameObject::Create("Room");
    parent.transform().SetLocalPosition({100, 0, 0});
    parent.transform().SetLocalScale({3, 3, 3});
    GameObject* under = Instantiate(door, &parent.transform());
    ASSERT_TRUE(under);
    EXPECT_EQ(under->transform().parent(), &parent.transform());
    ExpectNear(under->transform().localPosition(), {1, 2, 0});
    ExpectNear(under->transform().localEulerAngles(), {0, 0, 90});
    // The parent's scale of 3 and offset of 100 act on the local (1, 2, 0): x = 100 + 3 * 1 = 103
    // and y = 3 * 2 = 6.
    ExpectNear(under->transform().position(), {103, 6, 0});
    // The handle sits 0.5 along the door's rotated, scaled x axis.
    ExpectNear(under->transform().Find("Handle")->position(), {103, 6 + 0.5f * 2 * 3, 0});

    // UI templates keep their rect placement inside the new parent's rectangle.
    GameObject& canvas = GameObject::Create("Canvas", nullptr, true);
    // A fixed canvas size is needed for the numbers below: the panel comes out 20 smaller on both
    // axes, at 180 by 80.
    dynamic_cast<RectTransform&>(canvas.transform()).SetSizeDelta({200, 100});
    GameObject* panel = InstantiateResource("Templates/Panel", &canvas.transform());
    ASSERT_TRUE(panel);
    auto& rt = dynamic_cast<RectTransform&>(panel->transform());
    EXPECT_EQ(rt.anchoredPosition(), (Vector2{5, 0}));
    EXPECT_EQ(rt.rect().size(), (Vector2{180, 80}));
    auto& ok = dynamic_cast<RectTransform&>(*panel->transform().Find("OK"));
    // Half of 180 by 80 puts the panel's bottom right corner at (90, -40); the button sits 4 in
    // from both edges, at (86, -36).
    ExpectNear(ok.localPosition(), {90 - 4, -40 + 4, 0});
}

TEST_F(TemplateInstantiateTest, FieldsAndReferencesAreSetBeforeAwake) {
    GameObject* door = InstantiateResource("Templates/Door");
    ASSERT_TRUE(door);
    auto* probe = door->GetComponent<FixtureProbe>();
    ASSERT_TRUE(probe);
    // The child's name could be read in the parent's Awake, so the whole copy is built and its
    // references bound before the first object wakes.
    EXPECT_EQ(probe->awakeSaw, "door:3:Handle");
    GameObject* handle = &door->transform().Find("Handle")->gameObject();
    EXPECT_EQ(probe->target.Get(), handle);
    EXPECT_EQ(probe->peer.Get(), handle->GetComponent<FixtureProbe>());
    // The light starts off, as its entry says: it has not woken.
    GameObject& light = door->transform().Find("Light")->gameObject();
    EXPECT_FALSE(light.activeSelf());
    // The parent finishes both awake and enable before the child begins, and the inactive light
    // adds no note.
    EXPECT_EQ(Events(), (std::vector<std::string>{"awake door", "enable door", "awake handle", "enable handle"}));
}

TEST_F(TemplateInstantiateTest, CopiesAreIndependentAndDestroyedLikeAnyObject) {
    auto door = Resources::Load<ObjectTemplate>("Templates/Door");
    GameObject* a = Instantiate(door);
    GameObject* b = Instantiate(door);
    ASSERT_TRUE(a && b);
    ASSERT_NE(a, b);
    // Each copy's references point into that copy.
    EXPECT_EQ(b->GetComponent<FixtureProbe>()->target.Get(), &b->transform().Find("Handle")->gameObject());

    WeakRef<GameObject> weakA(a);
    WeakRef<GameObject> handleA(&a->transform().Find("Handle")->gameObject());
    // Drops the awake and enable notes of both copies, leaving the list to the destruction that
    // follows.
    Events().clear();
    Destroy(a);
    EXPECT_TRUE(Events().empty());  // destruction waits for the end of the frame
    // Stands in for the end of the frame; the weak references to the root and its child both go
    // empty here, and the parent is noted before the child.
    World::Get().FlushDestroyed();
    EXPECT_FALSE(weakA);
    EXPECT_FALSE(handleA);
    EXPECT_EQ(Events(), (std::vector<std::string>{"destroy door", "destroy handle"}));
    // Copy b still has its handle, so destroying a did not reach into it.
    EXPECT_TRUE(b->GetComponent<FixtureProbe>()->target);
}

TEST_F(TemplateInstantiateTest, ATemplateThatContainsItselfIsReportedOnceAndStops) {
    LogCapture cap;
    GameObject* loop = InstantiateResource("Templates/Loop");
    ASSERT_TRUE(loop);
    // The child entry that names the template again is skipped, while the root is still created
    // and returned.
    EXPECT_EQ(loop->transform().childCount(), 0);
    Instantiate(Resources::Load<ObjectTemplate>("Templates/Loop"));  // a second copy says nothing new
    EXPECT_EQ(cap.Count(LogLevel::Error), 1) << cap.Text();
    EXPECT_TRUE(cap.Contains("Templates/Loop.json at /children/0/template: the object template \"Templates/Loop\" contains itself"))
        << cap.Text();
}

}  // namespace
