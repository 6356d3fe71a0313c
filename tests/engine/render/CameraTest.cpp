/*
 * Checks the orthographic camera's conversions between world, screen and viewport points, the
 * rectangle it shows, and which camera counts as the main one. The conversions depend on the
 * current Screen size as well as on the camera's position, turn and size, so each test needs the
 * screen set before it converts. World and Screen are shared, so tests clear the objects they made
 * and go back to 640 x 1136.
 */
#include <gtest/gtest.h>

#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

using namespace engine;

namespace {

class CameraTest : public ::testing::Test {
protected:
    void TearDown() override {
        World::Get().Clear();
        Screen::SetSize(640, 1136);
    }
    // The camera belongs to its game object in the World, so the reference is good only until the
    // World is cleared.
    Camera& Make(float size, Vector3 pos, float turnZ = 0) {
        GameObject& go = GameObject::Create("Cam");
        go.transform().SetPosition(pos);
        go.transform().SetEulerAngles({0, 0, turnZ});
        Camera& c = go.AddComponent<Camera>();
        c.SetOrthographicSize(size);
        return c;
    }
};

// One row of the conversion table. The orthographic size is half the visible height in world
// units, and screen.z is the distance in front of the camera, not a world z.
struct Case {
    const char* what;
    int screenW, screenH;
    float size;
    Vector3 camera;
    float turnZ;
    Vector3 world;
    Vector3 screen;  // hand-computed
};

// 640 x 1136 with size 5.68 is 100 pixels per unit; 1080 x 1920 with 5.68889 (the director's
// fit of that screen) is 168.75.
const Case kCases[] = {
    {"centre", 640, 1136, 5.68f, {0, 0, -10}, 0, {0, 0, 0}, {320, 568, 10}},
    {"up right", 640, 1136, 5.68f, {0, 0, -10}, 0, {1, 2, 0}, {420, 768, 10}},
    {"bottom-left corner", 640, 1136, 5.68f, {0, 0, -10}, 0, {-3.2f, -5.68f, 0}, {0, 0, 10}},
    {"top-right corner", 640, 1136, 5.68f, {0, 0, -10}, 0, {3.2f, 5.68f, 0}, {640, 1136, 10}},
    {"camera on stage 2", 640, 1136, 5.68f, {20, 0, -10}, 0, {21.5f, -1, 0}, {470, 468, 10}},
    {"depth in front", 640, 1136, 5.68f, {0, 0, -10}, 0, {0, 0, 5}, {320, 568, 15}},
    {"zoomed in", 640, 1136, 2.84f, {0, 0, -10}, 0, {1, 1, 0}, {520, 768, 10}},
    {"phone fit", 1080, 1920, 5.68889f, {0, 0, -10}, 0, {1, 0, 0}, {708.75f, 960, 10}},
    {"turned a quarter", 640, 1136, 5.68f, {0, 0, -10}, 90, {1, 0, 0}, {320, 468, 10}},
};

TEST(CameraConversions, WorldToScreenAndBackMatchHandComputedPoints) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        Screen::SetSize(c.screenW, c.screenH);
        GameObject& go = GameObject::Create("Cam");
        go.transform().SetPosition(c.camera);
        go.transform().SetEulerAngles({0, 0, c.turnZ});
        Camera& cam = go.AddComponent<Camera>();
        cam.SetOrthographicSize(c.size);

        // For "camera on stage 2", x is 320 + (21.5 - 20) * 100 = 470 and y is 568 - 100 = 468. In
        // "turned a quarter" the camera turns counterclockwise, so a point to the world's right
        // appears 100 pixels below the centre.
        Vector3 s = cam.WorldToScreenPoint(c.world);
        EXPECT_NEAR(s.x, c.screen.x, 0.01f);
        EXPECT_NEAR(s.y, c.screen.y, 0.01f);
        EXPECT_NEAR(s.z, c.screen.z, 0.001f);

        // The depth in z is what makes the way back possible: camera z -10 plus depth 10 gives
        // world z 0.
        Vector3 w = cam.ScreenToWorldPoint(c.screen);
        EXPECT_NEAR(w.x, c.world.x, 0.0005f);
        EXPECT_NEAR(w.y, c.world.y, 0.0005f);
        EXPECT_NEAR(w.z, c.world.z, 0.0005f);

        Vector3 v = cam.WorldToViewportPoint(c.world);
        EXPECT_NEAR(v.x, c.screen.x / c.screenW, 1e-5f);
        EXPECT_NEAR(v.y, c.screen.y / c.screenH, 1e-5f);
        Vector3 back = cam.ViewportToWorldPoint(v);
        EXPECT_NEAR(back.x, c.world.x, 0.0005f);
        EXPECT_NEAR(back.y, c.world.y, 0.0005f);
        // Frees this row's camera, so that the next row starts with an empty world.
        World::Get().Clear();
    }
    Screen::SetSize(640, 1136);
}

TEST_F(CameraTest, ViewportCornersAreTheVisibleRectangle) {
    Camera& cam = Make(5.68f, {20, 3, -10});
    Vector3 bl = cam.ViewportToWorldPoint({0, 0, 10});
    Vector3 tr = cam.ViewportToWorldPoint({1, 1, 10});
    // Half the height is 5.68 and half the width 5.68 * 640 / 1136 = 3.2, so the left edge is 20 -
    // 3.2 = 16.8 and the bottom 3 - 5.68 = -2.68.
    EXPECT_NEAR(bl.x, 16.8f, 1e-4f);
    EXPECT_NEAR(bl.y, -2.68f, 1e-4f);
    EXPECT_NEAR(tr.x, 23.2f, 1e-4f);
    EXPECT_NEAR(tr.y, 8.68f, 1e-4f);
    EXPECT_NEAR(bl.z, 0, 1e-5f);
    Rect r = cam.worldRect();
    EXPECT_NEAR(r.x, 16.8f, 1e-4f);
    EXPECT_NEAR(r.width, 6.4f, 1e-4f);
    EXPECT_NEAR(r.height, 11.36f, 1e-4f);
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraOnAnActiveObjectTaggedMainCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera& untagged = Make(5, {0, 0, -10});
    EXPECT_EQ(Camera::main(), nullptr);

    Camera& first = Make(5, {0, 0, -10});
    first.gameObject().SetTag("MainCamera");
    Camera& second = Make(5, {0, 0, -10});
    second.gameObject().SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), &first);

    // Deactivating the object and disabling the component are separate switches; either one takes
    // a camera out of the choice.
    first.gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), &second);
    second.SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);

    second.SetEnabled(true);
    Destroy(&second.gameObject());  // marked: no longer the main camera even before it is freed
    EXPECT_EQ(Camera::main(), nullptr);
    (void)untagged;
}

}  // namespace
