/*
 * Ties each 2D renderer to a kept drawing record for as long as it is enabled, and holds its
 * sorting settings. Enabling adds the record, and disabling or destruction drops it. The sorting
 * setters change their field and then mark the record, so the next refresh works out its place in
 * the drawing order again. A sorting layer is stored by id and turned into a name for callers and
 * JSON.
 */
#include "engine/render/Renderer2D.h"

#include <algorithm>
#include <set>

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/render/RendererRecords.h"
#include "engine/render/SortingLayer.h"

namespace engine {

Renderer2D::~Renderer2D() { DropRecord(); }

void Renderer2D::OnEnable() {
    if (m_Record < 0) m_Record = std::int32_t(RendererRecords::Get().Add(*this));
}

void Renderer2D::OnDisable() { DropRecord(); }

// Reached from both OnDisable and the destructor. The index is reset to -1, so a second call
// returns at once instead of removing a record that has since moved into that slot.
void Renderer2D::DropRecord() {
    if (m_Record < 0) return;
    auto index = std::uint32_t(m_Record);
    m_Record = -1;
    RendererRecords::Get().Remove(index);
}

void Renderer2D::MarkChanged() {
    if (m_Record >= 0) RendererRecords::Get().MarkChanged(std::uint32_t(m_Record));
}

// Removing a record moves the last one into its slot, so index order isn't enabling order; sorting
// by the enabling count restores it. Results are appended to `out`, which isn't cleared.
void Renderer2D::CollectEnabled(std::vector<Renderer2D*>& out) {
    RendererRecords& records = RendererRecords::Get();
    std::vector<std::pair<std::uint64_t, Renderer2D*>> found;
    for (std::uint32_t i = 0; i < records.size(); ++i) {
        Renderer2D* r = records.owner(i);
        if (r && r->inDrawnScene())
            found.emplace_back(records.enabledAt(i), r);
    }
    std::sort(found.begin(), found.end());
    for (auto& [at, r] : found) out.push_back(r);
}

void Renderer2D::SetSortingOrder(int order) {
    if (m_SortingOrder == order) return;
    m_SortingOrder = order;
    MarkChanged();
}

void Renderer2D::SetSortingLayerID(int id) {
    m_SortingLayer.id = SortingLayer::IsValid(id) ? id : 0;
    MarkChanged();
}

std::string Renderer2D::sortingLayerName() const {
    std::string n = SortingLayer::IDToName(m_SortingLayer.id);
    return n.empty() ? "Default" : n;
}

void Renderer2D::SetSortingLayerName(const std::string& name) {
    if (!SortingLayer::Exists(name)) {
        static std::set<std::string> reported;
        if (reported.insert(name).second) Log::Warning("unknown sorting layer \"" + name + "\"; drawing on \"Default\"");
        m_SortingLayer.id = 0;
        MarkChanged();
        return;
    }
    m_SortingLayer.id = SortingLayer::NameToID(name);
    MarkChanged();
}

// Leaves out the component's own enabled flag: records exist only while a renderer is enabled, and
// callers come through them.
bool Renderer2D::inDrawnScene() const {
    return !IsDestroyed() && !gameObject().IsDestroyed() && gameObject().activeInHierarchy();
}

bool Renderer2D::isVisible() const {
    if (!isActiveAndEnabled()) return false;
    Rect b = bounds();
    return b.width > 0 && b.height > 0;
}

// Stricter than the setters: an unknown name or id is an error and leaves `out` as it was, with no
// fallback to layer 0.
bool JsonCodec<SortingLayerRef>::Read(const Json& j, SortingLayerRef& out, JsonReadContext& ctx) {
    if (j.is_string()) {
        std::string name = j.get<std::string>();
        if (!SortingLayer::Exists(name)) {
            ctx.Error("unknown sorting layer \"" + name + "\"");
            return false;
        }
        out.id = SortingLayer::NameToID(name);
        return true;
    }
    if (j.is_number_integer()) {
        int id = j.get<int>();
        if (!SortingLayer::IsValid(id)) {
            ctx.Error("unknown sorting layer id " + std::to_string(id));
            return false;
        }
        out.id = id;
        return true;
    }
    ctx.Error(std::string("expected a sorting layer name, found ") + JsonKindName(j));
    return false;
}

void JsonCodec<SortingLayerRef>::Write(const SortingLayerRef& v, Json& out) {
    std::string n = SortingLayer::IDToName(v.id);
    out = n.empty() ? std::string("Default") : n;
}

void Renderer2D::describe(TypeBuilder<Renderer2D>& b) {
    b.Name("Renderer2D");
    b.Field("m_SortingLayer", &Renderer2D::m_SortingLayer);
    b.Field("m_SortingOrder", &Renderer2D::m_SortingOrder);
}

}  // namespace engine
