#pragma once
// Screen points and rect transforms, through a camera (null: screen pixels are world units,
// as on a canvas without a camera).
#include "engine/math/Vector.h"

namespace engine {

class Camera;
class RectTransform;

namespace RectTransformUtility {

Vector2 WorldToScreenPoint(Camera* camera, Vector3 world);
// The point in the rect's plane under the screen point; false when the camera looks along it.
bool ScreenPointToWorldPointInRectangle(RectTransform& rect, Vector2 screenPoint, Camera* camera, Vector3& world);
// The same in the rect's local space (relative to its pivot).
bool ScreenPointToLocalPointInRectangle(RectTransform& rect, Vector2 screenPoint, Camera* camera, Vector2& local);
bool RectangleContainsScreenPoint(RectTransform& rect, Vector2 screenPoint, Camera* camera);

}  // namespace RectTransformUtility

}  // namespace engine
