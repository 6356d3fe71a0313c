/*
 * Places root canvases on the screen, decides the order in which canvases draw and lists the
 * graphics of each. Enabled canvases register in a global list; SortedDrawCanvases picks from it
 * the roots and those that override sorting, and CollectGraphics gathers one canvas's graphics,
 * leaving nested overriding canvases to their own pass. Canvas relations are found by walking up
 * the parents on each call, so they follow reparenting and enabling without a cache.
 * ForceUpdateCanvases places the roots before it runs the update registry.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayer.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

std::vector<WeakRef<Canvas>>& Canvases() {
    static auto& list = *new std::vector<WeakRef<Canvas>>();  // never freed (static teardown)
    return list;
}
std::uint64_t g_NextSeq = 1;

// Keeps rounding differences in the recomputed placement from causing a write to the transform.
bool NearlyEqual(Vector3 a, Vector3 b) {
    return std::fabs(a.x - b.x) < 1e-5f && std::fabs(a.y - b.y) < 1e-5f && std::fabs(a.z - b.z) < 1e-5f;
}

}  // namespace

Canvas::~Canvas() { std::erase(Canvases(), WeakRef<Canvas>(this)); }

void Canvas::OnEnable() {
    // Renewed at each enable, so a canvas switched off and on again sorts after others of the same
    // layer and order.
    m_EnableSeq = g_NextSeq++;
    WeakRef<Canvas> self(this);
    auto& list = Canvases();
    if (std::find(list.begin(), list.end(), self) == list.end()) list.push_back(self);
}

void Canvas::OnDisable() { std::erase(Canvases(), WeakRef<Canvas>(this)); }

Camera* Canvas::worldCamera() const { return m_WorldCamera.Get(); }
void Canvas::SetWorldCamera(Camera* camera) { m_WorldCamera = WeakRef<Camera>(camera); }

// An unknown name falls back to layer id 0 and answers false; SetSortingLayerID falls back the
// same way without telling the caller.
bool Canvas::SetSortingLayerName(const std::string& name) {
    if (!SortingLayer::Exists(name)) {
        m_SortingLayerID = 0;
        return false;
    }
    m_SortingLayerID = SortingLayer::NameToID(name);
    return true;
}

std::string Canvas::sortingLayerName() const { return SortingLayer::IDToName(m_SortingLayerID); }

void Canvas::SetSortingLayerID(int id) { m_SortingLayerID = SortingLayer::IsValid(id) ? id : 0; }

int Canvas::sortingLayerValue() const { return SortingLayer::GetLayerValueFromID(m_SortingLayerID); }

// Finds the nearest active and enabled canvas above this one. Disabled canvases are passed over,
// so disabling a canvas can turn those nested in it into roots.
Canvas* Canvas::ParentCanvas() const {
    for (Transform* t = transform().parent(); t; t = t->parent())
        if (auto* c = t->gameObject().GetComponent<Canvas>(); c && c->isActiveAndEnabled()) return c;
    return nullptr;
}

bool Canvas::isRootCanvas() const { return !ParentCanvas(); }

Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    while (Canvas* up = root->ParentCanvas()) root = up;
    return root;
}

// Answers the canvas whose layer and order apply here: the nearest one, from this one upwards,
// that overrides sorting, or else the root.
Canvas& Canvas::sortingCanvas() {
    Canvas* c = this;
    while (!c->m_OverrideSorting) {
        Canvas* up = c->ParentCanvas();
        if (!up) break;
        c = up;
    }
    return *c;
}

// Null means that world units are screen pixels. A screen-space camera canvas without a live
// camera also answers null and is then placed like an overlay.
Camera* Canvas::eventCamera() const {
    switch (m_RenderMode) {
        case RenderMode::ScreenSpaceOverlay: return nullptr;
        case RenderMode::ScreenSpaceCamera: return m_WorldCamera.GetAlive();
        case RenderMode::WorldSpace: return m_WorldCamera.GetAlive() ? m_WorldCamera.GetAlive() : Camera::main();
    }
    return nullptr;
}

void Canvas::UpdateRootPlacement() {
    if (!isRootCanvas()) return;
    // Runs before m_ScaleFactor is read below, so a factor set by the scaler counts in this same
    // pass.
    if (auto* scaler = gameObject().GetComponent<CanvasScaler>(); scaler && scaler->isActiveAndEnabled()) scaler->Handle();
    // A world-space canvas keeps the transform it was given.
    if (m_RenderMode == RenderMode::WorldSpace) return;
    auto* rt = dynamic_cast<RectTransform*>(&transform());
    if (!rt) return;

    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    // The size in canvas units: a 1920x1080 screen with scale factor 1.5 gives 1280x720, which the
    // scale of 1.5 set below brings back to 1920x1080 pixels.
    Vector2 size{w / m_ScaleFactor, h / m_ScaleFactor};
    if (rt->pivot() != Vector2{0.5f, 0.5f}) rt->SetPivot({0.5f, 0.5f});
    // With both anchors equal, sizeDelta is the full size and doesn't depend on a parent.
    if (rt->anchorMin() != rt->anchorMax()) rt->SetAnchorMax(rt->anchorMin());
    if (rt->sizeDelta() != size) rt->SetSizeDelta(size);

    Vector3 position{w * 0.5f, h * 0.5f, 0};
    float scale = m_ScaleFactor;
    Quaternion rotation{};
    if (Camera* cam = eventCamera()) {
        position = cam->ScreenToWorldPoint({w * 0.5f, h * 0.5f, m_PlaneDistance});
        // Converts pixels to world units: at 100 pixels per unit and factor 1.5 the scale is
        // 0.015, so a width of 1280 spans 19.2 units, the 1920 pixels of the screen.
        scale = m_ScaleFactor / cam->pixelsPerUnit();
        rotation = cam->transform().rotation();
    }
    if (!NearlyEqual(rt->position(), position)) rt->SetPosition(position);
    if (!NearlyEqual(rt->localScale(), {scale, scale, scale})) rt->SetLocalScale({scale, scale, scale});
    if (!(rt->rotation() == rotation)) rt->SetRotation(rotation);
}

Vector2 Canvas::WorldToScreenPoint(Vector3 world) const {
    Canvas* root = const_cast<Canvas*>(this)->rootCanvas();
    return WorldToScreenPointOrSelf(root->eventCamera(), world);
}

Vector3 Canvas::ScreenToWorldPoint(Vector2 screen) const {
    Canvas* root = const_cast<Canvas*>(this)->rootCanvas();
    if (Camera* cam = root->eventCamera()) {
        float distance = root->m_PlaneDistance;
        if (root->m_RenderMode == RenderMode::WorldSpace) {
            // A world-space canvas doesn't use m_PlaneDistance; its depth is the root's z in the
            // camera's own space.
            Vector3 local = cam->transform().InverseTransformPoint(root->transform().position());
            distance = local.z;
        }
        return cam->ScreenToWorldPoint({screen.x, screen.y, distance});
    }
    return {screen.x, screen.y, root->transform().position().z};
}

// Walks depth first, a parent's graphics before its children's, with one counter for the whole
// walk. A root with one graphic, a first child with two and a second with one get depths 0, then 1
// and 2, then 3.
void Canvas::Collect(Transform& t, std::vector<Graphic*>& out, int& depth, bool isRoot) {
    GameObject& go = t.gameObject();
    if (go.IsDestroyed() || !go.activeInHierarchy()) return;
    if (!isRoot) {
        // Skipped for the canvas being collected, which may itself override sorting. A nested
        // canvas that is disabled or doesn't override adds its graphics to this list.
        if (auto* nested = go.GetComponent<Canvas>(); nested && nested->isActiveAndEnabled() && nested->m_OverrideSorting)
            return;  // draws on its own
    }
    for (int i = 0; i < go.ComponentCount(); ++i) {
        auto* g = dynamic_cast<Graphic*>(go.ComponentAt(i));
        if (!g || !g->isActiveAndEnabled()) continue;
        g->m_Depth = depth++;
        out.push_back(g);
    }
    for (int i = 0; i < t.childCount(); ++i) Collect(*t.GetChild(i), out, depth, false);
}

void Canvas::CollectGraphics(std::vector<Graphic*>& out) {
    out.clear();
    int depth = 0;
    Collect(transform(), out, depth, true);
}

std::vector<Canvas*> Canvas::SortedDrawCanvases() {
    std::vector<Canvas*> out;
    auto& list = Canvases();
    std::erase_if(list, [](const WeakRef<Canvas>& c) { return c.Get() == nullptr; });
    for (auto& ref : list) {
        Canvas* c = ref.GetAlive();
        if (!c || !c->isActiveAndEnabled()) continue;
        if (c->isRootCanvas() || c->m_OverrideSorting) out.push_back(c);
    }
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) {
        // Compares layer values, not ids, then the order within the layer, then which was enabled
        // first. Later entries sort higher.
        if (a->sortingLayerValue() != b->sortingLayerValue()) return a->sortingLayerValue() < b->sortingLayerValue();
        if (a->m_SortingOrder != b->m_SortingOrder) return a->m_SortingOrder < b->m_SortingOrder;
        return a->m_EnableSeq < b->m_EnableSeq;
    });
    return out;
}

void Canvas::ForceUpdateCanvases() {
    for (Canvas* c : SortedDrawCanvases())
        if (c->isRootCanvas()) c->UpdateRootPlacement();
    CanvasUpdateRegistry::PerformUpdate();
}

namespace {
std::string GetLayerName(const Canvas& c) { return c.sortingLayerName(); }
// Used when the layer is read by name, so an unknown layer gives a warning and the canvas still
// loads.
void SetLayerName(Canvas& c, const std::string& name) {
    if (!c.SetSortingLayerName(name))
        Log::Warning("Canvas: no sorting layer \"" + name + "\", drawing in \"Default\"");
}
}  // namespace

void Canvas::describe(TypeBuilder<Canvas>& b) {
    b.Name("Canvas");
    b.Field("m_RenderMode", &Canvas::m_RenderMode);
    // The key differs from the member name; renaming either one alone must keep this pairing.
    b.Field("m_Camera", &Canvas::m_WorldCamera);
    b.Field("m_PlaneDistance", &Canvas::m_PlaneDistance);
    b.Property<std::string>("m_SortingLayerName", &GetLayerName, &SetLayerName);
    b.Field("m_SortingOrder", &Canvas::m_SortingOrder);
    b.Field("m_OverrideSorting", &Canvas::m_OverrideSorting);
}

}  // namespace engine
