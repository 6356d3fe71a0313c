#include "engine/render/Renderer2D.h"

#include <set>

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/render/SortingLayer.h"

namespace engine {

std::vector<WeakRef<Renderer2D>>& Renderer2D::EnabledList() {
    static auto* list = new std::vector<WeakRef<Renderer2D>>();  // outlives the world at exit
    return *list;
}

void Renderer2D::DropStale() {
    std::erase_if(EnabledList(), [](const WeakRef<Renderer2D>& r) { return r.IsEmpty(); });
}

Renderer2D::~Renderer2D() = default;

void Renderer2D::OnEnable() { EnabledList().push_back(WeakRef<Renderer2D>(this)); }

void Renderer2D::OnDisable() {
    WeakRef<Renderer2D> me(this);
    auto& list = EnabledList();
    // From the back: the renderer disabled last is most often the one enabled last.
    for (std::size_t i = list.size(); i-- > 0;)
        if (list[i] == me) {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
}

void Renderer2D::CollectEnabled(std::vector<Renderer2D*>& out) {
    ForEachEnabled([&out](Renderer2D& r) { out.push_back(&r); });
}

void Renderer2D::SetSortingLayerID(int id) { m_SortingLayer.id = SortingLayer::IsValid(id) ? id : 0; }

std::string Renderer2D::sortingLayerName() const {
    std::string n = SortingLayer::IDToName(m_SortingLayer.id);
    return n.empty() ? "Default" : n;
}

void Renderer2D::SetSortingLayerName(const std::string& name) {
    if (!SortingLayer::Exists(name)) {
        static std::set<std::string> reported;
        if (reported.insert(name).second) Log::Warning("unknown sorting layer \"" + name + "\"; drawing on \"Default\"");
        m_SortingLayer.id = 0;
        return;
    }
    m_SortingLayer.id = SortingLayer::NameToID(name);
}

bool Renderer2D::isVisible() const {
    if (!isActiveAndEnabled()) return false;
    Rect b = bounds();
    return b.width > 0 && b.height > 0;
}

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
