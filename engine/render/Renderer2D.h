#pragma once
// Base of everything the cameras draw in the scene: sprites, text meshes (and any component
// the UI or effects want sorted with them). Each frame every camera draws the enabled
// renderers on active objects, sorted by sorting layer (the project's list order), then
// sorting order, then distance from the camera (farther first); equal keys keep the order
// in which the renderers were enabled.
#include <cstdint>
#include <memory>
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
    void SetSortingOrder(int order);

    // World-space rectangle covered (empty when there is nothing to draw).
    virtual Rect bounds() const = 0;
    bool isVisible() const;  // enabled, on an active object, and something to draw
    // Neither it nor its object is marked for destruction, and the object is active: an
    // enabled renderer the cameras draw.
    bool inDrawnScene() const;

    // Draws through the context's current camera.
    virtual void Draw(RenderContext& ctx) = 0;
    // A renderer that is one quad may work it out here instead, when the camera gathers its
    // renderers; the camera then draws the quads in sorting order from its own list, without
    // walking the scene a second time in a scattered order. False: drawn through Draw.
    virtual bool Prepare(const RenderContext& /*ctx*/, PreparedQuad& /*out*/) const { return false; }
    // The same quad with its corners in world units (x, y), kept by the renderer's records from
    // frame to frame and mapped by each camera as it draws; `keep` holds what the quad's
    // texture lives in. Asked again only after MarkChanged or a transform change, so a
    // renderer that answers true calls MarkChanged whenever its quad may change.
    virtual bool PrepareWorld(PreparedQuad& /*out*/, std::shared_ptr<const void>& /*keep*/) const { return false; }
    // True when Draw changes nothing but the renderer's own caches (no renderer is disabled,
    // destroyed or changed by it), so the quads prepared for the renderers after it still hold.
    virtual bool drawKeepsScene() const { return false; }

    // Enabled renderers on active objects, in the order they were enabled.
    static void CollectEnabled(std::vector<Renderer2D*>& out);

    static void describe(TypeBuilder<Renderer2D>& b);

protected:
    Renderer2D() = default;
    void OnEnable() override;
    void OnDisable() override;
    void OnTransformChanged() override { MarkChanged(); }
    // What the renderer draws changed: its record is worked out again before the next frame.
    void MarkChanged();

private:
    friend class RendererRecords;
    void DropRecord();

    std::int32_t m_Record = -1;  // index among the renderer records while enabled
    SortingLayerRef m_SortingLayer;
    int m_SortingOrder = 0;
};

}  // namespace engine
