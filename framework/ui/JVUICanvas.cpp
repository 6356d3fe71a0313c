/*
 * Collects shown panel views under one canvas and keeps them sorted by Order. init subscribes to
 * the bus, so views arrive and leave as UIAddCanvas and UIRemoveCanvas events. m_Views holds weak
 * references, because a view's object can be destroyed without a remove event reaching this list,
 * and readers filter or purge the dead entries.
 */
#include "framework/ui/JVUICanvas.h"

#include <algorithm>
#include <climits>

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayer.h"
#include "engine/ui/Canvas.h"
#include "framework/core/JVEngineConfig.h"
#include "framework/core/JVEventManager.h"
#include "framework/ui/JVUIBaseView.h"
#include "framework/ui/JVUIEvent.h"

namespace Jova {

engine::Canvas* JVUICanvas::Canvas() {
    // The lookup repeats whenever the cached reference no longer resolves, and it can still yield
    // null when the object has no canvas, so callers check the result.
    if (!m_Canvas.Get()) m_Canvas = engine::WeakRef<engine::Canvas>(gameObject().GetComponent<engine::Canvas>());
    return m_Canvas.Get();
}

engine::Camera* JVUICanvas::Camera() {
    engine::Canvas* canvas = Canvas();
    return canvas ? canvas->worldCamera() : nullptr;
}

void JVUICanvas::SetCamera(engine::Camera* camera) {
    engine::Canvas* canvas = Canvas();
    if (!canvas || canvas->worldCamera() == camera) return;
    canvas->SetWorldCamera(camera);
    const std::string& layer = JVEngineConfig::JVUICanavsSortingLayer;
    // A layer that exists with value 0 takes the else branch just as a missing one does. When the
    // named layer is used, the sorting order is left as it was.
    if (engine::SortingLayer::Exists(layer) && engine::SortingLayer::GetLayerValueFromName(layer) != 0) {
        canvas->SetSortingLayerName(layer);
    } else {
        canvas->SetSortingLayerName("Default");
        canvas->SetSortingOrder(INT_MAX);
    }
}

void JVUICanvas::init() {
    if (engine::Canvas* canvas = Canvas()) {
        canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    } else {
        engine::Log::Error("JVUICanvas on \"" + gameObject().Path() + "\" has no Canvas beside it");
    }
    if (JVEventManager* bus = JVEventManager::SP()) {
        bus->AddEvent(JVUIEvent::UIAddCanvas, JVEventHandler::Of<&JVUICanvas::onAddUICanvas>(this), this);
        bus->AddEvent(JVUIEvent::UIRemoveCanvas, JVEventHandler::Of<&JVUICanvas::onRemoveCanvas>(this), this);
    }
}

void JVUICanvas::OnDestroy() {
    // Both handlers were added with this as their owner, so one call removes them. Left in place,
    // they would be called on a destroyed component.
    if (JVEventManager* bus = JVEventManager::SP()) bus->RemoveAllEvent(this);
}

int JVUICanvas::Comparer(const JVUIBaseView& x, const JVUIBaseView& y) {
    if (x.Oder() < y.Oder()) return -1;
    if (x.Oder() > y.Oder()) return 1;
    return 0;
}

void JVUICanvas::onAddUICanvas(std::string_view, const JVEventArgs& args) {
    JVUIBaseView* view = args.Object<JVUIBaseView>(0);
    if (!view) return;
    // Once parented, a view's next Show takes the SetActive path and no longer comes through here.
    view->transform().SetParent(&transform(), false);
    // Dead entries must go before the sort, since the comparison and the index loop dereference
    // Get() without a null check.
    std::erase_if(m_Views, [](const engine::WeakRef<JVUIBaseView>& v) { return v.GetAlive() == nullptr; });
    const engine::WeakRef<JVUIBaseView> ref(view);
    // A view placed twice is still listed once.
    if (std::find(m_Views.begin(), m_Views.end(), ref) == m_Views.end()) m_Views.push_back(ref);
    // Stable, so views of equal Order keep the sequence in which they were listed. Views added
    // with orders 5, 1, 5 end as 1, first 5, second 5.
    std::stable_sort(m_Views.begin(), m_Views.end(),
                     [](const engine::WeakRef<JVUIBaseView>& a, const engine::WeakRef<JVUIBaseView>& b) {
                         return Comparer(*a.Get(), *b.Get()) < 0;
                     });
    for (std::size_t i = 0; i < m_Views.size(); ++i)
        m_Views[i].Get()->transform().SetSiblingIndex(static_cast<int>(i));
}

void JVUICanvas::onRemoveCanvas(std::string_view, const JVEventArgs& args) {
    JVUIBaseView* view = args.Object<JVUIBaseView>(0);
    if (!view) return;
    const engine::WeakRef<JVUIBaseView> ref(view);
    auto it = std::find(m_Views.begin(), m_Views.end(), ref);
    // Only the list entry goes. The view stays a child of the canvas until DestoryUI destroys its
    // object.
    if (it != m_Views.end()) m_Views.erase(it);
}

std::vector<JVUIBaseView*> JVUICanvas::Views() const {
    std::vector<JVUIBaseView*> out;
    for (const auto& v : m_Views)
        if (JVUIBaseView* view = v.GetAlive()) out.push_back(view);
    return out;
}

void JVUICanvas::describe(engine::TypeBuilder<JVUICanvas>& b) { b.Name("JVUICanvas"); }

}  // namespace Jova
