#pragma once
// A list of callbacks called in the order they were added. Removing during a call is safe.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class Signal {
public:
    using Callback = std::function<void(Args...)>;
    using Id = std::uint64_t;

    Id Add(Callback cb) {
        Id id = ++m_Next;
        m_Slots.push_back({id, std::move(cb)});
        return id;
    }
    // Puts `cb` in place of the callback `id` names, if any, and keeps its id there: a
    // system installed again (after Engine::Shutdown, say) is then called once, not twice.
    void Replace(Id& id, Callback cb) {
        if (id) Remove(id);
        id = Add(std::move(cb));
    }
    void Remove(Id id) {
        for (auto& s : m_Slots)
            if (s.id == id) s.cb = nullptr;
        m_Dirty = true;
    }
    void Clear() {
        for (auto& s : m_Slots) s.cb = nullptr;
        m_Dirty = true;
    }
    bool empty() const {
        for (auto& s : m_Slots)
            if (s.cb) return false;
        return true;
    }
    void operator()(Args... args) {
        ++m_Depth;
        std::size_t n = m_Slots.size();
        for (std::size_t i = 0; i < n; ++i)
            if (m_Slots[i].cb) {
                auto cb = m_Slots[i].cb;  // the slot may be cleared while it runs
                cb(args...);
            }
        if (--m_Depth == 0 && m_Dirty) {
            std::erase_if(m_Slots, [](const Slot& s) { return !s.cb; });
            m_Dirty = false;
        }
    }

private:
    struct Slot {
        Id id;
        Callback cb;
    };
    std::vector<Slot> m_Slots;
    Id m_Next = 0;
    int m_Depth = 0;
    bool m_Dirty = false;
};

}  // namespace engine
