/*
 * Finds the 2D colliders under the pointer by casting a ray through the event camera, from its
 * near to its far clip plane. Each hit becomes a RaycastResult carrying the sorting values of the
 * object's renderer, which EventSystem::RaycastAll then uses to order it among the hits of other
 * raycasters.
 */
#include "engine/events/Physics2DRaycaster.h"

#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/SortingLayer.h"

namespace engine {

// A camera on the same object is preferred, but only while enabled; otherwise the main camera
// serves, and it may be null.
Camera* Physics2DRaycaster::eventCamera() const {
    if (Camera* own = gameObject().GetComponent<Camera>(); own && own->isActiveAndEnabled()) return own;
    return Camera::main();
}

void Physics2DRaycaster::Raycast(PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) {
    Camera* cam = eventCamera();
    if (!cam) return;
    Vector2 p = eventData.position;
    if (p.x < 0 || p.y < 0 || p.x > static_cast<float>(cam->pixelWidth()) || p.y > static_cast<float>(cam->pixelHeight()))
        return;
    Vector3 origin = cam->ScreenToWorldPoint({p.x, p.y, cam->nearClipPlane()});
    Vector3 far = cam->ScreenToWorldPoint({p.x, p.y, cam->farClipPlane()});
    Vector3 dir = far - origin;
    float distance = dir.Length();
    // Guards the division below, which normalizes the direction.
    if (distance <= 0) return;
    std::vector<RaycastHit2D> hits =
        Physics2D::GetRayIntersectionAll(origin, dir / distance, distance, m_MaxRayIntersections, cam->cullingMask() & m_EventMask);
    Vector3 camPos = cam->transform().position();
    for (const RaycastHit2D& hit : hits) {
        Collider2D* col = hit.collider.Get();
        if (!col) continue;
        GameObject& go = col->gameObject();
        RaycastResult r;
        r.gameObject = WeakRef<GameObject>(&go);
        r.module = WeakRef<BaseRaycaster>(this);
        // Measured from the camera's position, not from the ray's start on the near plane.
        r.distance = Vector3::Distance(camPos, hit.point);
        r.worldPosition = hit.point;
        r.worldNormal = Vector3{hit.normal.x, hit.normal.y, 0};
        r.screenPosition = p;
        // Counts on from hits already in the list: after three earlier ones, the first here gets
        // 3.
        r.index = static_cast<int>(resultAppendList.size());
        // Without a renderer the sorting fields keep their RaycastResult defaults.
        if (Renderer2D* rend = go.GetComponent<Renderer2D>()) {
            r.sortingLayer = rend->sortingLayerID();
            r.sortingLayerValue = SortingLayer::GetLayerValueFromID(r.sortingLayer);
            r.sortingOrder = rend->sortingOrder();
        }
        resultAppendList.push_back(r);
    }
}

void Physics2DRaycaster::describe(TypeBuilder<Physics2DRaycaster>& b) {
    b.Name("Physics2DRaycaster");
    b.Field("m_EventMask", &Physics2DRaycaster::m_EventMask);
    b.Field("m_MaxRayIntersections", &Physics2DRaycaster::m_MaxRayIntersections);
}

}  // namespace engine
