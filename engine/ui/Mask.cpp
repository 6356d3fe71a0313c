/*
 * Tests whether a screen point lies within a mask's own rect.
 */
#include "engine/ui/Mask.h"

#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

RectTransform* MaskBase::rectTransform() const { return dynamic_cast<RectTransform*>(&transform()); }

bool MaskBase::IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) {
    RectTransform* rt = rectTransform();
    // Without a RectTransform there is nothing to clip against, so the point passes.
    return !rt || RectTransformUtility::RectangleContainsScreenPoint(*rt, screenPoint, eventCamera);
}

}  // namespace engine
