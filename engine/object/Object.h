#pragma once
// Base of everything that lives in a scene (scene objects and components) and the generational
// handles that refer to them without owning them.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

class Object;

// Slot table behind weak references. A slot's generation changes when its object is freed, so
// every handle to the old object reads empty from then on. Main thread only.
class ObjectRegistry {
public:
    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 1;
    };

    static ObjectRegistry& Instance();

    std::uint32_t Acquire(Object* object, std::uint32_t& generationOut);
    void Release(std::uint32_t index);
    Object* Resolve(std::uint32_t index, std::uint32_t generation) const {
        if (index >= m_Slots.size()) return nullptr;
        const Slot& s = m_Slots[index];
        return s.generation == generation ? s.object : nullptr;
    }
    std::size_t LiveCount() const { return m_Slots.size() - m_Free.size(); }

private:
    std::vector<Slot> m_Slots;
    std::vector<std::uint32_t> m_Free;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return m_Name; }
    virtual void SetName(std::string name) { m_Name = std::move(name); }

    // Marked for destruction: still readable until the end of the frame, skipped by walks.
    bool IsDestroyed() const { return m_Destroyed; }

    std::uint32_t SlotIndex() const { return m_Slot; }
    std::uint32_t SlotGeneration() const { return m_Generation; }

protected:
    void MarkDestroyed() { m_Destroyed = true; }
    std::string m_Name;

private:
    std::uint32_t m_Slot = 0;
    std::uint32_t m_Generation = 0;
    bool m_Destroyed = false;
    friend class World;
};

// Weak reference to an Object of type T. Reads empty once the target is freed.
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(std::nullptr_t) {}
    WeakRef(const T* target) {
        if (target) {
            m_Index = target->SlotIndex();
            m_Generation = target->SlotGeneration();
        }
    }
    WeakRef(const T& target) : WeakRef(&target) {}
    template <class U>
        requires std::is_base_of_v<T, U>
    WeakRef(const WeakRef<U>& other) : m_Index(other.RawIndex()), m_Generation(other.RawGeneration()) {}

    T* Get() const {
        if (m_Generation == 0) return nullptr;
        return static_cast<T*>(ObjectRegistry::Instance().Resolve(m_Index, m_Generation));
    }
    // Empty also once the target is marked for destruction.
    T* GetAlive() const {
        T* t = Get();
        return t && !t->IsDestroyed() ? t : nullptr;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsEmpty() const { return Get() == nullptr; }
    void Reset() { m_Index = 0; m_Generation = 0; }

    template <class U>
    WeakRef<U> As() const {
        return WeakRef<U>(dynamic_cast<U*>(Get()));
    }

    bool operator==(const WeakRef& o) const { return m_Index == o.m_Index && m_Generation == o.m_Generation; }
    bool operator==(std::nullptr_t) const { return IsEmpty(); }
    bool operator==(const T* p) const { return Get() == p; }

    std::uint32_t RawIndex() const { return m_Index; }
    std::uint32_t RawGeneration() const { return m_Generation; }
    // True when this handle was ever set (even if the target is gone now).
    bool WasSet() const { return m_Generation != 0; }

private:
    std::uint32_t m_Index = 0;
    std::uint32_t m_Generation = 0;
};

// Appends to a list of weak references that is only appended to and walked. Entries of freed
// targets are dropped once the list has doubled since the last drop (and is at least `least`
// long), so it stays in proportion to the live targets at a constant cost per append.
template <class T>
void AppendDroppingFreed(std::vector<WeakRef<T>>& list, T* target, std::size_t& dropAt, std::size_t least) {
    if (list.size() >= std::max(dropAt, least)) {
        std::erase_if(list, [](const WeakRef<T>& r) { return r.IsEmpty(); });
        dropAt = std::max(least, list.size() * 2);
    }
    list.emplace_back(target);
}

}  // namespace engine
