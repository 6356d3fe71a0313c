#pragma once
// One try of the solver: a fresh game plays a path to a state and then one move, and says
// what it sees. Every try runs in a process of its own, forked from the solver before any
// game was started in it, so each begins exactly as the executable does (nothing of an
// earlier try is left over in the managers); two run side by side.
#include <deque>
#include <map>
#include <string>
#include <utility>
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

// Plays tries in child processes, at most `jobs` at once, and hands the outcomes back in the
// order the tries were asked for, whichever ends first.
class TryPool {
public:
    TryPool(const TrySetup& setup, int jobs);
    ~TryPool();  // a try still running is stopped
    TryPool(const TryPool&) = delete;
    TryPool& operator=(const TryPool&) = delete;

    void Submit(TryRequest request);
    // The outcome of the oldest try not handed back yet; waits for it.
    TryOutcome Next();
    std::size_t waiting() const { return m_Submitted - m_Handed; }

private:
    struct Running;
    void Start();
    void Poll();

    const TrySetup& m_Setup;
    int m_Jobs;
    std::deque<std::pair<std::size_t, TryRequest>> m_Queued;
    std::vector<Running> m_Running;
    std::map<std::size_t, TryOutcome> m_Done;
    std::size_t m_Submitted = 0, m_Handed = 0;
};

// One try, waited for.
TryOutcome PlayTry(const TrySetup& setup, TryRequest request);

}  // namespace lockwyn::solver
