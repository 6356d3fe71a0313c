#pragma once
// What the solver sees of a settled level: the key by which two plays count as the same state,
// whether the level is won or lost, the bag, and the moves a player could make now.
#include <string>
#include <utility>
#include <vector>

#include "game/solver/SolverHints.h"

namespace lockwyn::solver {

struct Move {
    enum class Kind { Tap, Stage, Drag, Code };
    Kind kind = Kind::Tap;
    std::string label;                            // for reports: "tap Room1/Vase"
    std::vector<std::vector<std::string>> steps;  // script lines; the level settles after each step
    int itemId = 0;                               // drags: the dragged item
};

struct BagEntry {
    int id = 0;
    int count = 0;
    std::string icon;
    bool operator==(const BagEntry&) const = default;
};

struct Observation {
    std::string key;  // save text, FSM states and variables, bag, stage, what is shown
    bool won = false;
    bool lost = false;
    int stage = 0;
    std::vector<BagEntry> bag;  // by item ID
    std::string confirm;                   // the script line that confirms an open panel
    std::vector<Move> moves;
    // The hinted keypads shown now, and the keys the hints name that they lack.
    std::vector<std::string> keypadsShown, keysMissing;
};

// Looks at the running game. `moves` false skips listing the moves.
Observation Observe(const SolverHints& hints, bool moves);

// The panels whose confirmation the solver makes at once (the guide, the item panel, the pick
// panel): an open one blocks the room, and the player has nothing else to do there.
std::string ConfirmLine();

}  // namespace lockwyn::solver
