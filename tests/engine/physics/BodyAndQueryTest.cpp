/*
 * Checks how bodies move under the 2D physics and what point and ray queries report. The tests
 * build objects from colliders and bodies, advance them by fixed steps, and read the results back
 * from transforms and velocities; one test steps through the engine's physics phase instead.
 * Queries are asked directly and must see changes of transform, layer and enabled state without a
 * step in between. The world and the physics settings are shared by the whole process, so the
 * fixture cleans up both after each test.
 */
#include <gtest/gtest.h>

#include "engine/app/Engine.h"
#include "engine/core/Time.h"
#include "engine/object/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

using namespace engine;

namespace {

class PhysicsTest : public ::testing::Test {
protected:
    // Objects go first, so their colliders and bodies are released before the physics state is
    // reset.
    void TearDown() override {
        World::Get().Clear();
        Physics2D::Reset();
    }
    // Calls the simulation directly, without the clock or the engine's frame. A step is 1/60 of a
    // second, so 60 steps are one second.
    static void Steps(int n) {
        for (int i = 0; i < n; ++i) Physics2D::Simulate(Physics2D::kFixedStep);
    }
    // The position is set before the body is added, so the body begins at that place and is not
    // moved there later. Gravity acts on it unless the test changes its scale or type.
    static Rigidbody2D& Ball(const char* name, Vector3 at) {
        GameObject& go = GameObject::Create(name);
        go.transform().SetPosition(at);
        go.AddComponent<CircleCollider2D>().SetRadius(0.25f);
        return go.AddComponent<Rigidbody2D>();
    }
};

TEST_F(PhysicsTest, DynamicBodyFallsAndWritesBackToItsTransform) {
    Rigidbody2D& rb = Ball("ball", {0, 10, 3});
    // An integrator that updates velocity before position falls 9.81 / 3600 * (1 + 2 + ... + 60) =
    // 4.99 in 60 steps, which is within the 0.15 allowed.
    Steps(60);
    Vector3 p = rb.transform().position();
    // One second of free fall at 9.81 (the integrator lands slightly past the exact 4.905).
    EXPECT_NEAR(10 - p.y, 4.905f, 0.15f);
    EXPECT_NEAR(p.x, 0, 1e-5f);
    EXPECT_FLOAT_EQ(p.z, 3) << "the depth is the transform's own";
    EXPECT_NEAR(rb.velocity().y, -9.81f, 0.01f);
}

TEST_F(PhysicsTest, GravityChangedAtRunTimeWakesRestingBodies) {
    GameObject& floor = GameObject::Create("floor");
    // The floor has no body, so it stays put. It is 1 high around y = 0, so its top is at 0.5 and
    // a ball of radius 0.25 rests near 0.75. Starting at 0.76 leaves it almost no drop.
    floor.AddComponent<BoxCollider2D>().SetSize({20, 1});
    Rigidbody2D& rb = Ball("ball", {0, 0.76f, 0});
    Steps(240);  // long enough to come to rest and fall asleep
    // The rest of the test means nothing unless the body is asleep, so it stops here if it is not.
    ASSERT_FALSE(rb.IsAwake());
    float restY = rb.transform().position().y;

    // The accelerometer tips the phone: (0.5, -1) * 9.8.
    Physics2D::SetGravity({0.5f * 9.8f, -9.8f});
    EXPECT_EQ(Physics2D::gravity(), (Vector2{4.9f, -9.8f}));
    // Half a second at 4.9 sideways is 0.5 * 4.9 * 0.25 = 0.61 without friction, and about 0.41
    // for a solid disc that rolls. The bound of 0.3 leaves room for both.
    Steps(30);
    EXPECT_GT(rb.transform().position().x, 0.3f);
    EXPECT_NEAR(rb.transform().position().y, restY, 0.05f) << "still on the floor";

    // Upward gravity lifts it off.
    Physics2D::SetGravity({0, 9.8f});
    // From near rest, half a second at 9.8 upwards gives 0.5 * 9.8 * 0.25 = 1.23, just over the 1
    // asked for.
    Steps(30);
    EXPECT_GT(rb.transform().position().y, restY + 1);
}

TEST_F(PhysicsTest, GravityScaleBodyTypesAndForces) {
    Rigidbody2D& floating = Ball("floating", {0, 0, 0});
    floating.SetGravityScale(0);
    Rigidbody2D& kinematic = Ball("kinematic", {2, 0, 0});
    // Its gravity scale is left alone, so it is the body type that keeps it in place.
    kinematic.SetBodyType(RigidbodyType2D::Kinematic);
    Rigidbody2D& pushed = Ball("pushed", {4, 0, 0});
    pushed.SetGravityScale(0);
    pushed.SetMass(2);
    pushed.AddForce({0, -100});  // a plain force acts over one step, then is spent
    Steps(1);
    // Force over mass times the step: -100 / 2 / 60 = -0.83. After nine more steps the value must
    // be the same, or the force was applied again.
    EXPECT_NEAR(pushed.velocity().y, -100.0f / 2 * Physics2D::kFixedStep, 1e-3f);
    Steps(9);
    EXPECT_NEAR(pushed.velocity().y, -100.0f / 2 * Physics2D::kFixedStep, 1e-3f);
    EXPECT_EQ(floating.transform().position(), (Vector3{0, 0, 0}));
    EXPECT_EQ(kinematic.transform().position(), (Vector3{2, 0, 0}));

    // A kinematic body ignores gravity and forces but moves by its own velocity.
    kinematic.SetVelocity({1, 0});
    Steps(60);
    EXPECT_NEAR(kinematic.transform().position().x, 3, 1e-3f);
    EXPECT_EQ(kinematic.transform().position().y, 0);

    pushed.SetVelocity({0, 0});
    pushed.AddForce({3, 0}, ForceMode2D::Impulse);  // an impulse changes the velocity at once
    Steps(1);
    // 3 / 2 = 1.5 with no step time in it. A plain force of 3 would have given only 3 / 2 / 60 =
    // 0.025.
    EXPECT_NEAR(pushed.velocity().x, 1.5f, 1e-4f);
}

TEST_F(PhysicsTest, TheEnginesPhysicsPhaseStepsAtAFixedRate) {
    Physics2D::Install();
    Physics2D::Install();  // installing twice must not step twice
    Rigidbody2D& rb = Ball("ball", {0, 0, 0});
    rb.SetGravityScale(0);
    rb.SetVelocity({6, 0});
    Time::Reset();
    for (int i = 0; i < 4; ++i) {
        Time::Advance(1.0f / 120);  // a fast display: one step every second frame
        // Calls the phase's hooks by hand in place of the engine's frame loop.
        Engine::Get().Hooks(FramePhase::Physics)();
    }
    // Four frames of 1/120 make two steps of 1/60, so the body moves 6 * 2 / 60 = 0.2. A second
    // installed hook that also stepped would show as a larger distance.
    EXPECT_NEAR(rb.transform().position().x, 6.0f * 2 / 60, 1e-4f);
    // The hooks belong to the engine and not to this test's objects, so they are removed here
    // before other tests run.
    Engine::Get().Hooks(FramePhase::Physics).Clear();
}

TEST_F(PhysicsTest, PointQueriesFollowTransformsAndFilters) {
    GameObject& a = GameObject::Create("a");
    a.AddComponent<BoxCollider2D>().SetSize({2, 2});
    GameObject& b = GameObject::Create("b");
    b.AddComponent<CircleCollider2D>().SetIsTrigger(true);
    GameObject& far = GameObject::Create("far");
    far.transform().SetPosition({10, 0, 0});
    far.AddComponent<BoxCollider2D>();

    // Comparing lists of names checks the order of the results as well as which colliders were
    // found.
    auto names = [](const std::vector<Collider2D*>& cs) {
        std::vector<std::string> n;
        for (auto* c : cs) n.push_back(c->gameObject().name());
        return n;
    };
    EXPECT_EQ(names(Physics2D::OverlapPointAll({0.1f, 0.1f})), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(names(Physics2D::OverlapPointAll({0.8f, 0.8f})), (std::vector<std::string>{"a"})) << "outside the circle";

    // Moved by its transform, queried at once, without a step in between.
    far.transform().SetPosition({0, 0, 0});
    EXPECT_EQ(Physics2D::OverlapPointAll({0.1f, 0.1f}).size(), 3u);

    // Scale grows the shape; layers and triggers filter; a switched-off collider is gone.
    a.transform().SetLocalScale({3, 3, 1});
    // Size 2 at scale 3 reaches 3 from the centre, so 2.5 is inside. Unscaled, the box would end
    // at 1.
    EXPECT_TRUE(a.GetComponent<BoxCollider2D>()->OverlapPoint({2.5f, 0}));
    b.SetLayer(5);
    // The mask has one bit for each layer, so 1 << 5 lets through layer 5 alone.
    EXPECT_EQ(names(Physics2D::OverlapPointAll({0.1f, 0.1f}, 1 << 5)), (std::vector<std::string>{"b"}));
    Physics2D::SetQueriesHitTriggers(false);
    EXPECT_EQ(names(Physics2D::OverlapPointAll({0.1f, 0.1f})), (std::vector<std::string>{"a", "far"}));
    // Set back so that the trigger b can be found again below.
    Physics2D::SetQueriesHitTriggers(true);
    far.SetActive(false);
    a.GetComponent<BoxCollider2D>()->SetEnabled(false);
    EXPECT_EQ(names(Physics2D::OverlapPointAll({0.1f, 0.1f})), (std::vector<std::string>{"b"}));
}

TEST_F(PhysicsTest, RayIntersectionFromACameraIsNearestFirstAndCapped) {
    // Created out of depth order, so the sorted result cannot come from creation order. The boxes
    // are 2 wide and shifted by 0.2 each, and all four still cover (0.5, 0.5).
    const float zs[] = {5, -2, 1, 3};
    const char* names[] = {"z5", "z-2", "z1", "z3"};
    for (int i = 0; i < 4; ++i) {
        GameObject& go = GameObject::Create(names[i]);
        go.transform().SetPosition({0.2f * i, 0, zs[i]});
        go.AddComponent<BoxCollider2D>().SetSize({2, 2});
    }
    GameObject& aside = GameObject::Create("aside");
    aside.transform().SetPosition({4, 0, 10});
    aside.AddComponent<BoxCollider2D>();

    // A camera at z = -10 looking along +z through the point (0.5, 0.5).
    auto hits = Physics2D::GetRayIntersectionAll({0.5f, 0.5f, -10}, {0, 0, 1});
    std::vector<std::string> order;
    for (auto& h : hits) order.push_back(h.collider->gameObject().name());
    EXPECT_EQ(order, (std::vector<std::string>{"z-2", "z1", "z3", "z5"}));
    EXPECT_FLOAT_EQ(hits[0].distance, 8);
    EXPECT_FLOAT_EQ(hits[0].point.z, -2);

    EXPECT_EQ(Physics2D::GetRayIntersectionAll({0.5f, 0.5f, -10}, {0, 0, 1}, 100, 2).size(), 2u);
    // From z = -10 the planes lie 8, 11, 13 and 15 away, so a limit of 12 keeps the first two.
    EXPECT_EQ(Physics2D::GetRayIntersectionAll({0.5f, 0.5f, -10}, {0, 0, 1}, 12).size(), 2u) << "z3 and z5 lie beyond 12";
    EXPECT_TRUE(Physics2D::GetRayIntersectionAll({0.5f, 0.5f, 10}, {0, 0, 1}).empty()) << "behind the origin";

    // A slanted ray meets each collider at its own plane.
    auto slanted = Physics2D::GetRayIntersectionAll({-3.9f, 0, -10}, Vector3{4, 0, 10}.Normalized(), 30);
    // The ray's x is -3.9 + 0.4 * (z + 10): -0.7 at z = -2, 0.5 at 1, 1.3 at 3, all within their
    // boxes. At z = 5 it is 2.1, past the box that ends at 1, and at z = 10 it is 4.1, inside
    // aside.
    std::vector<std::string> slantedOrder;
    for (auto& h : slanted) slantedOrder.push_back(h.collider->gameObject().name());
    EXPECT_EQ(slantedOrder, (std::vector<std::string>{"z-2", "z1", "z3", "aside"}));
}

TEST_F(PhysicsTest, InPlaneRaycastReportsShapesInOrder) {
    for (int i = 0; i < 3; ++i) {
        GameObject& go = GameObject::Create("box" + std::to_string(i));
        go.transform().SetPosition({2.0f + 2 * i, 0, 0});
        go.AddComponent<BoxCollider2D>();
    }
    auto hits = Physics2D::RaycastAll({0, 0}, {1, 0}, 5.0f);
    // The boxes are centred at 2, 4 and 6 and reach 0.5 to each side, so the third begins at 5.5,
    // beyond the ray's length of 5.
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider->gameObject().name(), "box0");
    EXPECT_NEAR(hits[0].distance, 1.5f, 1e-4f);
    // The normal points back towards the ray's origin.
    EXPECT_NEAR(hits[0].normal.x, -1, 1e-4f);
    // Starting inside a shape counts it at distance 0.
    auto inside = Physics2D::RaycastAll({2, 0}, {1, 0});
    ASSERT_EQ(inside.size(), 3u);
    EXPECT_EQ(inside[0].distance, 0);
}

}  // namespace
