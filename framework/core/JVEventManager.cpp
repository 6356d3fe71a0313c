#include "framework/core/JVEventManager.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Jova {

JVEventManager* JVEventManager::s_SP = nullptr;

JVEventManager::~JVEventManager() {
    if (s_SP == this) s_SP = nullptr;
}

void JVEventManager::AddEvent(std::string_view tag, const JVEventHandler& handler, const JVTarget& target) {
    if (!handler || target.IsNull()) {
        engine::Log::Error("JVEventManager.AddEvent: \"" + std::string(tag) +
                           "\" needs a callback and a target; nothing was registered");
        return;
    }
    OwnedList& targetList = m_targetMaps[target];
    for (auto it = targetList.rbegin(); it != targetList.rend(); ++it) {
        JVEventEntry* entry = it->get();
        if (entry->tag != tag) continue;
        if (entry->isDirty) {
            // Revived before its removal was applied; it keeps its first callback.
            entry->isDirty = false;
            std::erase(m_removeList, entry);
        }
        return;
    }
    auto entry = std::make_unique<JVEventEntry>();
    entry->Init(tag, target, handler);
    auto tagIt = m_tagMaps.find(tag);
    if (tagIt == m_tagMaps.end()) tagIt = m_tagMaps.emplace(std::string(tag), EntryList{}).first;
    tagIt->second.push_back(entry.get());
    targetList.push_back(std::move(entry));
}

void JVEventManager::ExecuteEvent(std::string_view tag, const JVEventArgs& args) {
    auto it = m_tagMaps.find(tag);
    if (it == m_tagMaps.end()) return;
    // Node-based map: the list stays where it is even if callbacks add tags. Entries appended
    // during the walk lie behind its start; removals only mark, so indices stay valid.
    const EntryList& list = it->second;
    ++m_dispatchDepth;
    for (std::size_t i = list.size(); i-- > 0;) {
        JVEventEntry* entry = list[i];
        if (entry->isDirty) continue;
        if (!entry->target.IsAlive() || !entry->Execute(args)) {
            // Its scene object was freed without taking its registrations off.
            markForRemoval(entry);
        }
    }
    --m_dispatchDepth;
}

void JVEventManager::RemoveEvent(std::string_view tag, const JVTarget& target) {
    auto it = m_targetMaps.find(target);
    if (it == m_targetMaps.end()) return;
    for (auto e = it->second.rbegin(); e != it->second.rend(); ++e) {
        if ((*e)->tag == tag) {
            markForRemoval(e->get());
            return;
        }
    }
}

void JVEventManager::RemoveAllEvent(const JVTarget& target) {
    auto it = m_targetMaps.find(target);
    if (it == m_targetMaps.end()) return;
    for (auto e = it->second.rbegin(); e != it->second.rend(); ++e) markForRemoval(e->get());
}

void JVEventManager::markForRemoval(JVEventEntry* entry) {
    if (entry->isDirty) return;
    entry->isDirty = true;
    m_removeList.push_back(entry);
    m_isRemoveDirty = true;
}

namespace {
// Moves the list's last element into the removed one's place and shortens the list by one;
// gives back the removed element.
template <class List, class Ptr>
typename List::value_type swapRemove(List& list, Ptr removed) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (&*list[i] != removed) continue;
        typename List::value_type taken = std::move(list[i]);
        if (i + 1 != list.size()) list[i] = std::move(list.back());
        list.pop_back();
        return taken;
    }
    return {};
}
}  // namespace

void JVEventManager::Tick() {
    if (!m_isRemoveDirty) return;
    if (m_dispatchDepth > 0) {
        // Lists must not shrink under a walk; the removals wait for the next Tick.
        engine::Log::Error("JVEventManager.Tick called during a post; removals are kept for the next Tick");
        return;
    }
    for (auto r = m_removeList.rbegin(); r != m_removeList.rend(); ++r) {
        _runEntry = *r;
        auto tagIt = m_tagMaps.find(_runEntry->tag);
        auto targetIt = m_targetMaps.find(_runEntry->target);
        if (tagIt == m_tagMaps.end() || targetIt == m_targetMaps.end()) continue;
        _runTagList = &tagIt->second;
        _runTargetList = &targetIt->second;
        swapRemove(*_runTagList, _runEntry);
        // Held until it has been cleared, then let go.
        std::unique_ptr<JVEventEntry> owned = swapRemove(*_runTargetList, _runEntry);
        if (_runTargetList->empty()) m_targetMaps.erase(targetIt);
        if (owned) owned->Destory();
    }
    m_removeList.clear();
    m_isRemoveDirty = false;
    _runTagList = nullptr;
    _runTargetList = nullptr;
    _runEntry = nullptr;
}

std::size_t JVEventManager::ListenerCount(std::string_view tag) const {
    auto it = m_tagMaps.find(tag);
    return it == m_tagMaps.end() ? 0 : it->second.size();
}

}  // namespace Jova
