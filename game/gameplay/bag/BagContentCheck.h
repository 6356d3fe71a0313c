#pragma once
// The bag's part of `lockwyn check`: item IDs that the bag would have to drop at run time.
// Every recipe a combinable item names must exist, every recipe's result and ingredients must
// be items, with one count per ingredient; and every item ID that a level's FSM hands out,
// takes away or offers as its final piece (a constant, or a variable's value on the FSM
// component) must be in the item table.
#include <string>

namespace engine {
struct ContentReport;
}

namespace lockwyn {

void CheckBagContent(const std::string& assetsDir, engine::ContentReport& report);
// Adds CheckBagContent to the content check under the name "bag items".
void RegisterBagContentCheck();

}  // namespace lockwyn
