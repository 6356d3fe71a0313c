/*
 * Hit-tests a pointer position against the graphics of the canvas on the same object and appends
 * one result per hit, front-most first. The root canvas is placed first, then the graphics are
 * collected, filtered by rect and by their own Raycast, sorted, and turned into results. The two
 * member lists are scratch space and are emptied again at the end, so no graphic pointers outlive
 * a completed call.
 */
#include "engine/ui/GraphicRaycaster.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

Canvas* GraphicRaycaster::canvas() const { return gameObject().GetComponent<Canvas>(); }

Camera* GraphicRaycaster::eventCamera() const {
    Canvas* c = canvas();
    return c ? c->rootCanvas()->eventCamera() : nullptr;
}

int GraphicRaycaster::sortOrderPriority() const {
    Canvas* c = canvas();
    // Only an overlay canvas ranks by its sorting order here; the other modes take the priority of
    // the base class.
    if (c && c->rootCanvas()->renderMode() == RenderMode::ScreenSpaceOverlay) return c->sortingCanvas().sortingOrder();
    return BaseRaycaster::sortOrderPriority();
}

void GraphicRaycaster::Raycast(PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) {
    Canvas* c = canvas();
    if (!c || !c->isActiveAndEnabled()) return;
    Vector2 p = eventData.position;
    if (p.x < 0 || p.y < 0 || p.x > static_cast<float>(Screen::width()) || p.y > static_cast<float>(Screen::height())) return;
    Canvas* root = c->rootCanvas();
    // Must come before the rect tests, which would otherwise use the placement of an earlier
    // screen size or camera position.
    root->UpdateRootPlacement();
    Camera* cam = eventCamera();

    c->CollectGraphics(m_Graphics);
    m_Hits.clear();
    for (Graphic* g : m_Graphics) {
        if (!g->raycastTarget() || g->depth() < 0) continue;
        RectTransform* rt = g->rectTransform();
        if (!rt || !RectTransformUtility::RectangleContainsScreenPoint(*rt, p, cam)) continue;
        if (g->Raycast(p, cam)) m_Hits.push_back(g);
    }
    // A higher depth is drawn later and so lies on top, which is why the order is descending.
    std::stable_sort(m_Hits.begin(), m_Hits.end(), [](Graphic* a, Graphic* b) { return a->depth() > b->depth(); });

    Canvas& sorting = c->sortingCanvas();
    Vector3 camPos = cam ? cam->transform().position() : Vector3{};
    for (Graphic* g : m_Hits) {
        RaycastResult r;
        r.gameObject = WeakRef<GameObject>(&g->gameObject());
        r.module = WeakRef<BaseRaycaster>(this);
        r.screenPosition = p;
        // Counts on from results already in the list, so the index stays unique when several
        // raycasters append to it.
        r.index = static_cast<int>(resultAppendList.size());
        r.depth = g->depth();
        r.sortingLayer = sorting.sortingLayerID();
        r.sortingLayerValue = sorting.sortingLayerValue();
        r.sortingOrder = sorting.sortingOrder();
        Vector3 world;
        if (RectTransformUtility::ScreenPointToWorldPointInRectangle(*g->rectTransform(), p, cam, world)) {
            r.worldPosition = world;
            // Without a camera there is no eye point to measure from, and the distance keeps its
            // initial value.
            if (cam) r.distance = Vector3::Distance(camPos, world);
        }
        r.worldNormal = g->transform().rotation() * Vector3{0, 0, -1};
        resultAppendList.push_back(r);
    }
    m_Graphics.clear();
    m_Hits.clear();
}

}  // namespace engine
