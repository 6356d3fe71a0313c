// The whole path through the engine's frame: the headless backend, RenderSystem hooked into the
// render phase, a screenshot of the frame, and the script runner finding world objects.
#include <SDL_image.h>

#include <filesystem>

#include "RenderFixture.h"
#include "engine/app/Engine.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/render/Screenshot.h"
#include "engine/render/TextMesh.h"

using namespace engine;
using namespace rendertest;
namespace fs = std::filesystem;

namespace {

// Runs frames through the headless engine on a 200x300 screen and checks the picture twice over:
// from the PNG that Screenshot writes, and straight from the backend's renderer. SetUp initialises
// the engine and then installs RenderSystem; a test builds its camera and objects in the global
// World before it calls RunFrame. Engine, World and Screen are shared by the whole process, so
// TearDown empties or restores them for the tests that follow.
class HeadlessFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        EngineOptions eo;
        eo.headless = true;
        eo.screenWidth = 200;
        eo.screenHeight = 300;
        std::string error;
        // A failed ASSERT leaves SetUp at once, so Install is not reached; GoogleTest then skips
        // the test body but still calls TearDown.
        ASSERT_TRUE(Engine::Get().Init(eo, CreateHeadlessBackend(), error)) << error;
        RenderSystem::Install("");
    }
    void TearDown() override {
        World::Get().Clear();
        Engine::Get().Shutdown();
        Screen::SetSize(640, 1136);
    }
};

TEST_F(HeadlessFrameTest, AFrameDrawsTheSceneAndTheScreenshotSavesIt) {
    GameObject& camGo = GameObject::Create("Main Camera");
    camGo.SetTag("MainCamera");
    camGo.transform().SetPosition({0, 0, -10});
    Camera& cam = camGo.AddComponent<Camera>();
    cam.SetOrthographicSize(1.5f);  // 100 pixels per unit on a 300-pixel-high screen
    cam.SetBackgroundColor(Color(0, 0, 1, 1));
    GameObject& door = GameObject::Create("Door");
    door.transform().SetPosition({0.5f, 0.5f, 0});
    door.AddComponent<SpriteRenderer>().SetSprite(Sprite::Create(RenderFixture::Solid(20, 20, kRed)));
    GameObject& label = GameObject::Create("Label");
    label.AddComponent<TextMesh>().SetText("Door");

    Engine::Get().RunFrame();
    std::string path = (fs::temp_directory_path() / "lockwyn-headless-frame.png").string();
    ASSERT_EQ(Screenshot::Save(path), "");
    SDL_Surface* png = IMG_Load(path.c_str());
    ASSERT_NE(png, nullptr);
    // The loaded PNG may come in another pixel layout; once converted, a pixel is one 0xAARRGGBB
    // word that can be compared directly.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_ARGB8888, 0);
    EXPECT_EQ(argb->w, 200);
    EXPECT_EQ(argb->h, 300);
    auto at = [&](int x, int y) { return static_cast<Uint32*>(argb->pixels)[y * argb->pitch / 4 + x]; };
    // Image rows count from the top, so 200 from the bottom is row 300 - 200 = 100.
    EXPECT_EQ(at(150, 100), 0xFFFF0000u);  // the door: world (0.5, 0.5) is pixel (150, 200) from the bottom
    EXPECT_EQ(at(10, 290), 0xFF0000FFu);
    SDL_FreeSurface(argb);
    SDL_FreeSurface(png);
    fs::remove(path);

    // tap-object finds world objects at the centre of what they draw; texts are readable.
    auto where = ScriptRunner::Get().Locate(door);
    ASSERT_TRUE(where.has_value());
    EXPECT_NEAR(where->x, 150, 0.01f);
    EXPECT_NEAR(where->y, 200, 0.01f);
    EXPECT_EQ(ScriptRunner::Get().TextOf(label), std::optional<std::string>("Door"));
}

TEST_F(HeadlessFrameTest, AResizedScreenKeepsDrawingEveryTexture) {
    GameObject& camGo = GameObject::Create("Main Camera");
    camGo.SetTag("MainCamera");
    camGo.transform().SetPosition({0, 0, -10});
    camGo.AddComponent<Camera>().SetOrthographicSize(1.5f);
    GameObject& s = GameObject::Create("s");
    s.AddComponent<SpriteRenderer>().SetSprite(Sprite::Create(RenderFixture::Solid(20, 20, kGreen)));
    Engine::Get().RunFrame();
    // The sprite's texture has already been through a frame at the old size and must still show
    // after the resize.
    Engine::Get().backend()->Resize(400, 600);
    Engine::Get().RunFrame();
    SDL_Renderer* r = Engine::Get().backend()->renderer();
    // The sprite sits at the world origin, which the camera puts in the middle of the new 400x600
    // screen.
    SDL_Rect centre{200, 300, 1, 1};
    Uint32 p = 0;
    SDL_RenderReadPixels(r, &centre, SDL_PIXELFORMAT_ARGB8888, &p, 4);
    EXPECT_EQ(p, 0xFF00FF00u);
}

}  // namespace
