#pragma once
// The bag's part of `lockwyn check`: item IDs that the bag would have to drop at run time.
// Every item ID that a level's FSM hands out, takes away or offers as its final piece (a
// constant, or a variable's value on the FSM component) must be in the item table. (Recipes
// and their items are checked with the tables, game/data/GameTablesCheck.)
#include <string>

namespace engine {
struct ContentReport;
}

namespace lockwyn {

void CheckBagContent(const std::string& assetsDir, engine::ContentReport& report);
// Adds CheckBagContent to the content check under the name "bag items".
void RegisterBagContentCheck();

}  // namespace lockwyn
