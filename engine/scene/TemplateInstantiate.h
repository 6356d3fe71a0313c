#pragma once
// Object templates made into scene objects. The copy keeps the template's local placement
// (position, rotation, scale or rect fields) relative to `parent`, or to the scene root.
// Every field and reference is set before the copy's first Awake/OnEnable. Free a copy with
// Destroy(GameObject*) like any other object.
#include <memory>
#include <string>

#include "engine/object/GameObject.h"
#include "engine/resource/ObjectTemplate.h"

namespace engine {

// The copy's root (valid for this frame; keep a WeakRef), or null when the template's root
// entry is unusable (reported).
GameObject* Instantiate(const ObjectTemplate& tpl, Transform* parent = nullptr);
GameObject* Instantiate(const std::shared_ptr<const ObjectTemplate>& tpl, Transform* parent = nullptr);
// Loads the template at `path` and instantiates it; null when there is none.
GameObject* InstantiateResource(const std::string& path, Transform* parent = nullptr);

}  // namespace engine
