/*
 * Keeps a dense array of renderer records and a sorted list of those to draw, redoing only what
 * changed. Add and MarkChanged queue indexes, Refresh works out the queued records, and the list
 * is rebuilt at most once, at the end. Removal renumbers the last record, so the list and its
 * indexes can be relied on only after the next Refresh.
 */
#include "engine/render/RendererRecords.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/SortingLayer.h"

namespace engine {
RendererRecords& RendererRecords::Get() {
    static auto* records = new RendererRecords();  // outlives the world at exit
    return *records;
}

std::uint32_t RendererRecords::Add(Renderer2D& renderer) {
    auto index = std::uint32_t(m_Infos.size());
    Info info;
    info.owner = WeakRef<Renderer2D>(&renderer);
    info.enabledAt = m_NextEnable++;
    m_Infos.push_back(std::move(info));
    m_Quads.emplace_back();
    // Queued directly, since a new record starts out dirty and MarkChanged would return early. It
    // starts Hidden too, so it isn't drawn until worked out.
    m_Dirty.push_back(index);
    return index;
}

void RendererRecords::Remove(std::uint32_t index) {
    if (index >= m_Infos.size()) return;
    if (m_Infos[index].changesScene) --m_SceneChangers;
    if (m_Infos[index].kind != Kind::Hidden) m_OrderDirty = true;
    auto last = std::uint32_t(m_Infos.size() - 1);
    // With four records, removing 1 moves record 3 into slot 1. A queued 3 is then out of range
    // and gets skipped, so a dirty record has to be queued again as 1.
    if (index != last) {
        m_Infos[index] = std::move(m_Infos[last]);
        m_Quads[index] = m_Quads[last];
        if (Renderer2D* moved = m_Infos[index].owner.Get()) moved->m_Record = std::int32_t(index);
        // Entries in the order name records by index: the moved one's changed.
        m_OrderDirty = true;
        if (m_Infos[index].dirty) m_Dirty.push_back(index);
    }
    m_Infos.pop_back();
    m_Quads.pop_back();
}

void RendererRecords::MarkChanged(std::uint32_t index) {
    if (index >= m_Infos.size() || m_Infos[index].dirty) return;
    m_Infos[index].dirty = true;
    m_Dirty.push_back(index);
}

int RendererRecords::Refresh(const std::vector<int>& layerValues) {
    if (layerValues != m_LayerValues) {
        m_LayerValues = layerValues;
        for (std::uint32_t i = 0; i < m_Infos.size(); ++i) MarkChanged(i);
    }
    int worked = 0;
    // Indexes: a renderer's own work may not add records, but the list is read afresh anyway.
    for (std::size_t k = 0; k < m_Dirty.size(); ++k) {
        std::uint32_t i = m_Dirty[k];
        if (i >= m_Infos.size() || !m_Infos[i].dirty) continue;  // dropped, or moved and done
        Work(i);
        ++worked;
    }
    m_Dirty.clear();
    if (m_OrderDirty) Sort();
    return worked;
}

void RendererRecords::Work(std::uint32_t index) {
    Info& info = m_Infos[index];
    // Cleared before the work, so a change marked while it runs queues the record again rather
    // than being lost.
    info.dirty = false;
    const std::uint64_t oldKey = info.key;
    const float oldZ = info.z;
    const int oldLayer = info.layer;
    const Kind oldKind = info.kind;
    const bool wasChanger = info.changesScene;

    // `info` and `quad` refer into the vectors: the renderer's calls below must not enable or
    // disable renderers, which would move or replace what they point at.
    PreparedQuad& quad = m_Quads[index];
    quad = PreparedQuad{};
    info.keep.reset();
    info.changesScene = false;
    Renderer2D* r = info.owner.Get();
    if (!r || !r->inDrawnScene()) {
        info.kind = Kind::Hidden;
    } else {
        info.layer = r->gameObject().layer();
        info.z = r->transform().position().z;
        int id = r->sortingLayerID();
        int value = id >= 0 && std::size_t(id) < m_LayerValues.size() ? m_LayerValues[std::size_t(id)]
                                                                      : SortingLayer::GetLayerValueFromID(id);
        // For one layer value, order -1 gives a low half of 0x7FFFFFFF and order 0 gives
        // 0x80000000, so negative orders sort first.
        info.key = SortKey(value, r->sortingOrder());
        if (r->PrepareWorld(quad, info.keep)) {
            info.kind = Kind::Quad;
        } else {
            // PrepareWorld may have filled part of these before answering false.
            quad = PreparedQuad{};
            info.keep.reset();
            info.kind = Kind::Drawn;
            info.changesScene = !r->drawKeepsScene();
        }
    }
    // Adds 1, 0 or -1: a changer whose object goes inactive stops counting, so it no longer keeps
    // cameras off the records.
    m_SceneChangers += int(info.changesScene) - int(wasChanger);
    // The object's layer doesn't affect sorting, but the entries hold a copy of it for culling, so
    // a change there needs a rebuild too. A changed quad alone doesn't, as it is looked up by
    // index.
    if (info.kind != oldKind || info.key != oldKey || info.z != oldZ || info.layer != oldLayer) m_OrderDirty = true;
}

void RendererRecords::Sort() {
    m_OrderDirty = false;
    std::vector<std::uint32_t> shown;
    shown.reserve(m_Infos.size());
    for (std::uint32_t i = 0; i < m_Infos.size(); ++i)
        if (m_Infos[i].kind != Kind::Hidden) shown.push_back(i);
    std::sort(shown.begin(), shown.end(), [this](std::uint32_t a, std::uint32_t b) {
        const Info &x = m_Infos[a], &y = m_Infos[b];
        if (x.key != y.key) return x.key < y.key;  // sorting layer, then order
        if (x.z != y.z) return x.z > y.z;          // farther first
        // Enabling counts are unique, so no two records tie and the unstable sort still gives the
        // same order each time.
        return x.enabledAt < y.enabledAt;
    });
    m_Order.clear();
    m_Order.reserve(shown.size());
    for (std::uint32_t i : shown) m_Order.push_back({i, m_Infos[i].z, m_Infos[i].layer, m_Infos[i].kind});
}

}  // namespace engine
