// Which of several overlapping renderers ends on top, read back from the pixels.
#include <limits>

#include "RenderFixture.h"
#include "engine/render/RenderContext.h"
#include "engine/render/SortingLayer.h"

using namespace engine;
using namespace rendertest;

namespace {

// Places coloured sprites so that the draw order, or a renderer being left out, shows in single
// pixels, and reads those back after a frame. The rows of kSortCases drive the first test; the
// others build their own scenes around clipping, activity, several cameras with passes, and a
// renderer that changes the scene while it is being drawn. The layer names come from the list that
// RenderFixture sets up. The last test looks up layers without drawing and therefore sets and
// resets the list itself.
struct Layered {
    const char* layer;
    int order;
    // The camera stands at z = -10 and looks towards larger z, so a smaller z is nearer.
    float z;
};

struct SortCase {
    const char* what;
    Layered red, green;  // red is enabled first
    Color32 onTop;
};

// Green is enabled last and so wins a full tie; where red is expected, the enabling order alone
// can't give the right answer. With equal layer and order, z = 0 is 10 from the camera and beats z
// = 4, which is 14 away. The extreme orders catch a comparison by subtraction, which would
// overflow an int.
const SortCase kSortCases[] = {
    {"later layer wins over a higher order", {"Scene", 100, 0}, {"Item", -5, 0}, kGreen},
    {"layer list order, not name order", {"Top", 0, 0}, {"Drag", 0, 0}, kRed},
    {"Background is behind Default", {"Default", 0, 0}, {"Background", 50, 0}, kRed},
    {"higher order in one layer", {"Item", 3, 0}, {"Item", 2, 0}, kRed},
    {"negative orders: -1 over -2", {"Item", -1, 0}, {"Item", -2, 0}, kRed},
    {"a negative order under a positive one", {"Item", 2, 0}, {"Item", -3, 0}, kRed},
    {"the extreme orders", {"Item", std::numeric_limits<int>::min(), 0}, {"Item", std::numeric_limits<int>::max(), 0}, kGreen},
    {"nearer wins with equal layer and order", {"Item", 0, 0}, {"Item", 0, 4}, kRed},
    {"farther loses even when enabled last", {"Item", 0, -2}, {"Item", 0, 1}, kRed},
    {"all equal: the one enabled last", {"Item", 0, 0}, {"Item", 0, 0}, kGreen},
};

class SortingTest : public RenderFixture {};

TEST_F(SortingTest, OverlappingRenderersDrawByLayerThenOrderThenDistance) {
    for (const SortCase& c : kSortCases) {
        SCOPED_TRACE(c.what);
        MakeCamera(1);
        SpriteRenderer& red = MakeSprite("red", Solid(40, 40, kRed), {0, 0, c.red.z});
        red.SetSortingLayerName(c.red.layer);
        red.SetSortingOrder(c.red.order);
        SpriteRenderer& green = MakeSprite("green", Solid(40, 40, kGreen), {0, 0, c.green.z});
        green.SetSortingLayerName(c.green.layer);
        green.SetSortingOrder(c.green.order);
        Render();
        EXPECT_EQ(Pixel(100, 100), c.onTop);
        // The next case makes its own camera and sprites; left-over ones would cover them.
        World::Get().Clear();
    }
}

TEST_F(SortingTest, ClipPlanesAndCullingMaskLeaveRenderersOut) {
    Camera& cam = MakeCamera(1);
    cam.SetFarClipPlane(50);
    MakeSprite("at the camera", Solid(10, 10, kRed), {-0.5f, 0, -10});     // closer than the near plane
    MakeSprite("beyond far", Solid(10, 10, kRed), {0, 0, 41});             // 51 in front
    MakeSprite("inside", Solid(10, 10, kGreen), {0.5f, 0, 39});            // 49 in front
    SpriteRenderer& masked = MakeSprite("masked", Solid(10, 10, kRed), {0, 0.5f, 0});
    masked.gameObject().SetLayer(5);
    cam.SetCullingMask(~(1 << 5));
    Render();
    // At 100 pixels per unit around the centre (100, 100), the sprite at x = -0.5 would show at
    // pixel 50.
    EXPECT_EQ(Pixel(50, 100), kBlack);
    EXPECT_EQ(Pixel(100, 100), kBlack);
    EXPECT_EQ(Pixel(150, 100), kGreen);
    EXPECT_EQ(Pixel(100, 150), kBlack);
    EXPECT_EQ(RenderSystem::lastFrame().renderersDrawn, 1);
}

TEST_F(SortingTest, DisabledAndInactiveRenderersAreNotDrawn) {
    MakeCamera(1);
    SpriteRenderer& off = MakeSprite("off", Solid(10, 10, kRed), {-0.5f, 0, 0});
    off.SetEnabled(false);
    GameObject& parent = GameObject::Create("parent");
    SpriteRenderer& child = MakeSprite("child", Solid(10, 10, kRed), {0.5f, 0, 0});
    child.transform().SetParent(&parent.transform());
    // The child stays active itself; the inactive parent above it is what hides it.
    parent.SetActive(false);
    Render();
    EXPECT_EQ(Pixel(50, 100), kBlack);
    EXPECT_EQ(Pixel(150, 100), kBlack);
    // Both must come back with the next frame, without being made again.
    parent.SetActive(true);
    off.SetEnabled(true);
    Render();
    EXPECT_EQ(Pixel(50, 100), kRed);
    EXPECT_EQ(Pixel(150, 100), kRed);
}

TEST_F(SortingTest, CamerasDrawByDepthThenPassesThenPostEffects) {
    Camera& back = MakeCamera(1, {0, 0, -10}, Color::black());
    back.SetDepth(5);
    Camera& front = MakeCamera(1, {0, 0, -10}, Color(0, 0, 1, 1));
    front.SetDepth(-1);  // drawn first, so `back` clears over it
    MakeSprite("sprite", Solid(40, 40, kRed), {0, 0, 0});
    std::vector<std::string> order;
    // The post effect is added first and pass 10 before pass -3, so the expected order can't come
    // from the order of adding.
    RenderSystem::AddPostEffect(0, [&](RenderContext& ctx) {
        order.push_back("post");
        ctx.FillRect({0, 0, 10, 10}, Color(0, 1, 0, 1));
    });
    RenderSystem::AddPass(10, [&](RenderContext&) { order.push_back("pass 10"); });
    RenderSystem::AddPass(-3, [&](RenderContext& ctx) {
        order.push_back("pass -3");
        EXPECT_EQ(ctx.camera(), Camera::main());
        ctx.FillRect({95, 95, 10, 10}, Color(1, 1, 0, 1));  // over the scene's sprite
    });
    Render();
    // Two cameras draw, yet each entry appears once: passes and post effects run once a frame, not
    // once a camera.
    EXPECT_EQ(order, (std::vector<std::string>{"pass -3", "pass 10", "post"}));
    EXPECT_EQ(Pixel(100, 100), kYellow);
    // Inside the sprite, which covers 80 to 119, but outside the yellow square, which ends at 104.
    EXPECT_EQ(Pixel(110, 110), kRed);
    EXPECT_EQ(Pixel(5, 5), kGreen);
    EXPECT_EQ(Pixel(150, 150), kBlack);  // the later camera's clear
    EXPECT_EQ(RenderSystem::lastFrame().cameras, 2);
}

// A renderer whose draw changes the scene: it disables one renderer, destroys another and
// moves a third, all drawn after it.
class MeddlingRenderer : public Renderer2D {
public:
    const char* TypeName() const override { return "MeddlingRenderer"; }
    // The bounds are empty, yet the test needs Draw to be called, so an empty rectangle must not
    // get this renderer culled.
    Rect bounds() const override { return {}; }
    void Draw(RenderContext&) override {
        if (SpriteRenderer* s = disable.Get()) s->SetEnabled(false);
        if (SpriteRenderer* s = destroy.Get()) Destroy(&s->gameObject());
        if (SpriteRenderer* s = move.Get()) s->transform().SetPosition({0, -0.5f, 0});
    }
    // An unset reference answers null and its step is skipped. Being weak, they keep none of the
    // targets alive.
    WeakRef<SpriteRenderer> disable, destroy, move;
};

TEST_F(SortingTest, RenderersAfterADrawThatChangesTheSceneAreTakenAsTheyAreThen) {
    MakeCamera(1);
    SpriteRenderer& before = MakeSprite("before", Solid(10, 10, kRed), {-0.5f, 0, 0});
    SpriteRenderer& disabled = MakeSprite("disabled", Solid(10, 10, kGreen), {0.5f, 0, 0});
    SpriteRenderer& destroyed = MakeSprite("destroyed", Solid(10, 10, kBlue), {0, 0, 0});
    SpriteRenderer& moved = MakeSprite("moved", Solid(10, 10, kYellow), {0, 0.5f, 0});
    auto& meddler = GameObject::Create("meddler").AddComponent<MeddlingRenderer>();
    meddler.disable = WeakRef<SpriteRenderer>(&disabled);
    meddler.destroy = WeakRef<SpriteRenderer>(&destroyed);
    meddler.move = WeakRef<SpriteRenderer>(&moved);
    // Draw order: before, the meddler, then the three it changes.
    int order = 0;
    // The meddler is created last and would win a tie, so explicit orders 0 to 4 put it second,
    // ahead of the three it changes.
    for (Renderer2D* r : std::initializer_list<Renderer2D*>{&before, &meddler, &disabled, &destroyed, &moved})
        r->SetSortingOrder(order++);
    Render();
    EXPECT_EQ(Pixel(50, 100), kRed);
    EXPECT_EQ(Pixel(150, 100), kBlack);   // disabled before its turn
    EXPECT_EQ(Pixel(100, 100), kBlack);   // destroyed before its turn
    EXPECT_EQ(Pixel(100, 150), kBlack);   // moved away before its turn...
    EXPECT_EQ(Pixel(100, 50), kYellow);   // ...to where it is drawn
    // Counts "before", the meddler, though it paints nothing, and the moved sprite.
    EXPECT_EQ(RenderSystem::lastFrame().renderersDrawn, 3);
}

TEST(SortingLayers, IdsNamesAndValuesFollowTheProjectList) {
    ProjectSettings::SetSortingLayers({"Background", "Default", "Scene", "JVUILayer"});
    EXPECT_EQ(SortingLayer::NameToID("Default"), 0);
    EXPECT_TRUE(SortingLayer::Exists("JVUILayer"));
    EXPECT_FALSE(SortingLayer::Exists("Nope"));
    // An unknown name gives the same id as Default; only Exists tells the two apart.
    EXPECT_EQ(SortingLayer::NameToID("Nope"), 0);
    int ui = SortingLayer::NameToID("JVUILayer");
    EXPECT_NE(ui, 0);
    EXPECT_EQ(SortingLayer::IDToName(ui), "JVUILayer");
    EXPECT_EQ(SortingLayer::IDToName(12345), "");
    EXPECT_EQ(SortingLayer::GetLayerValueFromName("Background"), -1);
    EXPECT_EQ(SortingLayer::GetLayerValueFromName("Default"), 0);
    // The value is the place relative to Default: index 3 minus index 1 is 2. It is looked up from
    // the id, which is a separate number.
    EXPECT_EQ(SortingLayer::GetLayerValueFromID(ui), 2);
    EXPECT_EQ(SortingLayer::GetLayerValueFromName("Nope"), 0);
    ProjectSettings::Reset();
    EXPECT_EQ(SortingLayer::layerCount(), 1);
}

}  // namespace
