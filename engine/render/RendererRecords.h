#pragma once
// What the cameras draw, kept from frame to frame: one record per enabled renderer, worked out
// again only when that renderer changed (its setters say so, and Transform::SweepChanges tells
// it of moves, re-parenting, layers and destruction), and the records in drawing order.
//
// A still frame then reads one entry and one quad per sprite, in one array each, instead of
// walking every renderer with its object, transform, parents and sprite: about a tenth of the
// memory traffic, which otherwise pushes the screen and the atlas out of the cache.
//
// A record's quad is in world units; each camera maps it to the screen as it draws. The order
// (sorting layer, sorting order, farther first, then the order the renderers were enabled)
// holds for every unturned camera, since their distances all follow the world z.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/object/Object.h"
#include "engine/render/RenderContext.h"

namespace engine {

class Renderer2D;

class RendererRecords {
public:
    enum class Kind : std::uint8_t {
        Quad,    // drawn from its quad
        Drawn,   // drawn through the renderer's own Draw
        Hidden,  // marked for destruction: not drawn
    };
    // A record in drawing order, with what each camera culls it by.
    struct Entry {
        std::uint32_t record;
        float z;    // world z of the renderer's object
        int layer;  // the object's layer
        Kind kind;
    };

    static RendererRecords& Get();

    // The sorting layer's value and the sorting order in one number that orders as the pair.
    static std::uint64_t SortKey(int layerValue, int order) {
        return (std::uint64_t(std::uint32_t(layerValue) ^ 0x80000000u) << 32) | (std::uint32_t(order) ^ 0x80000000u);
    }

    // A renderer just enabled gets a record (to be worked out); answers its index.
    std::uint32_t Add(Renderer2D& renderer);
    // Drops a record; the last one takes its place, and its renderer is told its new index.
    void Remove(std::uint32_t index);
    void MarkChanged(std::uint32_t index);

    // Works out the changed records (all of them when the sorting layers' values changed) and,
    // when a sorting input changed, the order. Answers the number of records worked out.
    int Refresh(const std::vector<int>& layerValues);

    const std::vector<Entry>& order() const { return m_Order; }
    const PreparedQuad& quad(std::uint32_t index) const { return m_Quads[index]; }
    Renderer2D* owner(std::uint32_t index) const { return m_Infos[index].owner.Get(); }
    // When the renderer was enabled, as a count: later ones draw after earlier equals.
    std::uint64_t enabledAt(std::uint32_t index) const { return m_Infos[index].enabledAt; }
    std::size_t size() const { return m_Infos.size(); }
    // Records drawn through a Draw that may change the scene: while there are any, the cameras
    // walk the renderers afresh, as the records could go stale under them.
    int sceneChangers() const { return m_SceneChangers; }

private:
    struct Info {
        WeakRef<Renderer2D> owner;
        std::shared_ptr<const void> keep;  // keeps the quad's texture alive
        std::uint64_t key = 0;             // sorting layer's value and sorting order, as one number
        std::uint64_t enabledAt = 0;
        float z = 0;
        int layer = 0;
        Kind kind = Kind::Hidden;
        bool changesScene = false;
        bool dirty = true;
    };
    void Work(std::uint32_t index);
    void Sort();

    std::vector<PreparedQuad> m_Quads;  // parallel to m_Infos
    std::vector<Info> m_Infos;
    std::vector<std::uint32_t> m_Dirty;
    std::vector<Entry> m_Order;
    std::vector<int> m_LayerValues;
    std::uint64_t m_NextEnable = 1;
    int m_SceneChangers = 0;
    bool m_OrderDirty = false;
};

}  // namespace engine
