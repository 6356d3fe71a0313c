#pragma once
// The game's configuration tables, in loading order, with their resource paths. The launch loads
// them from here and `lockwyn check` checks the same list.
#include <string>
#include <vector>

#include "framework/data/IConfigManager.h"

namespace lockwyn {

struct GameTable {
    const char* path;                    // resource path of the table text
    Jova::IConfigManager& (*manager)();  // the table's manager (its SP)
};

const std::vector<GameTable>& GameTables();

// Loads every table from its resource, in order. A table that fails to load is reported with
// its resource path (the table's own message comes before it).
void LoadGameTables();


}  // namespace lockwyn
