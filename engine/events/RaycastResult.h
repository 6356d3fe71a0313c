#pragma once
// One hit of a raycaster under a pointer.
#include "engine/math/Vector.h"
#include "engine/object/GameObject.h"

namespace engine {

class BaseRaycaster;

struct RaycastResult {
    WeakRef<GameObject> gameObject;
    WeakRef<BaseRaycaster> module;  // the raycaster that found it
    float distance = 0;             // from the event camera, along its view
    int index = 0;                  // position in the raycast's own list
    int depth = 0;                  // UI: the graphic's draw depth (higher draws later)
    int sortingLayer = 0;           // sorting layer id
    int sortingLayerValue = 0;      // that layer's place in the draw order (higher draws later)
    int sortingOrder = 0;
    Vector3 worldPosition;
    Vector3 worldNormal;
    Vector2 screenPosition;

    bool isValid() const {
        return ObjectRegistry::Instance().Resolve(module.RawIndex(), module.RawGeneration()) != nullptr &&
               gameObject.Get() != nullptr;
    }
    void Clear() { *this = RaycastResult{}; }
};

}  // namespace engine
