#pragma once
// The string-tagged event bus. Posting calls every callback registered for the tag at once,
// newest registration first, over the list as it stood when the post began; callbacks may post
// further tags (dispatched nested) and register or remove entries. Each (target, tag) pair holds
// one callback: the first one registered stays. Removal only marks an entry; `Tick` takes marked
// entries out after the frame, each by moving the list's last entry into its place.
// Dispatch copies nothing and allocates nothing. Main thread only.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/core/JVEventEntry.h"

namespace Jova {

class JVEventManager {
public:
    JVEventManager() = default;
    ~JVEventManager();
    JVEventManager(const JVEventManager&) = delete;
    JVEventManager& operator=(const JVEventManager&) = delete;

    // The one bus, set by the director when it creates it; null before.
    static JVEventManager* SP() { return s_SP; }
    static void SetSP(JVEventManager* bus) { s_SP = bus; }

    void AddEvent(std::string_view tag, const JVEventHandler& handler, const JVTarget& target);
    // `args` is empty where the tag has no arguments.
    void ExecuteEvent(std::string_view tag, const JVEventArgs& args = JVEventArgs::None());
    void RemoveEvent(std::string_view tag, const JVTarget& target);
    void RemoveAllEvent(const JVTarget& target);
    // Applies pending removals; the director calls it after each frame's updates.
    void Tick();

    // Inspection (tools and tests).
    std::size_t ListenerCount(std::string_view tag) const;  // entries in the tag's list, marked or not
    bool HasTarget(const JVTarget& target) const { return m_targetMaps.contains(target); }
    std::size_t PendingRemovals() const { return m_removeList.size(); }

private:
    struct TagHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using EntryList = std::vector<JVEventEntry*>;
    // A target's list owns its entries; tag lists and the removal list point into them.
    using OwnedList = std::vector<std::unique_ptr<JVEventEntry>>;

    void markForRemoval(JVEventEntry* entry);

    static JVEventManager* s_SP;

    std::unordered_map<JVTarget, OwnedList, JVTarget::Hash> m_targetMaps;
    std::unordered_map<std::string, EntryList, TagHash, std::equal_to<>> m_tagMaps;
    std::vector<JVEventEntry*> m_removeList;
    bool m_isRemoveDirty = false;
    EntryList* _runTagList = nullptr;
    OwnedList* _runTargetList = nullptr;
    JVEventEntry* _runEntry = nullptr;
    int m_dispatchDepth = 0;
};

}  // namespace Jova
