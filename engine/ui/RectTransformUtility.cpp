/*
 * Casts a line from a screen point onto a rect's plane, then converts the hit to local space and
 * tests it against the rect; each function builds on the one before.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/object/RectTransform.h"
#include "engine/render/Camera.h"

namespace engine::RectTransformUtility {

Vector2 WorldToScreenPoint(Camera* camera, Vector3 world) { return WorldToScreenPointOrSelf(camera, world); }

bool ScreenPointToWorldPointInRectangle(RectTransform& rect, Vector2 screenPoint, Camera* camera, Vector3& world) {
    Vector3 planePoint = rect.position();
    Vector3 normal = rect.rotation() * Vector3{0, 0, 1};
    // Without a camera the line runs straight along z. For an unrotated rect t is 1 and the hit
    // keeps the screen x and y.
    Vector3 origin{screenPoint.x, screenPoint.y, planePoint.z - 1};
    Vector3 dir{0, 0, 1};
    if (camera) {
        origin = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0});
        dir = camera->transform().rotation() * Vector3{0, 0, 1};
    }
    float denom = Vector3::Dot(normal, dir);
    // The line is parallel to the plane, and dividing would blow up.
    if (std::fabs(denom) < 1e-6f) return false;
    float t = Vector3::Dot(normal, planePoint - origin) / denom;
    world = origin + dir * t;
    return true;
}

bool ScreenPointToLocalPointInRectangle(RectTransform& rect, Vector2 screenPoint, Camera* camera, Vector2& local) {
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) {
        local = {};
        return false;
    }
    Vector3 l = rect.InverseTransformPoint(world);
    local = {l.x, l.y};
    return true;
}

bool RectangleContainsScreenPoint(RectTransform& rect, Vector2 screenPoint, Camera* camera) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
    Rect r = rect.rect();
    // All four edges count as inside.
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

}  // namespace engine::RectTransformUtility
