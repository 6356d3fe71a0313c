// A frame of N soft-edged 64 x 64 sprites on a 640 x 1136 screen through the engine (scene walk,
// sorting, camera mapping, submission, present) beside the bare SDL2 program a user would write
// for the same scene: its own textures, its own whole-pixel rectangles, drawn in sorting order.
// Two scenes: every sprite its own PNG file, and every sprite from one 8 x 8 atlas page. The
// engine loads the files as a game does (through its resources, which may pack them onto shared
// pages); the bare program makes one texture per image.
//
//   bench_render_sprites [--renderer=software|opengl] [--pages=auto|never] [--records=off]
//                        [--rounds=5] [benchmark flags]
//   bench_render_sprites --paired=F [--moving] [--renderer=...] [--pages=...] [--records=off]
//   bench_render_sprites --profile=engine|bare --scene=textures|atlas --count=N [--frames=F]
//   bench_render_sprites --serve=engine|bare --scene=textures|atlas --count=N [--renderer=...]
//
// --paired=F: F frames of each side in turns, frame by frame, and the median of the pairs' ratios.
// With --moving every sprite moves a pixel each frame on both sides (every kept record is worked
// out again each frame: the records' worst case).
//
// --records=off: every camera walks the renderers each frame instead of drawing from their kept
// records (what the engine did before it kept them).
//
// --profile draws F frames of one side with nothing timed: under valgrind --tool=callgrind
// --collect-atstart=no only those frames are counted (the scene's building and the first frame
// are left out), which gives instruction counts that hold still on a loaded machine.
//
// --serve draws a frame of one side for each "f" read on stdin and writes its time in us: a
// driver takes turns frame by frame with another program (bench/gl_pairs.py with LOVE).
//
// software: the software renderer offscreen (the headless backend). opengl: SDL's OpenGL
// renderer in a window, vsync off (run under Xvfb where there is no display). On both, the two
// sides are checked to give the same pixels before anything is timed.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#endif

#include "engine/app/Engine.h"
#include "engine/object/World.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageLibrary.h"
#include "engine/render/TexturePages.h"
#include "engine/resource/ResourceTypes.h"
#include "engine/resource/Resources.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;

namespace {

constexpr int kSize = 64;
constexpr int kAtlasCells = 8;  // per side
constexpr int kWidth = 640, kHeight = 1136;
bool g_Software = true;
int g_Rounds = 5;  // repetitions of each case, in turns with the others
bool g_Moving = false;  // --paired only: every sprite moves a pixel each frame, on both sides
std::string g_ImageRoot;

// The pixels of image i: a round, soft-edged disc in its own colour, so that every draw blends.
std::uint32_t ImagePixel(int i, int x, int y) {
    float dx = float(x - kSize / 2) + 0.5f, dy = float(y - kSize / 2) + 0.5f;
    float d = std::sqrt(dx * dx + dy * dy) / (kSize / 2);
    std::uint8_t a = d >= 1 ? 0 : std::uint8_t(d > 0.8f ? (1 - d) / 0.2f * 255 : 255);
    std::uint8_t r = std::uint8_t(37 * i), g = std::uint8_t(91 * i + 40), b = std::uint8_t(173 * i + 80);
    return (std::uint32_t(a) << 24) | (std::uint32_t(r) << 16) | (std::uint32_t(g) << 8) | b;
}

// Where sprite i stands: its centre in whole screen pixels (origin bottom left) and its order.
struct Placement {
    int x, y, order;
};
std::vector<Placement> Placements(int n) {
    std::vector<Placement> out;
    std::uint32_t seed = 12345;
    auto next = [&seed] { return (seed = seed * 1664525u + 1013904223u) >> 8; };
    for (int i = 0; i < n; ++i) {
        int x = int(next() % kWidth), y = int(next() % kHeight);
        out.push_back({x, y, int(next() % 8)});
    }
    return out;
}

enum class Kind { Textures, Atlas };

// --- The engine's side ------------------------------------------------------------------------

// The scene's images as PNG files under a resources folder of their own, as a game ships them.
std::string WriteImages(int n) {
    std::string root = "/tmp/lockwyn-render-sprites-" + std::to_string(SDL_GetTicks64() ^ std::uint64_t(getpid()));
    std::string dir = root + "/Resources/Bench";
    std::string mk = "mkdir -p '" + dir + "'";
    if (std::system(mk.c_str()) != 0) return "";
    const ImageLibrary* image = ImageLibrary::Get();
    if (!image) return "";
    std::vector<std::uint32_t> px(kSize * kSize);
    for (int i = 0; i < n; ++i) {
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) px[std::size_t(y) * kSize + x] = ImagePixel(i, x, y);
        SDL_Surface* s =
            SDL_CreateRGBSurfaceWithFormatFrom(px.data(), kSize, kSize, 32, kSize * 4, SDL_PIXELFORMAT_ARGB8888);
        std::string file = dir + "/sprite" + std::to_string(i) + ".png";
        int rc = image->SavePNG(s, file.c_str());
        SDL_FreeSurface(s);
        if (rc != 0) return "";
    }
    return root;
}

void StartEngine(int images) {
    EngineOptions eo;
    eo.headless = g_Software;
    eo.screenWidth = kWidth;
    eo.screenHeight = kHeight;
    eo.title = "render_sprites";
    std::string error;
    bool ok = g_Software ? Engine::Get().Init(eo, CreateHeadlessBackend(), error) : Engine::Get().Init(eo, error);
    if (!ok) {
        std::fprintf(stderr, "cannot start the engine: %s\n", error.c_str());
        std::exit(1);
    }
    RenderSystem::Install(LOCKWYN_ASSETS_DIR);
    g_ImageRoot = WriteImages(images);
    if (g_ImageRoot.empty()) {
        std::fprintf(stderr, "render_sprites: cannot write the scene's images\n");
        std::exit(1);
    }
    RegisterResourceTypes();
    Resources::SetRoot(g_ImageRoot);
}

// Builds the scene once per (kind, count); the engine's objects replace the previous scene's.
void BuildEngineScene(Kind kind, int n) {
    static std::pair<Kind, int> built{Kind::Textures, -1};
    if (built == std::pair{kind, n}) return;
    built = {kind, n};
    World::Get().Clear();
    GameObject& camGo = GameObject::Create("Main Camera");
    camGo.SetTag("MainCamera");
    camGo.transform().SetPosition({0, 0, -10});
    Camera& cam = camGo.AddComponent<Camera>();
    cam.SetOrthographicSize(kHeight / 200.0f);  // 100 pixels per unit: sprites at their own size
    cam.SetBackgroundColor(Color::black());

    std::shared_ptr<Texture> atlas;
    if (kind == Kind::Atlas) {
        atlas = Texture::Create(kSize * kAtlasCells, kSize * kAtlasCells, "atlas");
        for (int c = 0; c < kAtlasCells * kAtlasCells; ++c)
            for (int y = 0; y < kSize; ++y)
                for (int x = 0; x < kSize; ++x) {
                    std::uint32_t p = ImagePixel(c, x, y);
                    atlas->SetPixel(c % kAtlasCells * kSize + x, c / kAtlasCells * kSize + y,
                                    {std::uint8_t(p >> 16), std::uint8_t(p >> 8), std::uint8_t(p), std::uint8_t(p >> 24)});
                }
    }
    std::vector<Placement> places = Placements(n);
    for (int i = 0; i < n; ++i) {
        std::shared_ptr<Sprite> sprite;
        if (kind == Kind::Textures) {
            sprite = LoadSprite("Bench/sprite" + std::to_string(i));
            if (!sprite) {
                std::fprintf(stderr, "render_sprites: cannot load Bench/sprite%d\n", i);
                std::exit(1);
            }
        } else {
            int c = i % (kAtlasCells * kAtlasCells);
            Rect r(float(c % kAtlasCells * kSize), float(c / kAtlasCells * kSize), kSize, kSize);
            sprite = Sprite::Create(atlas, r, {0.5f, 0.5f});
        }
        GameObject& go = GameObject::Create("s" + std::to_string(i));
        go.transform().SetPosition(cam.ScreenToWorldPoint({float(places[i].x), float(places[i].y), 10}));
        auto& sr = go.AddComponent<SpriteRenderer>();
        sr.SetSprite(sprite);
        sr.SetSortingOrder(places[i].order);
    }
    Engine::Get().RunFrame();  // uploads the textures before timing
}

// --- The bare SDL2 program's side -------------------------------------------------------------

struct BareScene {
    std::vector<SDL_Texture*> textures;  // one per sprite, or the one atlas page
    std::vector<SDL_Texture*> drawTexture;
    std::vector<SDL_Rect> src, dst;       // in draw order
    ~BareScene() {
        for (auto* t : textures) SDL_DestroyTexture(t);
    }
};

SDL_Texture* BareTexture(SDL_Renderer* r, int w, int h, const std::vector<std::uint32_t>& px) {
    SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
    SDL_UpdateTexture(t, nullptr, px.data(), w * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    // SDL's default sampling, as a program of its own gets it (in this process the engine's
    // window has asked SDL for smooth scaling).
    SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
    return t;
}

void BuildBare(BareScene& s, SDL_Renderer* r, Kind kind, int n) {
    std::vector<Placement> places = Placements(n);
    std::vector<int> order(n);
    for (int i = 0; i < n; ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return places[a].order < places[b].order; });
    std::vector<std::uint32_t> px;
    if (kind == Kind::Atlas) {
        int side = kSize * kAtlasCells;
        px.assign(std::size_t(side) * side, 0);
        for (int c = 0; c < kAtlasCells * kAtlasCells; ++c)
            for (int y = 0; y < kSize; ++y)
                for (int x = 0; x < kSize; ++x)
                    px[std::size_t(c / kAtlasCells * kSize + y) * side + c % kAtlasCells * kSize + x] = ImagePixel(c, x, y);
        s.textures.push_back(BareTexture(r, side, side, px));
    } else {
        px.resize(kSize * kSize);
        for (int i = 0; i < n; ++i) {
            for (int y = 0; y < kSize; ++y)
                for (int x = 0; x < kSize; ++x) px[std::size_t(y) * kSize + x] = ImagePixel(i, x, y);
            s.textures.push_back(BareTexture(r, kSize, kSize, px));
        }
    }
    for (int i : order) {
        int c = i % (kAtlasCells * kAtlasCells);
        s.drawTexture.push_back(kind == Kind::Atlas ? s.textures[0] : s.textures[i]);
        s.src.push_back(kind == Kind::Atlas ? SDL_Rect{c % kAtlasCells * kSize, c / kAtlasCells * kSize, kSize, kSize}
                                            : SDL_Rect{0, 0, kSize, kSize});
        s.dst.push_back({places[i].x - kSize / 2, kHeight - places[i].y - kSize / 2, kSize, kSize});
    }
}

void DrawBare(SDL_Renderer* r, const BareScene& s, bool present) {
    SDL_PumpEvents();
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    for (std::size_t i = 0; i < s.dst.size(); ++i) SDL_RenderCopy(r, s.drawTexture[i], &s.src[i], &s.dst[i]);
    if (present) SDL_RenderPresent(r);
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

// Whether the engine's frame of the scene built and the bare program's frame have the same
// pixels, or the comparison means nothing. Both are read back before they are shown.
bool SamePicture(SDL_Renderer* r, const BareScene& bare) {
    Engine::Get().RunFrame();  // objects made since the last frame start
    RenderSystem::RenderFrame();
    std::uint64_t engineSum = Checksum(r);
    DrawBare(r, bare, false);
    return Checksum(r) == engineSum;
}

// --- The benchmarks ---------------------------------------------------------------------------

void BM_Engine(benchmark::State& state, Kind kind) {
    int n = int(state.range(0));
    BuildEngineScene(kind, n);
    Engine& engine = Engine::Get();
    for (auto _ : state) engine.RunFrame();
    state.counters["drawn"] = RenderSystem::lastFrame().renderersDrawn;
}

void BM_Bare(benchmark::State& state, Kind kind) {
    int n = int(state.range(0));
    SDL_Renderer* r = Engine::Get().backend()->renderer();
    BareScene s;
    BuildBare(s, r, kind, n);
    BuildEngineScene(kind, n);
    if (!SamePicture(r, s)) state.SkipWithError("the bare program's frame differs from the engine's");
    for (auto _ : state) DrawBare(r, s, true);
    state.counters["drawn"] = double(n);
}

// min and max beside the median and mean.
double MinOf(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }
double MaxOf(const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); }

void Register() {
    for (auto [kind, name] : {std::pair{Kind::Textures, "textures"}, std::pair{Kind::Atlas, "atlas"}}) {
        for (int n : {100, 500, 2000, 5000}) {
            for (bool engineSide : {true, false}) {
                std::string label = std::string(engineSide ? "engine/" : "bare_sdl/") + name + "/" + std::to_string(n);
                auto* b = engineSide ? benchmark::RegisterBenchmark(label.c_str(), BM_Engine, kind)
                                     : benchmark::RegisterBenchmark(label.c_str(), BM_Bare, kind);
                b->Arg(n)->Unit(benchmark::kMicrosecond)->MinTime(0.3)->Repetitions(g_Rounds)->ReportAggregatesOnly();
                b->ComputeStatistics("min", MinOf)->ComputeStatistics("max", MaxOf);
            }
        }
    }
}

// Prints, per scene and count, the engine's median beside the bare program's, with min and max.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    struct Figures {
        double median = 0, min = 0, max = 0;          // wall time
        double cpuMedian = 0, cpuMin = 0, cpuMax = 0;  // this thread's processor time
    };
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            if (r.run_type != Run::RT_Aggregate) continue;
            std::string name = r.run_name.function_name;
            if (!m_Figures.count(name)) m_Order.push_back(name);
            Figures& f = m_Figures[name];
            double t = r.GetAdjustedRealTime(), c = r.GetAdjustedCPUTime();
            if (r.aggregate_name == "median") f.median = t, f.cpuMedian = c;
            if (r.aggregate_name == "min") f.min = t, f.cpuMin = c;
            if (r.aggregate_name == "max") f.max = t, f.cpuMax = c;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void Summary() const {
        std::printf("\n%s renderer: engine frame / bare SDL2 program (median of runs in turns; min..max in us)\n",
                    g_Software ? "software (offscreen)" : "OpenGL (window)");
        PrintRows(false);
        if (!g_Software) return;  // the GL driver draws on threads of its own: processor time of ours says little
        // On a loaded machine a thread waiting for a processor loses wall time but not
        // processor time; the software renderer draws on this thread alone.
        std::printf("\nthe same in processor time\n");
        PrintRows(true);
    }

private:
    void PrintRows(bool cpu) const {
        for (const std::string& name : m_Order) {
            if (name.rfind("engine/", 0) != 0) continue;
            auto bare = m_Figures.find("bare_sdl/" + name.substr(7));
            if (bare == m_Figures.end()) continue;
            const Figures &f = m_Figures.at(name), &b = bare->second;
            double fm = cpu ? f.cpuMedian : f.median, bm = cpu ? b.cpuMedian : b.median;
            if (bm <= 0) continue;
            std::printf("  %-16s engine %8.1f (%.1f..%.1f)  bare %8.1f (%.1f..%.1f)  ratio %.3fx\n", name.substr(7).c_str(),
                        fm, cpu ? f.cpuMin : f.min, cpu ? f.cpuMax : f.max, bm, cpu ? b.cpuMin : b.min,
                        cpu ? b.cpuMax : b.max, fm / bm);
        }
    }

    std::map<std::string, Figures> m_Figures;
    std::vector<std::string> m_Order;
};

// Frames of the two sides in turns, one engine frame and one bare frame at a time (which goes
// first alternates), each timed alone. On a shared machine whose speed jumps between runs of a
// second, the two frames of a pair see the same machine, so their ratio holds still where the
// medians of longer runs do not.
int Paired(int frames) {
    SDL_Renderer* r = Engine::Get().backend()->renderer();
    std::printf("%s renderer, %d frames of each side in turns: median (min..max) in us\n",
                g_Software ? "software (offscreen)" : "OpenGL (window)", frames);
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
    };
    for (auto [kind, name] : {std::pair{Kind::Textures, "textures"}, std::pair{Kind::Atlas, "atlas"}}) {
        for (int n : {100, 500, 2000, 5000}) {
            BareScene bare;
            BuildBare(bare, r, kind, n);
            BuildEngineScene(kind, n);
            if (!SamePicture(r, bare)) {
                std::fprintf(stderr, "render_sprites: %s/%d: the bare program's frame differs from the engine's\n", name, n);
                return 1;
            }
            for (int i = 0; i < 5; ++i) {
                Engine::Get().RunFrame();
                DrawBare(r, bare, true);
            }
            std::vector<Transform*> moved;
            if (g_Moving)
                for (GameObject* root : World::Get().ActiveScene().GetRootGameObjects())
                    if (root->GetComponent<SpriteRenderer>()) moved.push_back(&root->transform());
            std::vector<double> engineUs, bareUs, ratios;
            for (int i = 0; i < frames; ++i) {
                double t[2];
                const float step = i % 2 == 0 ? 0.01f : -0.01f;  // a pixel at 100 pixels per unit
                for (int k = 0; k < 2; ++k) {
                    bool engineSide = (k == 0) == (i % 2 == 0);
                    Uint64 start = SDL_GetPerformanceCounter();
                    if (engineSide) {
                        for (Transform* tr : moved) tr->SetLocalPosition(tr->localPosition() + Vector3{step, 0, 0});
                        Engine::Get().RunFrame();
                    } else {
                        if (g_Moving)
                            for (SDL_Rect& d : bare.dst) d.x += i % 2 == 0 ? 1 : -1;
                        DrawBare(r, bare, true);
                    }
                    t[engineSide ? 0 : 1] = double(SDL_GetPerformanceCounter() - start) * 1e6 / double(SDL_GetPerformanceFrequency());
                }
                engineUs.push_back(t[0]);
                bareUs.push_back(t[1]);
                ratios.push_back(t[0] / t[1]);
            }
            auto [emin, emax] = std::minmax_element(engineUs.begin(), engineUs.end());
            auto [bmin, bmax] = std::minmax_element(bareUs.begin(), bareUs.end());
            auto [rmin, rmax] = std::minmax_element(ratios.begin(), ratios.end());
            std::printf("  %-8s %5d  engine %8.1f (%.1f..%.1f)  bare %8.1f (%.1f..%.1f)  ratio of pairs %.3fx (%.3f..%.3f)\n",
                        name, n, median(engineUs), *emin, *emax, median(bareUs), *bmin, *bmax, median(ratios), *rmin, *rmax);
            std::fflush(stdout);
        }
    }
    return 0;
}

// One side's frames on demand, for a driver that takes turns with another program (LOVE): for
// each line "f" on stdin one frame is drawn and shown, and its time in us written on stdout.
// Ends at "q" or the end of the input.
int Serve(bool engineSide, Kind kind, int n) {
    SDL_Renderer* r = Engine::Get().backend()->renderer();
    BareScene bare;
    if (engineSide) BuildEngineScene(kind, n);
    else BuildBare(bare, r, kind, n);
    for (int i = 0; i < 5; ++i) engineSide ? Engine::Get().RunFrame() : DrawBare(r, bare, true);
    std::printf("ready\n");
    std::fflush(stdout);
    char line[16];
    while (std::fgets(line, sizeof line, stdin) && line[0] == 'f') {
        Uint64 start = SDL_GetPerformanceCounter();
        engineSide ? Engine::Get().RunFrame() : DrawBare(r, bare, true);
        double us = double(SDL_GetPerformanceCounter() - start) * 1e6 / double(SDL_GetPerformanceFrequency());
        std::printf("%.1f\n", us);
        std::fflush(stdout);
    }
    return 0;
}

// Draws `frames` frames of one side between two toggles of callgrind's collection.
int Profile(bool engineSide, Kind kind, int n, int frames) {
    SDL_Renderer* r = Engine::Get().backend()->renderer();
    BareScene bare;
    if (engineSide) BuildEngineScene(kind, n);
    else BuildBare(bare, r, kind, n);
    for (int i = 0; i < 10; ++i) engineSide ? Engine::Get().RunFrame() : DrawBare(r, bare, true);
    CALLGRIND_TOGGLE_COLLECT;
    for (int i = 0; i < frames; ++i) engineSide ? Engine::Get().RunFrame() : DrawBare(r, bare, true);
    CALLGRIND_TOGGLE_COLLECT;
    std::printf("profiled %d frames of %s/%s/%d\n", frames, engineSide ? "engine" : "bare_sdl",
                kind == Kind::Atlas ? "atlas" : "textures", n);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<char*> args;
    std::string profile, serve;
    Kind profileKind = Kind::Atlas;
    int profileCount = 500, profileFrames = 10;
    int paired = 0;
    for (int i = 0; i < argc; ++i) {
        if (std::strncmp(argv[i], "--profile=", 10) == 0) profile = argv[i] + 10;
        else if (std::strncmp(argv[i], "--serve=", 8) == 0) serve = argv[i] + 8;
        else if (std::strcmp(argv[i], "--scene=textures") == 0) profileKind = Kind::Textures;
        else if (std::strcmp(argv[i], "--scene=atlas") == 0) profileKind = Kind::Atlas;
        else if (std::strncmp(argv[i], "--count=", 8) == 0) profileCount = std::max(1, std::atoi(argv[i] + 8));
        else if (std::strncmp(argv[i], "--frames=", 9) == 0) profileFrames = std::max(1, std::atoi(argv[i] + 9));
        else if (std::strncmp(argv[i], "--rounds=", 9) == 0) g_Rounds = std::max(1, std::atoi(argv[i] + 9));
        else if (std::strncmp(argv[i], "--paired=", 9) == 0) paired = std::max(1, std::atoi(argv[i] + 9));
        else if (std::strcmp(argv[i], "--renderer=opengl") == 0) g_Software = false;
        else if (std::strcmp(argv[i], "--renderer=software") == 0) g_Software = true;
        else if (std::strcmp(argv[i], "--pages=never") == 0) TexturePages::SetMode(TexturePages::Mode::Never);
        else if (std::strcmp(argv[i], "--pages=auto") == 0) TexturePages::SetMode(TexturePages::Mode::Auto);
        else if (std::strcmp(argv[i], "--records=off") == 0) RenderSystem::SetDrawFromRecords(false);
        else if (std::strcmp(argv[i], "--moving") == 0) g_Moving = true;
        else args.push_back(argv[i]);
    }
    if (!g_Software) {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
        SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    }
    // Unless asked otherwise, the two sides take turns.
    static char interleave[] = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave);
    // A profile of the atlas scene needs no files; one keeps the folder there.
    StartEngine(profile.empty() && serve.empty() ? 5000 : profileKind == Kind::Textures ? std::min(profileCount, 5000) : 1);
    if (!g_Software) {
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(Engine::Get().backend()->renderer(), &info);
        if (std::strcmp(info.name, "opengl") != 0) {
            std::fprintf(stderr, "render_sprites: the window's renderer is %s, not opengl\n", info.name);
            return 1;
        }
    }
    if (!serve.empty()) {
        if (serve != "engine" && serve != "bare") {
            std::fprintf(stderr, "render_sprites: --serve=engine or --serve=bare\n");
            return 2;
        }
        int rc = Serve(serve == "engine", profileKind, std::min(profileCount, 5000));
        World::Get().Clear();
        Engine::Get().Shutdown();
        std::string rm = "rm -rf '" + g_ImageRoot + "'";
        return std::system(rm.c_str()) == 0 ? rc : 1;
    }
    if (!profile.empty()) {
        if (profile != "engine" && profile != "bare") {
            std::fprintf(stderr, "render_sprites: --profile=engine or --profile=bare\n");
            return 2;
        }
        int rc = Profile(profile == "engine", profileKind, std::min(profileCount, 5000), profileFrames);
        World::Get().Clear();
        Engine::Get().Shutdown();
        std::string rm = "rm -rf '" + g_ImageRoot + "'";
        return std::system(rm.c_str()) == 0 ? rc : 1;
    }
    if (paired > 0) {
        int rc = Paired(paired);
        World::Get().Clear();
        Engine::Get().Shutdown();
        std::string rm = "rm -rf '" + g_ImageRoot + "'";
        return std::system(rm.c_str()) == 0 ? rc : 1;
    }
    Register();
    benchmark::AddCustomContext("renderer", g_Software ? "software offscreen" : "opengl window");
    int n = static_cast<int>(args.size());
    benchmark::Initialize(&n, args.data());
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.Summary();
    benchmark::Shutdown();
    World::Get().Clear();
    Engine::Get().Shutdown();
    std::string rm = "rm -rf '" + g_ImageRoot + "'";
    return std::system(rm.c_str()) == 0 ? 0 : 1;
}
