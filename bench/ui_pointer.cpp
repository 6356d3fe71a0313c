// One frame of pointer processing with 200 UI elements and 200 2D colliders all under a finger
// that is held and dragged: the event system's raycasts through the canvas and the physics
// world, sorting, enter/exit, press and drag dispatch. Beside it, the peer: a bare loop that
// tests the same 400 rectangles against the point and sorts the hits by depth, the least any
// pointer system has to do. The frame's share of the 60 fps budget (16.67 ms) is reported as
// "budget_%" (goal: under 2 %).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/Engine.h"
#include "engine/core/Time.h"
#include "engine/events/EventHandlers.h"
#include "engine/events/Physics2DRaycaster.h"
#include "engine/events/StandaloneInputModule.h"
#include "engine/input/Input.h"
#include "engine/math/Rect.h"
#include "engine/object/RectTransform.h"
#include "engine/object/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"

using namespace engine;

namespace {

constexpr double kFrameBudgetSeconds = 1.0 / 60.0;

class Handler : public Component, public IPointerDownHandler, public IPointerUpHandler, public IDragHandler {
public:
    void OnPointerDown(PointerEventData&) override { ++events; }
    void OnPointerUp(PointerEventData&) override { ++events; }
    void OnDrag(PointerEventData&) override { ++events; }
    int events = 0;
};

void BuildScene() {
    Screen::SetSize(640, 1136);
    Input::Reset();
    Input::SetTouchSupported(true);
    Application::NotifyFocus(true);
    GameObject& es = GameObject::Create("EventSystem");
    es.AddComponent<StandaloneInputModule>();
    GameObject& cam = GameObject::Create("Main Camera");
    cam.SetTag("MainCamera");
    cam.AddComponent<Camera>().SetOrthographicSize(5.68f);
    cam.transform().SetPosition({0, 0, -10});
    cam.AddComponent<Physics2DRaycaster>();

    GameObject& cv = GameObject::Create("Canvas", nullptr, true);
    Canvas& canvas = cv.AddComponent<Canvas>();
    cv.AddComponent<GraphicRaycaster>();
    canvas.UpdateRootPlacement();
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> jitter(-30, 30);
    for (int i = 0; i < 200; ++i) {
        GameObject& go = GameObject::Create("ui" + std::to_string(i), &cv.transform(), true);
        auto& rt = static_cast<RectTransform&>(go.transform());
        rt.SetSizeDelta({300, 300});
        rt.SetAnchoredPosition({jitter(rng), jitter(rng)});
        go.AddComponent<Image>();
        if (i % 4 == 0) go.AddComponent<Handler>();
    }
    for (int i = 0; i < 200; ++i) {
        GameObject& go = GameObject::Create("body" + std::to_string(i));
        go.transform().SetPosition({jitter(rng) / 100, jitter(rng) / 100, 0});
        go.AddComponent<BoxCollider2D>().SetSize({3, 3});
        go.AddComponent<SpriteRenderer>().SetSortingOrder(i);
        if (i % 4 == 0) go.AddComponent<Handler>();
    }
}

void Frame() {
    Time::Advance(1.0f / 60);
    Input::BeginFrame(Time::unscaledDeltaTime());
    Engine::Get().Hooks(FramePhase::PointerEvents)();
}

void BM_PointerFrame(benchmark::State& state) {
    BuildScene();
    Frame();  // the module becomes current
    Input::Push({InputEvent::Kind::FingerDown, 0, {320, 568}, {}});
    Frame();
    float x = 320;
    for (auto _ : state) {
        x = x > 340 ? 300 : x + 1;  // a finger that keeps moving: raycasts, move and drag each frame
        Input::Push({InputEvent::Kind::FingerMove, 0, {x, 568}, {}});
        Frame();
    }
    state.counters["budget_%"] = benchmark::Counter(kFrameBudgetSeconds / 100.0, benchmark::Counter::kIsIterationInvariantRate |
                                                                                      benchmark::Counter::kInvert);
    World::Get().Clear();
    Physics2D::Reset();
    Input::Reset();
}
BENCHMARK(BM_PointerFrame)->Unit(benchmark::kMicrosecond);

// The peer: 400 rectangles tested against the point, hits sorted front first.
void BM_PeerBareHitTest(benchmark::State& state) {
    struct Item {
        Rect rect;
        int depth;
    };
    std::vector<Item> items;
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> jitter(-30, 30);
    for (int i = 0; i < 400; ++i) items.push_back({Rect(170 + jitter(rng), 418 + jitter(rng), 300, 300), i});
    std::vector<const Item*> hits;
    float x = 320;
    for (auto _ : state) {
        x = x > 340 ? 300 : x + 1;
        hits.clear();
        for (const Item& it : items)
            if (it.rect.Contains({x, 568})) hits.push_back(&it);
        std::sort(hits.begin(), hits.end(), [](const Item* a, const Item* b) { return a->depth > b->depth; });
        benchmark::DoNotOptimize(hits.data());
    }
    state.counters["budget_%"] = benchmark::Counter(kFrameBudgetSeconds / 100.0, benchmark::Counter::kIsIterationInvariantRate |
                                                                                      benchmark::Counter::kInvert);
}
BENCHMARK(BM_PeerBareHitTest)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
