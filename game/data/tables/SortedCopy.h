#pragma once
// The sorted lists some tables keep beside their keyed records.
#include <algorithm>
#include <vector>

namespace lockwyn {

// The table's records, in key order, as a list sorted by `by` ascending. Records with equal
// sort values keep no particular order.
template <class TTable, class TProj>
auto SortedCopy(const TTable& table, TProj by) {
    std::vector<typename TTable::mapped_type> list;
    list.reserve(table.size());
    for (const auto& entry : table) list.push_back(entry.second);
    std::sort(list.begin(), list.end(), [&by](const auto& x, const auto& y) { return by(x) < by(y); });
    return list;
}

}  // namespace lockwyn
