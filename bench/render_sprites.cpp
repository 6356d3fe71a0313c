// One frame of 500 sprites through the engine's headless backend (scene walk, sorting, camera
// mapping, submission, present) beside a bare SDL2 loop that draws the same 500 textures at
// the same places on the same software renderer. Both frames are checked to give the same
// pixels before timing.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/object/World.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;

namespace {

constexpr int kSprites = 500;
constexpr int kSize = 64;

struct Scene {
    std::vector<std::shared_ptr<Texture>> textures;
    std::vector<SDL_FRect> rects;  // where the engine draws each sprite, in SDL's pixels
    bool ready = false;
};

Scene& TheScene() {
    static Scene s;
    return s;
}

// A round, soft-edged sprite in its own colour, so that every draw blends.
std::shared_ptr<Texture> MakeTexture(int i) {
    auto t = Texture::Create(kSize, kSize, "sprite" + std::to_string(i));
    Color32 c{std::uint8_t(37 * i), std::uint8_t(91 * i + 40), std::uint8_t(173 * i + 80), 255};
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            float dx = x - kSize / 2 + 0.5f, dy = y - kSize / 2 + 0.5f;
            float d = std::sqrt(dx * dx + dy * dy) / (kSize / 2);
            c.a = d >= 1 ? 0 : std::uint8_t(d > 0.8f ? (1 - d) / 0.2f * 255 : 255);
            t->SetPixel(x, y, c);
        }
    return t;
}

std::uint64_t Checksum(SDL_Renderer* r) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(r, &w, &h);
    std::vector<std::uint32_t> px(std::size_t(w) * h);
    SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), w * 4);
    std::uint64_t sum = 1469598103934665603ull;
    for (auto p : px) sum = (sum ^ p) * 1099511628211ull;
    return sum;
}

void DrawBare(SDL_Renderer* r, const std::vector<SDL_Texture*>& tex, const std::vector<SDL_FRect>& rects) {
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    for (int i = 0; i < kSprites; ++i) SDL_RenderCopyF(r, tex[i], nullptr, &rects[i]);
    SDL_RenderPresent(r);
}

void SetUpEngine() {
    Scene& s = TheScene();
    if (s.ready) return;
    EngineOptions eo;
    eo.headless = true;
    eo.screenWidth = 640;
    eo.screenHeight = 1136;
    std::string error;
    if (!Engine::Get().Init(eo, CreateHeadlessBackend(), error)) {
        std::fprintf(stderr, "cannot start the engine: %s\n", error.c_str());
        std::exit(1);
    }
    RenderSystem::Install(LOCKWYN_ASSETS_DIR);

    GameObject& camGo = GameObject::Create("Main Camera");
    camGo.SetTag("MainCamera");
    camGo.transform().SetPosition({0, 0, -10});
    Camera& cam = camGo.AddComponent<Camera>();
    cam.SetOrthographicSize(5.68f);  // 100 pixels per unit: sprites at their own size
    cam.SetBackgroundColor(Color::black());

    std::uint32_t seed = 12345;
    auto next = [&seed] { return (seed = seed * 1664525u + 1013904223u) >> 8; };
    for (int i = 0; i < kSprites; ++i) {
        auto tex = MakeTexture(i);
        s.textures.push_back(tex);
        GameObject& go = GameObject::Create("s" + std::to_string(i));
        Vector3 screen{float(next() % 640), float(next() % 1136), 0};
        Vector3 world = cam.ScreenToWorldPoint({screen.x, screen.y, 10});
        go.transform().SetPosition(world);
        auto& sr = go.AddComponent<SpriteRenderer>();
        sr.SetSprite(Sprite::Create(tex));
        sr.SetSortingOrder(int(next() % 8));
        Vector3 c[4];
        sr.WorldCorners(c);
        Vector3 bl = cam.WorldToScreenPoint(c[0]), tr = cam.WorldToScreenPoint(c[2]);
        s.rects.push_back({bl.x, float(Screen::height()) - tr.y, tr.x - bl.x, tr.y - bl.y});
    }
    // The bare loop draws in the engine's order: by sorting order, then as enabled.
    std::vector<int> order(kSprites);
    for (int i = 0; i < kSprites; ++i) order[i] = i;
    std::vector<std::shared_ptr<Texture>> textures = s.textures;
    std::vector<SDL_FRect> rects = s.rects;
    std::vector<int> orders;
    for (int i = 0; i < kSprites; ++i)
        orders.push_back(GameObject::Find("s" + std::to_string(i))->GetComponent<SpriteRenderer>()->sortingOrder());
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return orders[a] < orders[b]; });
    for (int i = 0; i < kSprites; ++i) {
        s.textures[i] = textures[order[i]];
        s.rects[i] = rects[order[i]];
    }
    s.ready = true;
}

void BM_EngineFrame_500Sprites(benchmark::State& state) {
    SetUpEngine();
    Engine& engine = Engine::Get();
    for (auto _ : state) engine.RunFrame();
    state.counters["sprites"] = RenderSystem::lastFrame().renderersDrawn;
    state.counters["frames_per_s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_BareSdlLoop_500Textures(benchmark::State& state) {
    SetUpEngine();
    Scene& s = TheScene();
    SDL_Renderer* r = Engine::Get().backend()->renderer();
    std::vector<SDL_Texture*> tex;
    for (auto& t : s.textures) {
        SDL_Texture* x = SDL_CreateTextureFromSurface(r, t->surface());
        SDL_SetTextureBlendMode(x, SDL_BLENDMODE_BLEND);
        tex.push_back(x);
    }
    // Same picture as the engine's frame, or the comparison means nothing.
    Engine::Get().RunFrame();
    std::uint64_t engineSum = Checksum(r);
    DrawBare(r, tex, s.rects);
    if (Checksum(r) != engineSum) state.SkipWithError("the bare loop's frame differs from the engine's");
    for (auto _ : state) DrawBare(r, tex, s.rects);
    for (auto* x : tex) SDL_DestroyTexture(x);
    state.counters["sprites"] = kSprites;
    state.counters["frames_per_s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

}  // namespace

// Interleaved repetitions: a busy machine slows both sides alike.
BENCHMARK(BM_EngineFrame_500Sprites)->Unit(benchmark::kMicrosecond)->MinTime(0.5)->Repetitions(6)->ReportAggregatesOnly();
BENCHMARK(BM_BareSdlLoop_500Textures)->Unit(benchmark::kMicrosecond)->MinTime(0.5)->Repetitions(6)->ReportAggregatesOnly();

namespace {

// Prints the ratio of the two medians after the table.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median") {
                if (r.benchmark_name().find("Engine") != std::string::npos) engine = r.GetAdjustedRealTime();
                else bare = r.GetAdjustedRealTime();
            }
        ConsoleReporter::ReportRuns(runs);
    }
    double engine = 0, bare = 0;
};

}  // namespace

int main(int argc, char** argv) {
    // Unless asked otherwise, the two sides take turns.
    std::vector<char*> args(argv, argv + argc);
    static char interleave[] = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave);
    int n = static_cast<int>(args.size());
    benchmark::Initialize(&n, args.data());
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (reporter.engine > 0 && reporter.bare > 0)
        std::printf("engine frame / bare SDL loop (medians): %.3fx (goal <= 1.1x)\n", reporter.engine / reporter.bare);
    benchmark::Shutdown();
    World::Get().Clear();
    Engine::Get().Shutdown();
    return 0;
}
