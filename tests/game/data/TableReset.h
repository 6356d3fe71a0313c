#pragma once
// Tests share one process, and with it each table manager's singleton: these empty a manager so
// a test can load a text of its own into it.
#include <optional>
#include <string_view>

namespace lockwyn_test {

// Reaches the template's protected table through a pointer to member (legal for any object
// of the manager's type).
template <class TManager>
void ResetTable(TManager& manager) {
    struct Access : TManager {
        static auto Table() { return &Access::m_ItemTable; }
    };
    (manager.*Access::Table()).clear();
}

// Empties the manager and loads `text`; the answer of its Init.
template <class TManager>
bool ReloadTable(TManager& manager, std::string_view text) {
    ResetTable(manager);
    return manager.Init(std::optional<std::string_view>(text));
}

}  // namespace lockwyn_test
