#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/ProjectSettings.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/RendererRecords.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

namespace engine {
namespace {

struct PassEntry {
    int order;
    RenderSystem::PassId id;
    RenderSystem::Pass fn;
};

struct RenderSystemState {
    std::vector<PassEntry> passes, postEffects;
    RenderSystem::PassId nextId = 1;
    Signal<>::Id hook = 0;
    RenderSystem::FrameStats stats;
    bool useRecords = true;
    struct Item {
        Renderer2D* renderer;
        std::uint64_t key;
        float distance;
        std::uint32_t quad;  // its prepared quad in `quads`, or kDrawn: drawn through Draw
        std::uint64_t seq;
        static constexpr std::uint32_t kDrawn = 0xFFFFFFFFu;
    };
    std::vector<Item> items;
    std::vector<PreparedQuad> quads;
    bool sceneChanged = false;  // a renderer's Draw this frame may have changed the scene
    std::vector<int> layerValues;  // by sorting layer id, within one frame
};

RenderSystemState& S() {
    static auto& s = *new RenderSystemState();  // never freed (static teardown)
    return s;
}

RenderSystem::PassId Add(std::vector<PassEntry>& list, int order, RenderSystem::Pass fn) {
    RenderSystem::PassId id = S().nextId++;
    PassEntry e{order, id, std::move(fn)};
    auto at = std::upper_bound(list.begin(), list.end(), order, [](int o, const PassEntry& p) { return o < p.order; });
    list.insert(at, std::move(e));
    return id;
}

void RunPasses(const std::vector<PassEntry>& list, RenderContext& ctx) {
    // A copy: passes may add or remove passes while they run.
    std::vector<PassEntry> run = list;
    for (auto& p : run)
        if (p.fn) p.fn(ctx);
}

bool Culled(int layer, int mask) { return layer >= 0 && layer < 32 && !(mask & (1 << layer)); }

// An unturned camera over a frame whose renderers all keep the scene: the kept records, in
// their kept order, mapped to the screen.
void DrawCameraFromRecords(Camera& cam, RenderContext& ctx) {
    RenderSystemState& s = S();
    const RendererRecords& records = RendererRecords::Get();
    const float camZ = cam.transform().position().z;
    const int mask = cam.cullingMask();
    const auto& order = records.order();
    const std::size_t count = order.size();
    for (std::size_t k = 0; k < count; ++k) {
        // The quads ahead are asked for early: each draw in between evicts what they were in.
        if (k + 3 < count) __builtin_prefetch(&records.quad(order[k + 3].record));
        const RendererRecords::Entry& e = order[k];
        if (Culled(e.layer, mask) || !cam.WithinClipPlanes(e.z - camZ)) continue;
        if (e.kind == RendererRecords::Kind::Drawn) {
            Renderer2D* r = records.owner(e.record);
            if (!r || r->IsDestroyed() || !r->isActiveAndEnabled()) continue;
            r->Draw(ctx);
        } else {
            PreparedQuad q = records.quad(e.record);
            if (q.texture) {
                for (Vector2& c : q.corners) c = ctx.WorldToScreen({c.x, c.y, 0});
                ctx.DrawPrepared(q);
            }
        }
        ++s.stats.renderersDrawn;
    }
}

// Any camera: the enabled renderers gathered, culled, sorted and drawn afresh.
void DrawCameraWalk(Camera& cam, RenderContext& ctx) {
    RenderSystemState& s = S();
    const RendererRecords& records = RendererRecords::Get();
    Vector3 camPos = cam.transform().position();
    Quaternion inv = cam.transform().rotation().Inverse();
    // Unturned, a renderer's distance is its z past the camera's: the turn would leave it so.
    bool unturned = inv == Quaternion::identity();
    const int layers = int(s.layerValues.size()) - 1;
    const int mask = cam.cullingMask();
    s.items.clear();
    std::size_t quads = 0;
    // One walk over the renderers: gathered, culled and their quads prepared while each is at hand.
    for (std::uint32_t i = 0; i < records.size(); ++i) {
        Renderer2D* r = records.owner(i);
        if (!r || !r->inDrawnScene()) continue;
        if (Culled(r->gameObject().layer(), mask)) continue;
        Vector3 offset = r->transform().position() - camPos;
        float distance = unturned ? offset.z : (inv * offset).z;
        if (!cam.WithinClipPlanes(distance)) continue;
        int id = r->sortingLayerID();
        int value = id >= 0 && id <= layers ? s.layerValues[std::size_t(id)] : SortingLayer::GetLayerValueFromID(id);
        if (s.quads.size() <= quads) s.quads.resize(quads + 1);
        std::uint32_t quad = r->Prepare(ctx, s.quads[quads]) ? std::uint32_t(quads++) : RenderSystemState::Item::kDrawn;
        s.items.push_back({r, RendererRecords::SortKey(value, r->sortingOrder()), distance, quad, records.enabledAt(i)});
    }
    std::sort(s.items.begin(), s.items.end(), [](const RenderSystemState::Item& a, const RenderSystemState::Item& b) {
        if (a.key != b.key) return a.key < b.key;  // sorting layer, then order
        if (a.distance != b.distance) return a.distance > b.distance;  // farther first
        return a.seq < b.seq;
    });
    // Until a renderer's own Draw runs, nothing can have changed since the renderers were
    // gathered and their quads prepared. After one that may change the scene (in this camera
    // or an earlier one), every renderer is checked and drawn afresh.
    const std::size_t count = s.items.size();
    for (std::size_t k = 0; k < count; ++k) {
        const RenderSystemState::Item& item = s.items[k];
        if (k + 2 < count && s.items[k + 2].quad != RenderSystemState::Item::kDrawn) __builtin_prefetch(&s.quads[s.items[k + 2].quad]);
        Renderer2D* r = item.renderer;
        if (item.quad == RenderSystemState::Item::kDrawn || s.sceneChanged) {
            // A renderer's draw may destroy or disable others; skip those.
            if (r->IsDestroyed() || !r->isActiveAndEnabled()) continue;
            r->Draw(ctx);
            if (!r->drawKeepsScene()) s.sceneChanged = true;
        } else {
            ctx.DrawPrepared(s.quads[item.quad]);
        }
        ++s.stats.renderersDrawn;
    }
}

void DrawCamera(Camera& cam, RenderContext& ctx) {
    RenderSystemState& s = S();
    ctx.SetCamera(&cam);
    if (cam.clearFlags() == CameraClearFlags::SolidColor) ctx.Clear(cam.backgroundColor());
    bool unturned = cam.transform().rotation() == Quaternion::identity();
    if (s.useRecords && unturned && !s.sceneChanged && RendererRecords::Get().sceneChangers() == 0)
        DrawCameraFromRecords(cam, ctx);
    else
        DrawCameraWalk(cam, ctx);
}

std::optional<Vector2> LocateRenderer(GameObject& go) {
    auto* r = go.GetComponent<Renderer2D>();
    Camera* cam = Camera::main();
    if (!r || !cam) return std::nullopt;
    Rect b = r->bounds();
    Vector3 center = b.width > 0 || b.height > 0 ? Vector3(b.center().x, b.center().y, go.transform().position().z)
                                                 : go.transform().position();
    Vector3 s = cam->WorldToScreenPoint(center);
    return Vector2{s.x, s.y};
}

std::optional<std::string> TextOfMesh(GameObject& go) {
    if (auto* t = go.GetComponent<TextMesh>()) return t->text();
    return std::nullopt;
}

}  // namespace

void RenderSystem::RegisterComponents() {
    auto& reg = ComponentRegistry::Get();
    reg.Register<Camera>("Camera");
    reg.Register<SpriteRenderer>("SpriteRenderer");
    reg.Register<TextMesh>("TextMesh");
}

void RenderSystem::Install(const std::string& assetsDir) {
    RegisterComponents();
    if (!assetsDir.empty()) {
        namespace fs = std::filesystem;
        std::string settings = (fs::path(assetsDir) / "ProjectSettings.json").string();
        std::error_code ec;
        if (fs::exists(settings, ec)) ProjectSettings::Load(settings);
        Font::SetFontFolder((fs::path(assetsDir) / "Resources" / "Fonts").string());
    }
    RenderSystemState& s = S();
    auto& hooks = Engine::Get().Hooks(FramePhase::Render);
    hooks.Replace(s.hook, [] { RenderFrame(); });

    static bool scriptHelpers = false;
    if (!scriptHelpers) {
        scriptHelpers = true;
        ScriptRunner::AddLocator(LocateRenderer);
        ScriptRunner::AddTextProvider(TextOfMesh);
        ScriptRunner::SetScreenshotFunction([](const std::string& path) { return Screenshot::Save(path); });
    }
}

void RenderSystem::RenderFrame() {
    Backend* b = Engine::Get().backend();
    if (!b || !b->renderer()) return;
    RenderFrame(b->renderer(), Screen::width(), Screen::height());
}

void RenderSystem::RenderFrame(SDL_Renderer* renderer, int width, int height) {
    RenderSystemState& s = S();
    s.stats = {};
    RenderContext ctx(renderer, width, height);

    std::vector<Camera*> cameras = Camera::allCameras();
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth() < b->depth(); });
    if (cameras.empty()) ctx.Clear(Color::black());

    // What changed since the last frame is worked out once, for every camera.
    int layers = SortingLayer::layerCount();
    s.layerValues.resize(std::size_t(layers) + 1);
    for (int id = 0; id <= layers; ++id) s.layerValues[std::size_t(id)] = SortingLayer::GetLayerValueFromID(id);
    Transform::SweepChanges();
    s.stats.recordsWorkedOut = RendererRecords::Get().Refresh(s.layerValues);

    s.sceneChanged = false;
    for (Camera* cam : cameras) {
        if (cam->IsDestroyed() || !cam->isActiveAndEnabled()) continue;
        DrawCamera(*cam, ctx);
        ++s.stats.cameras;
    }

    ctx.SetCamera(Camera::main());
    RunPasses(s.passes, ctx);
    RunPasses(s.postEffects, ctx);
    if (ctx.clipped()) {
        while (ctx.clipped()) ctx.PopClip();  // a pass that forgot its PopClip doesn't clip the next frame
    }
    s.stats.drawCalls = ctx.drawCalls();
}

RenderSystem::PassId RenderSystem::AddPass(int order, Pass pass) { return Add(S().passes, order, std::move(pass)); }
RenderSystem::PassId RenderSystem::AddPostEffect(int order, Pass pass) {
    return Add(S().postEffects, order, std::move(pass));
}

void RenderSystem::RemovePass(PassId id) {
    auto drop = [id](std::vector<PassEntry>& l) { std::erase_if(l, [id](const PassEntry& p) { return p.id == id; }); };
    drop(S().passes);
    drop(S().postEffects);
}

void RenderSystem::ClearPasses() {
    S().passes.clear();
    S().postEffects.clear();
}

const RenderSystem::FrameStats& RenderSystem::lastFrame() { return S().stats; }

void RenderSystem::SetDrawFromRecords(bool on) { S().useRecords = on; }

}  // namespace engine
