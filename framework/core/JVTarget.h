#pragma once
// Identity of the object a registration belongs to (scheduler records, event-bus entries).
// Plain objects are known by address. Scene objects and components are also known by their
// handle generation, so a new object that happens to reuse a freed one's address is a different
// target, and a registration whose object is gone can be recognised and dropped.
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>

#include "engine/object/Object.h"

namespace Jova {

class JVTarget {
public:
    JVTarget() = default;
    JVTarget(std::nullptr_t) {}

    template <class T>
    JVTarget(const T* object) {  // NOLINT: implicit on purpose, callers pass `this`
        if constexpr (std::derived_from<T, engine::Object>) {
            const engine::Object* base = object;
            m_Address = base;
            m_Watch = engine::WeakRef<engine::Object>(base);
        } else {
            m_Address = object;
        }
    }

    template <class T>
    JVTarget(const engine::WeakRef<T>& ref) : JVTarget(static_cast<const T*>(ref.Get())) {}

    const void* Address() const { return m_Address; }
    bool IsNull() const { return m_Address == nullptr; }
    bool IsSceneObject() const { return m_Watch.WasSet(); }

    // False once a scene object or component target has been freed; plain targets are always
    // taken as alive (their owners unregister them).
    bool IsAlive() const { return !m_Watch.WasSet() || m_Watch.Get() != nullptr; }

    bool operator==(const JVTarget&) const = default;

    struct Hash {
        std::size_t operator()(const JVTarget& t) const {
            return std::hash<const void*>{}(t.m_Address) ^ (std::size_t{t.m_Watch.RawGeneration()} << 1);
        }
    };

private:
    const void* m_Address = nullptr;
    engine::WeakRef<engine::Object> m_Watch;  // set for scene objects and components
};

}  // namespace Jova
