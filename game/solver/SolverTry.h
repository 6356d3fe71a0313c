#pragma once
// One try of the solver: a fresh game plays a path to a state and then one move, and says
// what it sees. Every try runs in a process of its own, forked from the solver before any
// game was started in it, so each begins exactly as the executable does (nothing of an
// earlier try is left over in the managers); two run side by side.
#include <string>
#include <vector>

#include "game/solver/SolverHints.h"
#include "game/solver/SolverObserver.h"
#include "game/solver/SolverSession.h"

namespace lockwyn::solver {

struct TryRequest {
    enum class Kind { Probe, Root, Move };
    Kind kind = Kind::Move;
    std::vector<std::string> path;  // the script lines of the state the move starts from
    Move move;
};

struct TryOutcome {
    bool ok = false;
    bool contentError = false;  // the level itself can't be played (probe)
    std::string error;
    std::string scene;               // probe: the level's scene
    std::vector<std::string> lines;  // the path with the move and its waits
    Observation seen;
    std::vector<std::string> log;  // warnings and errors the game logged (first try only)
};

struct TrySetup {
    SolverSession::Options session;
    std::string level;
    SolverHints hints;
};

// Plays each request in a child process, at most `jobs` at once; the outcomes come in the
// order of the requests.
std::vector<TryOutcome> PlayTries(const TrySetup& setup, const std::vector<TryRequest>& requests, int jobs);

}  // namespace lockwyn::solver
