/*
 * Tests the helpers that work on live engine state: renderers and transforms in the world, input
 * frames, and textures written to disk. Each test builds its own objects and then reads the result
 * back through the engine. World, project settings and input are global, so the fixture resets
 * them after each test to keep one test's leftovers out of the next.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/object/World.h"
#include "engine/render/ProjectSettings.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "framework/core/JVUtility.h"

using namespace Jova;
namespace fs = std::filesystem;

namespace {
class JVUtilitySceneTest : public ::testing::Test {
protected:
    void TearDown() override {
        engine::World::Get().Clear();
        engine::ProjectSettings::Reset();
        engine::Input::Reset();
    }
};
}  // namespace

// Layers are compared first, then the order within a layer, then z, where the smaller z sorts
// first. Order 1 at z 5 therefore precedes order 2 at z 0. In the first case the expected sign
// comes from the layer IDs, not from the places in the name list.
TEST_F(JVUtilitySceneTest, RendererOrder) {
    engine::ProjectSettings::SetSortingLayers({"Default", "Back", "Front"});
    struct Case {
        const char* layerA;
        int orderA;
        float zA;
        const char* layerB;
        int orderB;
        float zB;
        int expected;
    } cases[] = {
        {"Back", 9, 5, "Front", 0, 0, engine::SortingLayer::NameToID("Back") < engine::SortingLayer::NameToID("Front") ? -1 : 1},
        {"Back", 1, 5, "Back", 2, 0, -1},
        {"Back", 2, 0, "Back", 2, -1, 1},
        {"Front", 2, 3, "Front", 2, 3, 0},
    };
    for (const Case& c : cases) {
        auto& a = engine::GameObject::Create("a").AddComponent<engine::SpriteRenderer>();
        auto& b = engine::GameObject::Create("b").AddComponent<engine::SpriteRenderer>();
        a.SetSortingLayerName(c.layerA);
        b.SetSortingLayerName(c.layerB);
        a.SetSortingOrder(c.orderA);
        b.SetSortingOrder(c.orderB);
        a.transform().SetPosition({0, 0, c.zA});
        b.transform().SetPosition({0, 0, c.zB});
        EXPECT_EQ(JVUtility::RenederSorting(a, b), c.expected) << c.layerA << c.orderA << c.zA;
        // Swapping the arguments must flip the sign, as a sort needs from its comparison.
        EXPECT_EQ(JVUtility::RenederSorting(b, a), -c.expected);
    }
}

TEST_F(JVUtilitySceneTest, TopObjectsAndChildren) {
    engine::GameObject& first = engine::GameObject::Create("door");
    engine::GameObject& box = engine::GameObject::Create("box");
    engine::GameObject::Create("door");
    engine::GameObject::Create("key", &box.transform());
    engine::GameObject::Create("lid", &box.transform());
    // Two roots share this name; the one created first is returned.
    EXPECT_EQ(JVUtility::GetTopObject("door"), &first);
    EXPECT_EQ(JVUtility::GetTopObject("key"), nullptr);  // not a root
    EXPECT_EQ(JVUtility::GetTopObject("none"), nullptr);

    JVUtility::DestroyChildren(box.transform());
    // Destroyed children are counted after the flush. The parent must survive the call.
    engine::World::Get().FlushDestroyed();
    EXPECT_EQ(box.transform().childCount(), 0);
    EXPECT_FALSE(box.IsDestroyed());

    // Position, scale and rotation all start away from their defaults, so a part that was not
    // reset would show.
    box.transform().SetLocalPosition({1, 2, 3});
    box.transform().SetLocalScale({2, 2, 2});
    box.transform().SetLocalEulerAngles({0, 0, 45});
    JVUtility::ResetLocalTransform(box.transform());
    EXPECT_EQ(box.transform().localPosition(), (engine::Vector3{0, 0, 0}));
    EXPECT_EQ(box.transform().localScale(), (engine::Vector3{1, 1, 1}));
    EXPECT_EQ(box.transform().localRotation(), engine::Quaternion::identity());
}

TEST_F(JVUtilitySceneTest, InputDownOnlyInTheFrameATouchBegins) {
    engine::Input::BeginFrame(1.0f / 60);
    EXPECT_EQ(JVUtility::InputDown(), -1);
    engine::InputEvent down;
    down.kind = engine::InputEvent::Kind::FingerDown;
    // An id other than 0 shows that InputDown returns the finger's id and not an index or a count;
    // -1 means that no touch began.
    down.id = 3;
    down.position = {10, 10};
    engine::Input::Push(down);
    // The pushed event becomes visible with the next BeginFrame, and the BeginFrame after that
    // ends its "down" state.
    engine::Input::BeginFrame(1.0f / 60);
    EXPECT_EQ(JVUtility::InputDown(), 3);
    engine::Input::BeginFrame(1.0f / 60);
    EXPECT_EQ(JVUtility::InputDown(), -1);  // still held
    EXPECT_FALSE(JVUtility::IsPointerOverObject(3));  // no event system
}

TEST_F(JVUtilitySceneTest, SaveJPGWritesAndReplacesTheFile) {
    // The process id in the name keeps test runs going on at the same time out of each other's
    // folder.
    const fs::path dir = fs::temp_directory_path() / ("jvutility-" + std::to_string(getpid()));
    fs::create_directories(dir);
    const std::string path = (dir / "shot.jpg").string();
    // The temporary stream closes at the end of this statement, so the old file is complete before
    // SaveJPG replaces it.
    std::ofstream(path) << "old contents";

    auto texture = engine::Texture::Create(8, 4, "shot");
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 4; ++y) texture->SetPixel(x, y, {255, 0, 0, 255});
    ASSERT_TRUE(JVUtility::SaveJPG(path, *texture));
    std::ifstream in(path, std::ios::binary);
    unsigned char magic[2] = {0, 0};
    in.read(reinterpret_cast<char*>(magic), 2);
    // FF D8 is the marker that starts a JPEG file, so this checks the format and not just the file
    // name.
    EXPECT_EQ(magic[0], 0xFF);
    EXPECT_EQ(magic[1], 0xD8);
    SDL_Surface* back = IMG_Load(path.c_str());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->w, 8);
    EXPECT_EQ(back->h, 4);
    SDL_FreeSurface(back);
    // The picture is written under a side name, which must not be left behind after success.
    EXPECT_FALSE(fs::exists(path + ".writing"));

    engine::LogCapture cap;
    // The parent folder does not exist, so the file cannot be opened. The call must return false
    // and name the path in the log.
    const std::string unreachable = (dir / "missing" / "shot.jpg").string();
    EXPECT_FALSE(JVUtility::SaveJPG(unreachable, *texture));
    EXPECT_TRUE(cap.Contains(unreachable));
    fs::remove_all(dir);
}
