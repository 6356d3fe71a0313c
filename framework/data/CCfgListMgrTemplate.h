/*
 * Keeps configuration records in a vector, addressed by their row index instead of a key. Init
 * takes over the vector that CfgTable::BeginInit returns, and Reload swaps in a new one only when
 * the text loads. References to records end with the next successful Reload.
 */
#pragma once
// A plain list of records in row order.
#include <concepts>
#include <vector>

#include "framework/core/JVSingleton.h"
#include "framework/data/CfgTableText.h"
#include "framework/data/IConfigManager.h"
#include "framework/data/ITabItem.h"

namespace Jova {

template <class TManager, class TItem>
    requires std::derived_from<TItem, ITabItem> && engine::Described<TItem>
class CCfgListMgrTemplate : public JVSingleton<TManager>, public IConfigManager {
public:
    using Table = std::vector<TItem>;

    const Table& ItemTable() const { return m_ItemTable; }

    bool Reload(std::optional<std::string_view> text) override {
        return CfgTable::ReloadKeeping(m_ItemTable, [&] { return Init(text); });
    }

    bool Init(std::optional<std::string_view> text) override {
        auto records = CfgTable::BeginInit<TManager, TItem>(text, m_ItemTable);
        if (!records) return false;
        // Nothing is stored before this point, so a failed Init leaves the list empty. An empty
        // JSON array succeeds and also leaves it empty, so Init may then run again.
        m_ItemTable = std::move(*records);
        return true;
    }

    // The record at a 0-based row; throws std::out_of_range outside the list.
    const TItem& Item(std::size_t index) const { return m_ItemTable.at(index); }
    const TItem& operator[](std::size_t index) const { return m_ItemTable.at(index); }

protected:
    CCfgListMgrTemplate() = default;

    Table m_ItemTable;
};

}  // namespace Jova
