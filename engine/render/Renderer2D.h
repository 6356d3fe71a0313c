#pragma once
// Base of everything the cameras draw in the scene: sprites, text meshes (and any component
// the UI or effects want sorted with them). Each frame every camera draws the enabled
// renderers on active objects, sorted by sorting layer (the project's list order), then
// sorting order, then distance from the camera (farther first); equal keys keep the order
// in which the renderers were enabled.
#include <vector>

#include "engine/math/Rect.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/JsonCodec.h"

namespace engine {

class RenderContext;
struct PreparedQuad;

// A sorting layer as content names it: by name ("Item") or by id.
struct SortingLayerRef {
    int id = 0;
    bool operator==(const SortingLayerRef&) const = default;
};
template <>
struct JsonCodec<SortingLayerRef> {
    static const char* Name() { return "sorting layer"; }
    static bool Read(const Json& j, SortingLayerRef& out, JsonReadContext& ctx);
    static void Write(const SortingLayerRef& v, Json& out);
};

class Renderer2D : public Component {
public:
    ~Renderer2D() override;

    int sortingLayerID() const { return m_SortingLayer.id; }
    void SetSortingLayerID(int id);
    std::string sortingLayerName() const;
    // An unknown name is reported once per name and leaves the renderer on "Default".
    void SetSortingLayerName(const std::string& name);
    int sortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int order) { m_SortingOrder = order; }

    // World-space rectangle covered (empty when there is nothing to draw).
    virtual Rect bounds() const = 0;
    bool isVisible() const;  // enabled, on an active object, and something to draw

    // Draws through the context's current camera.
    virtual void Draw(RenderContext& ctx) = 0;
    // A renderer that is one quad may work it out here instead, when the camera gathers its
    // renderers (in the order they were enabled, close to their order in memory); the camera
    // then draws the quads in sorting order from its own list, without walking the scene a
    // second time in a scattered order. False: drawn through Draw.
    virtual bool Prepare(const RenderContext& /*ctx*/, PreparedQuad& /*out*/) const { return false; }
    // True when Draw changes nothing but the renderer's own caches (no renderer is disabled,
    // destroyed or changed by it), so the quads prepared for the renderers after it still hold.
    virtual bool drawKeepsScene() const { return false; }

    // Enabled renderers on active objects, in the order they were enabled.
    static void CollectEnabled(std::vector<Renderer2D*>& out);
    // The same, handed to fn(Renderer2D&) one at a time (for the cameras' walk: one pass over
    // the scene, not two). fn must not enable or disable renderers.
    template <class Fn>
    static void ForEachEnabled(Fn&& fn) {
        auto& list = EnabledList();
        bool stale = false;
        const std::size_t n = list.size();
        for (std::size_t i = 0; i < n; ++i) {
            // The objects a few places ahead are asked for early: the walk waits on memory.
            if (i + 4 < n)
                if (Renderer2D* ahead = list[i + 4].Get()) __builtin_prefetch(ahead);
            Renderer2D* r = list[i].Get();
            if (!r) {
                stale = true;
                continue;
            }
            if (r->IsDestroyed() || !r->gameObject().activeInHierarchy() || r->gameObject().IsDestroyed()) continue;
            fn(*r);
        }
        if (stale) DropStale();
    }

    static void describe(TypeBuilder<Renderer2D>& b);

protected:
    Renderer2D() = default;
    void OnEnable() override;
    void OnDisable() override;

private:
    static std::vector<WeakRef<Renderer2D>>& EnabledList();
    static void DropStale();

    SortingLayerRef m_SortingLayer;
    int m_SortingOrder = 0;
};

}  // namespace engine
