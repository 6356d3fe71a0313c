/*
 * Loads configuration rows into a map from key to a vector of records, for tables where several
 * rows share a key. Init takes the parsed records from CfgTable::BeginInit, which refuses a table
 * that already has entries, so replacing loaded rows goes through Reload. Lookups return pointers
 * into the live table; a successful Reload destroys the old groups, and pointers taken earlier
 * must not be used after it.
 */
#pragma once
// Records grouped under one key: ascending keys, each group in row order.
#include <concepts>
#include <map>
#include <vector>

#include "framework/core/JVSingleton.h"
#include "framework/data/CfgTableText.h"
#include "framework/data/IConfigManager.h"
#include "framework/data/ITabItem.h"

namespace Jova {

template <class TManager, class TKey1, class TItem>
    requires std::derived_from<TItem, ITabItemWith1Key<TKey1>> && engine::Described<TItem>
class CCfg1GroupMgrTemplate : public JVSingleton<TManager>, public IConfigManager {
public:
    using Group = std::vector<TItem>;
    using Table = std::map<TKey1, Group, std::less<>>;

    const Table& ItemTable() const { return m_ItemTable; }

    bool Reload(std::optional<std::string_view> text) override {
        return CfgTable::ReloadKeeping(m_ItemTable, [&] { return Init(text); });
    }

    bool Init(std::optional<std::string_view> text) override {
        auto records = CfgTable::BeginInit<TManager, TItem>(text, m_ItemTable);
        if (!records) return false;
        // operator[] creates the group at a key's first row. Keys 5, 3, 5 give 3 with row 1, and 5
        // with rows 0 and 2.
        for (TItem& item : *records) m_ItemTable[item.GetKey1()].push_back(std::move(item));
        return true;
    }

    // The group in row order, or null when no row has that key.
    const Group* GetGroup(const TKey1& key1) const {
        auto it = m_ItemTable.find(key1);
        return it == m_ItemTable.end() ? nullptr : &it->second;
    }
    const Group* Item(const TKey1& key1) const { return GetGroup(key1); }
    const Group* operator[](const TKey1& key1) const { return GetGroup(key1); }

protected:
    CCfg1GroupMgrTemplate() = default;

    Table m_ItemTable;
};

}  // namespace Jova
