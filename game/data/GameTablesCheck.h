#pragma once
#include <string>

#include "engine/content/ContentCheck.h"

namespace lockwyn {

// The tables' part of `lockwyn check`: every row of every game table read as its record (a
// missing, unknown or mistyped field is reported with the file, the row and the field), keys
// unique, and the references between tables resolved (next levels, tips and answers of each
// level, recipes and their items, level pictures).
void CheckGameTables(const std::string& assetsDir, engine::ContentReport& report);

// Registers CheckGameTables with the content check.
void RegisterGameTableChecks();

}  // namespace lockwyn
