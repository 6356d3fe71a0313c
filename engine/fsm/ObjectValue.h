#pragma once
// The value of an FSM object variable or parameter: a scene object or component, or a loaded
// resource (sprite, audio clip, ...). Resources are held type-erased with their type, so an
// action asking for an audio clip gets null for a sprite.
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>

#include "engine/object/Object.h"
#include "engine/resource/Resources.h"

namespace engine::fsm {

struct ObjectValue {
    WeakRef<Object> object;
    std::shared_ptr<const void> resource;
    std::type_index resourceType{typeid(void)};
    std::string resourcePath;  // for messages and graphs

    bool IsEmpty() const { return !resource && !object.Get(); }

    // The scene object or component as C (GameObject or a component type), else null.
    template <class C>
    C* As() const {
        return dynamic_cast<C*>(object.Get());
    }
    // The resource as R when it is one, else null.
    template <class R>
    std::shared_ptr<const R> Resource() const {
        if (!resource || resourceType != std::type_index(typeid(R))) return nullptr;
        return std::static_pointer_cast<const R>(resource);
    }

    static ObjectValue FromObject(const Object* o) {
        ObjectValue v;
        v.object = WeakRef<Object>(o);
        return v;
    }
    template <class R>
    static ObjectValue FromResource(std::shared_ptr<R> r, std::string path = {}) {
        ObjectValue v;
        if (r) {
            v.resourceType = std::type_index(typeid(std::remove_const_t<R>));
            v.resource = std::static_pointer_cast<const void>(r);
            v.resourcePath = std::move(path);
        }
        return v;
    }

    bool operator==(const ObjectValue& o) const {
        return resource == o.resource && object.Get() == o.object.Get();
    }
};

// Resource types that graphs may name in object values ({"resource": "Sprites/key", "type":
// "Sprite"}). Each subsystem registers its own loader; a loader answers an empty value when
// nothing is at the path.
class ObjectResourceTypes {
public:
    using Loader = std::function<ObjectValue(const std::string& path)>;
    static void Register(const std::string& typeName, Loader loader);
    // A type loaded through the engine's resources (Resources::Load<R>).
    template <class R>
    static void RegisterResource(const std::string& typeName);
    // Null when the type is unknown.
    static const Loader* Find(const std::string& typeName);
    static void Clear();
};

template <class R>
void ObjectResourceTypes::RegisterResource(const std::string& typeName) {
    Register(typeName, [](const std::string& path) { return ObjectValue::FromResource(Resources::Load<R>(path), path); });
}

}  // namespace engine::fsm
