/*
 * Searches a level's states breadth first by replaying scripts, then judges the graph it found.
 * Prepare plays a probe and a root try, which give the scene, its hints and state 0. Run feeds
 * moves to a pool of tries, and Take turns an outcome into a new state, an edge to a known one, or
 * nothing. States are named by their index in m_Nodes, and m_Index maps a state's key to that
 * index. Once the loop ends, Conclude follows the recorded edges to find the win, the dead ends
 * and the unused items.
 */
#include "game/solver/LevelSolver.h"

#include <algorithm>
#include <chrono>
#include <deque>
#include <map>
#include <set>
#include <unordered_map>

#include "game/solver/SolverHints.h"
#include "game/solver/SolverObserver.h"
#include "game/solver/SolverSession.h"
#include "game/solver/SolverTry.h"

namespace lockwyn::solver {
namespace {

// A state found by the search. moves and lines hold the whole way from the start, not just the
// last step, so a path can be replayed or reported without walking up the parents.
struct Node {
    int parent = -1;
    std::vector<std::string> moves;
    std::vector<std::string> lines;
    Observation seen;
    std::vector<int> next;  // states one move away (this one not counted)
};

class Search {
public:
    Search(const SolveOptions& options, SolveResult& result) : m_Options(options), m_Result(result) {
        m_Setup.session.assetsDir = options.assetsDir;
        m_Setup.session.dataDir = options.dataDir;
        m_Setup.level = options.level;
    }

    void Run() {
        if (!Prepare()) return;
        m_Result.complete = true;
        // Breadth first. Tries run side by side but are taken in the order they were asked
        // for, and only ever from the front of the queue, so the states come out numbered the
        // same however the tries end.
        std::deque<int> queue{0};
        std::deque<std::pair<int, Move>> pending, asked;
        TryPool pool(m_Setup, kJobs);
        for (;;) {
            while (asked.size() < std::size_t(kJobs) * 2) {
                if (pending.empty() && !Refill(queue, pending)) break;
                TryRequest r;
                r.kind = TryRequest::Kind::Move;
                r.path = m_Nodes[pending.front().first].lines;
                r.move = pending.front().second;
                pool.Submit(std::move(r));
                asked.push_back(std::move(pending.front()));
                pending.pop_front();
            }
            if (asked.empty()) break;
            // asked keeps the order of Submit, so its front is the move this outcome belongs to.
            // Popping one without the other would credit outcomes to the wrong moves.
            TryOutcome out = pool.Next();
            auto [from, move] = std::move(asked.front());
            asked.pop_front();
            ++m_Result.tries;
            // Tested before Take, so the outcome in hand counts as a try but adds no state. With
            // maxStates 5000 the loop ends on the first outcome taken once 5000 states are known,
            // even if it leads nowhere new.
            if (int(m_Nodes.size()) >= m_Options.maxStates) {
                m_Result.complete = false;
                break;
            }
            int added = Take(from, move, std::move(out));
            if (m_Options.trace) m_Options.trace(from, move.label, m_LastTo);
            if (added >= 0) queue.push_back(added);
            Progress(int(queue.size() + pending.size() + asked.size()));
        }
        Conclude();
    }

private:
    static constexpr int kJobs = 2;

    // The moves of the next state to expand; false when no state is left.
    bool Refill(std::deque<int>& queue, std::deque<std::pair<int, Move>>& pending) {
        while (pending.empty() && !queue.empty()) {
            // The reference stays good because nothing is added to m_Nodes in this loop; Add may
            // move the whole vector.
            Node& node = m_Nodes[queue.front()];
            int at = queue.front();
            queue.pop_front();
            if (node.seen.won || node.seen.lost || !node.seen.confirm.empty()) continue;
            for (Move& m : node.seen.moves) pending.emplace_back(at, std::move(m));
            node.seen.moves.clear();
        }
        return !pending.empty();
    }

    // Plays the two tries that come before the pool starts. The probe names the scene, the hints
    // are read for that scene, and only then is the root played, since the hints decide which
    // moves a state offers. False leaves an error and no states.
    bool Prepare() {
        TryRequest probe;
        probe.kind = TryRequest::Kind::Probe;
        TryOutcome p = PlayTry(m_Setup, probe);
        ++m_Result.tries;
        if (!p.ok) {
            const std::string table = m_Options.assetsDir + "/Resources/Configs/LevelCfg.json";
            m_Result.errors.push_back({p.contentError ? table : std::string(), "", p.error});
            return false;
        }
        if (!LoadSolverHints(m_Options.assetsDir, p.scene, m_Setup.hints, m_Result.errors)) return false;
        TryRequest root;
        root.kind = TryRequest::Kind::Root;
        TryOutcome r = PlayTry(m_Setup, root);
        ++m_Result.tries;
        for (const std::string& line : r.log) m_Log.insert(line);
        if (!r.ok) {
            m_Result.errors.push_back({"", "", "level \"" + m_Options.level + "\" does not start: " + r.error});
            return false;
        }
        Node node;
        node.lines = std::move(r.lines);
        node.seen = std::move(r.seen);
        Add(std::move(node));
        return true;
    }

    // Takes the outcome of `move` from state `from`; answers the new state, or -1 when the
    // move failed or led to a known state.
    int Take(int from, const Move& move, TryOutcome out) {
        for (const std::string& line : out.log) m_Log.insert(line);
        m_LastTo = -1;
        if (!out.ok) {
            // The same label can fail from many states, so only its first failure becomes a
            // warning.
            if (m_Warned.insert(move.label).second) m_Result.warnings.push_back(move.label + ": " + out.error);
            return -1;
        }
        const Node& parent = m_Nodes[from];
        // At the level's end the bag goes with the level: that uses nothing.
        const bool ended = out.seen.won || out.seen.lost;
        // An item counts as used when the move left fewer of it: a count going from 2 to 1 is
        // enough, and so is its entry vanishing.
        for (const BagEntry& had : ended ? std::vector<BagEntry>{} : parent.seen.bag) {
            auto it = std::find_if(out.seen.bag.begin(), out.seen.bag.end(), [&](const BagEntry& b) { return b.id == had.id; });
            if (it == out.seen.bag.end() || it->count < had.count) m_Used.insert(had.id);
        }
        // A move that leads back to its own state is no edge, and a drag that changed nothing must
        // not mark its item as used, so this test comes before the Drag line.
        auto known = m_Index.find(out.seen.key);
        if (known != m_Index.end() && known->second == from) {
            m_LastTo = from;
            return -1;
        }
        if (move.kind == Move::Kind::Drag) m_Used.insert(move.itemId);
        if (known != m_Index.end()) {
            m_LastTo = known->second;
            m_Nodes[from].next.push_back(known->second);
            return -1;
        }
        // Add can move m_Nodes and leave parent dangling, so the path is copied before it and the
        // edge is written through m_Nodes[from] after it.
        Node child;
        child.parent = from;
        child.moves = m_Nodes[from].moves;
        child.moves.push_back(move.label);
        child.lines = std::move(out.lines);
        child.seen = std::move(out.seen);
        int to = Add(std::move(child));
        m_LastTo = to;
        m_Nodes[from].next.push_back(to);
        return to;
    }

    // Stores a state and answers its index. The key must not be in m_Index yet: emplace would keep
    // the old entry, and the new node could not be found by its key.
    int Add(Node node) {
        m_KeypadsShown.insert(node.seen.keypadsShown.begin(), node.seen.keypadsShown.end());
        m_KeysMissing.insert(node.seen.keysMissing.begin(), node.seen.keysMissing.end());
        for (const BagEntry& b : node.seen.bag)
            if (m_Held.insert(b.id).second) m_Icons[b.id] = b.icon;
        int index = int(m_Nodes.size());
        // The key is long (the whole scene): the index keeps the one copy.
        m_Index.emplace(std::move(node.seen.key), index);
        node.seen.key.clear();
        m_Nodes.push_back(std::move(node));
        return index;
    }

    // Calls progress at most once a second, and not in the first second, as m_LastProgress starts
    // at construction. waiting adds the states still queued to the moves not yet taken.
    void Progress(int waiting) {
        if (!m_Options.progress) return;
        auto now = std::chrono::steady_clock::now();
        if (now - m_LastProgress < std::chrono::milliseconds(1000)) return;
        m_LastProgress = now;
        m_Options.progress(int(m_Nodes.size()), waiting, m_Result.tries);
    }

    SolvePath PathOf(const Node& node) const { return {node.moves, node.lines}; }

    void Conclude() {
        // A hint that names nothing offers no code: say so, or the level just looks unwinnable.
        for (const KeypadHint& k : m_Setup.hints.keypads)
            if (!m_KeypadsShown.count(k.keypad))
                m_Result.warnings.push_back(m_Setup.hints.file + ": no state shows the keypad \"" + k.keypad + "\"");
        for (const std::string& key : m_KeysMissing)
            m_Result.warnings.push_back(m_Setup.hints.file + ": the keypad has no key \"" + key + "\"");
        for (const std::string& line : m_Log) m_Result.warnings.push_back("the game logged: " + line);
        m_Result.states = int(m_Nodes.size());
        if (m_Nodes.empty()) return;
        // The first win found breadth first is a shortest one.
        for (const Node& n : m_Nodes)
            if (n.seen.won) {
                m_Result.won = true;
                m_Result.win = PathOf(n);
                break;
            }
        // Which states can still reach a win: backwards from the wins over the moves found.
        std::vector<std::vector<int>> back(m_Nodes.size());
        // next is turned around so the walk can start from the wins. With edges 0 to 1, 1 to 2 and
        // 0 to 3, and state 2 won, it marks 2, then 1, then 0; state 3 stays unmarked and is a
        // dead end unless it is a loss.
        for (int i = 0; i < int(m_Nodes.size()); ++i)
            for (int j : m_Nodes[i].next) back[j].push_back(i);
        std::vector<char> winnable(m_Nodes.size(), 0);
        std::deque<int> todo;
        for (int i = 0; i < int(m_Nodes.size()); ++i)
            if (m_Nodes[i].seen.won) {
                winnable[i] = 1;
                todo.push_back(i);
            }
        while (!todo.empty()) {
            int j = todo.front();
            todo.pop_front();
            for (int i : back[j])
                if (!winnable[i]) {
                    winnable[i] = 1;
                    todo.push_back(i);
                }
        }
        // A search cut short knows too little to call a state a dead end.
        if (m_Result.complete) {
            auto dead = [&](int i) { return !winnable[i] && !m_Nodes[i].seen.lost; };
            // Each dead end found first (breadth first) is reported with the dead ends it
            // leads on to; those are not reported again.
            std::vector<char> covered(m_Nodes.size(), 0);
            // If 3 leads to 4 and 4 to 5, all dead, the result gets one entry, for 3, with below
            // 2, while deadEndStates counts 3. A dead end covered by an earlier entry is not
            // counted again in a later one's below.
            for (int i = 0; i < int(m_Nodes.size()); ++i) {
                if (!dead(i)) continue;
                ++m_Result.deadEndStates;
                if (covered[i]) continue;
                DeadEnd d{PathOf(m_Nodes[i]), {}, 0};
                for (const BagEntry& b : m_Nodes[i].seen.bag) d.bag.emplace_back(b.id, b.count);
                covered[i] = 1;
                std::deque<int> past{i};
                while (!past.empty()) {
                    int j = past.front();
                    past.pop_front();
                    for (int k : m_Nodes[j].next)
                        if (dead(k) && !covered[k]) {
                            covered[k] = 1;
                            ++d.below;
                            past.push_back(k);
                        }
                }
                m_Result.deadEnds.push_back(std::move(d));
            }
        }
        // Items that were in some state's bag but that no move used up or dragged to an effect.
        // m_Held is ordered, so they come out by rising ID.
        for (int id : m_Held) {
            if (m_Used.count(id)) continue;
            m_Result.unusedItems.push_back({id, m_Icons[id]});
        }
    }

    const SolveOptions& m_Options;
    SolveResult& m_Result;
    TrySetup m_Setup;
    std::set<std::string> m_Log;
    std::vector<Node> m_Nodes;
    std::unordered_map<std::string, int> m_Index;
    std::set<int> m_Held, m_Used;
    std::set<std::string> m_KeypadsShown, m_KeysMissing;
    std::map<int, std::string> m_Icons;
    std::set<std::string> m_Warned;
    // Where the last Take led, for trace: -1 for a failed move, the starting state for one that
    // changed nothing, else the state reached. Take's own answer can't tell these apart, as it is
    // -1 for known states too.
    int m_LastTo = -1;
    std::chrono::steady_clock::time_point m_LastProgress = std::chrono::steady_clock::now();
};

}  // namespace

SolveResult SolveLevel(const SolveOptions& options) {
    SolveResult result;
    auto start = std::chrono::steady_clock::now();
    {
        // The inner block ends the search before the clock is read, so seconds includes tearing it
        // down.
        Search search(options, result);
        search.Run();
    }
    result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return result;
}

// result must hold a win. Nothing here tests result.won, and without one the script would be the
// heading and the final check alone.
std::string WalkthroughScript(const std::string& level, const SolveResult& result) {
    const std::size_t moves = result.win.moves.size();
    std::string out = "# Level " + level + ", won in " + std::to_string(moves) + (moves == 1 ? " move" : " moves") +
                      ": the shortest walkthrough `lockwyn solve " + level + "` found, from the\n" +
                      "# title's first frame on a fresh save to the win panel.\n";
    for (const std::string& line : result.win.lines) out += line + "\n";
    out += "expect-active JVUICanvas/GameWinPanel true\n";
    return out;
}

}  // namespace lockwyn::solver
