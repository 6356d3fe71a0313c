/*
 * Loads configuration rows into a map of maps, so that a record is found by its first and then its
 * second key. Init reads all records through CfgTable::BeginInit and then files them one at a
 * time, while Reload runs the same Init on an emptied table. Lookups hand out pointers into the
 * live table, which stay valid until a successful Reload replaces the rows.
 */
#pragma once
// Records under a pair of keys: ascending first keys, each holding its second keys ascending.
#include <concepts>
#include <map>

#include "framework/core/JVSingleton.h"
#include "framework/data/CfgTableText.h"
#include "framework/data/IConfigManager.h"
#include "framework/data/ITabItem.h"

namespace Jova {

template <class TManager, class TKey1, class TKey2, class TItem>
    requires std::derived_from<TItem, ITabItemWith2Key<TKey1, TKey2>> && engine::Described<TItem>
class CCfg2KeyMgrTemplate : public JVSingleton<TManager>, public IConfigManager {
public:
    using Group = std::map<TKey2, TItem, std::less<>>;
    using Table = std::map<TKey1, Group, std::less<>>;

    const Table& ItemTable() const { return m_ItemTable; }

    bool Reload(std::optional<std::string_view> text) override {
        // If Init stops halfway at a repeated pair, ReloadKeeping swaps the old rows back and the
        // partly filled table is discarded.
        return CfgTable::ReloadKeeping(m_ItemTable, [&] { return Init(text); });
    }

    // Unlike the one-key table, a repeated key pair stops the load with false; the rows
    // before it stay in the table.
    bool Init(std::optional<std::string_view> text) override {
        auto records = CfgTable::BeginInit<TManager, TItem>(text, m_ItemTable);
        if (!records) return false;
        const std::string& name = CfgTable::ManagerName<TManager>();
        for (std::size_t line = 0; line < records->size(); ++line) {
            TItem& item = (*records)[line];
            TKey1 key1 = item.GetKey1();
            TKey2 key2 = item.GetKey2();
            // A group created here is empty, so its first row cannot be a duplicate and no empty
            // group remains. key1 is moved from, which is why the message below asks the item for
            // it again.
            Group& group = m_ItemTable[std::move(key1)];
            if (group.contains(key2)) {
                CfgTable::LogInitFailure(name, "multi key1:" + CfgTable::KeyText(item.GetKey1()) +
                                                   ", key2:" + CfgTable::KeyText(key2) +
                                                   ", line:" + std::to_string(line));
                // Pairs (1,1), (1,2), (1,1) stop at line:2 with two rows stored. Calling Init
                // again is then refused as already inited; Reload can still replace them.
                return false;
            }
            group.emplace(std::move(key2), std::move(item));
        }
        return true;
    }

    // The record, or null when key1 is absent or its group lacks key2.
    const TItem* GetConfig(const TKey1& key1, const TKey2& key2) const {
        const Group* group = GetGroup(key1);
        if (!group) return nullptr;
        auto it = group->find(key2);
        return it == group->end() ? nullptr : &it->second;
    }
    const Group* GetGroup(const TKey1& key1) const {
        auto it = m_ItemTable.find(key1);
        return it == m_ItemTable.end() ? nullptr : &it->second;
    }
    bool Has(const TKey1& key1, const TKey2& key2) const { return GetConfig(key1, key2) != nullptr; }
    const Group* Item(const TKey1& key1) const { return GetGroup(key1); }
    const TItem* Item(const TKey1& key1, const TKey2& key2) const { return GetConfig(key1, key2); }
    const Group* operator[](const TKey1& key1) const { return GetGroup(key1); }

protected:
    CCfg2KeyMgrTemplate() = default;

    Table m_ItemTable;
};

}  // namespace Jova
