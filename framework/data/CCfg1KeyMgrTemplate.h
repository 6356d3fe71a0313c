#pragma once
// A table of records with one unique key each, in ascending key order.
#include <concepts>
#include <map>

#include "framework/core/JVSingleton.h"
#include "framework/data/CfgTableText.h"
#include "framework/data/IConfigManager.h"
#include "framework/data/ITabItem.h"

namespace Jova {

//   class BagItemVoCfgMgr : public CCfg1KeyMgrTemplate<BagItemVoCfgMgr, int, BagItemVo> {};
template <class TManager, class TKey, class TItem>
    requires std::derived_from<TItem, ITabItemWith1Key<TKey>> && engine::Described<TItem>
class CCfg1KeyMgrTemplate : public JVSingleton<TManager>, public IConfigManager {
public:
    using Table = std::map<TKey, TItem, std::less<>>;

    // The live table; lookups hand out the records it holds (Clone before changing one).
    const Table& ItemTable() const { return m_ItemTable; }

    bool Reload(std::optional<std::string_view> text) override {
        return CfgTable::ReloadKeeping(m_ItemTable, [&] { return Init(text); });
    }

    // A later row with a key already taken is reported and dropped; loading goes on.
    bool Init(std::optional<std::string_view> text) override {
        auto records = CfgTable::BeginInit<TManager, TItem>(text, m_ItemTable);
        if (!records) return false;
        const std::string& name = CfgTable::ManagerName<TManager>();
        for (std::size_t line = 0; line < records->size(); ++line) {
            TItem& item = (*records)[line];
            TKey key = item.GetKey1();
            if (m_ItemTable.contains(key)) {
                CfgTable::LogInitFailure(name, "multi key:" + CfgTable::KeyText(key) + ", line:" + std::to_string(line));
                continue;
            }
            m_ItemTable.emplace(std::move(key), std::move(item));
        }
        return true;
    }

    // The record, or null when the key is absent.
    const TItem* GetConfig(const TKey& key) const {
        auto it = m_ItemTable.find(key);
        return it == m_ItemTable.end() ? nullptr : &it->second;
    }
    bool Has(const TKey& key) const { return m_ItemTable.contains(key); }
    const TItem* Item(const TKey& key) const { return GetConfig(key); }
    const TItem* operator[](const TKey& key) const { return GetConfig(key); }

protected:
    CCfg1KeyMgrTemplate() = default;

    Table m_ItemTable;
};

}  // namespace Jova
