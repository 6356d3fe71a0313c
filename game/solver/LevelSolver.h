#pragma once
// Plays a level headless by trying everything a player can do, breadth first from the level's
// start: tap every object that listens to taps, drag every bag item onto every armed target
// (and over its triggers), change the stage, type the codes the level's hints name, confirm
// the item, pick and guide panels. States are told apart by the save, the FSMs (state and
// variables), the bag, the stage and what the scene shows. Each try replays its way from a
// fresh start, so any state can be reached again by the script of its path.
//
// Found: the shortest win as a walkthrough script, every state from which the level can no
// longer be won (a dead end; a lose panel is an end, not one, as the level can be replayed),
// and the items picked up that no move ever uses.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/reflect/JsonReadContext.h"

namespace lockwyn::solver {

struct SolveOptions {
    std::string level;      // level ID in Configs/LevelCfg
    std::string assetsDir;  // the game's assets folder
    std::string dataDir;    // scratch folder for the solver's saves (emptied and reused)
    int maxStates = 5000;
    // Called now and then while the search runs (states found, states left, tries made).
    std::function<void(int states, int waiting, int tries)> progress;
    // Called after each try: the state it started from, the move, the state it led to (-1:
    // the move failed; the same state: it changed nothing).
    std::function<void(int from, const std::string& move, int to)> trace;
};

struct SolvePath {
    std::vector<std::string> moves;  // what each move does, for people
    std::vector<std::string> lines;  // the script that plays it from the first frame
};

struct DeadEnd {
    SolvePath path;
    std::vector<std::pair<int, int>> bag;  // item ID and count in that state
    int below = 0;                         // further dead-end states reached from it
};

struct UnusedItem {
    int id = 0;
    std::string icon;
};

struct SolveResult {
    // A usage or content problem: nothing was searched.
    std::vector<engine::ContentError> errors;
    bool won = false;
    SolvePath win;
    std::vector<DeadEnd> deadEnds;  // the first dead-end state on each road into one
    int deadEndStates = 0;
    std::vector<UnusedItem> unusedItems;
    int states = 0;
    int tries = 0;
    bool complete = false;  // every reachable state was explored
    std::vector<std::string> warnings;
    double seconds = 0;

    bool ok() const { return errors.empty() && won && complete && deadEnds.empty(); }
};

SolveResult SolveLevel(const SolveOptions& options);

// The winning path as a walkthrough script, with a heading and the check of the win panel.
std::string WalkthroughScript(const std::string& level, const SolveResult& result);

}  // namespace lockwyn::solver
