/*
 * Gives each Object a slot in a shared table when it is built and takes the slot back when it
 * dies, so a WeakRef can tell a live target from a freed one.
 */
#include "engine/object/Object.h"

namespace engine {

ObjectRegistry& ObjectRegistry::Instance() {
    // Never destroyed: handles held by other statics are resolved during exit too.
    static ObjectRegistry* registry = new ObjectRegistry;
    return *registry;
}

std::uint32_t ObjectRegistry::Acquire(Object* object, std::uint32_t& generationOut) {
    std::uint32_t index;
    if (!m_Free.empty()) {
        index = m_Free.back();
        m_Free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(m_Slots.size());
        m_Slots.push_back({});
    }
    m_Slots[index].object = object;
    generationOut = m_Slots[index].generation;
    return index;
}

void ObjectRegistry::Release(std::uint32_t index) {
    Slot& s = m_Slots[index];
    s.object = nullptr;
    // A handle taken at generation 1 stops resolving once the slot moves to 2, even if a new
    // object reuses the index.
    if (++s.generation == 0) s.generation = 1;  // 0 means "never set"
    m_Free.push_back(index);
}

Object::Object() { m_Slot = ObjectRegistry::Instance().Acquire(this, m_Generation); }

Object::~Object() { ObjectRegistry::Instance().Release(m_Slot); }

}  // namespace engine
