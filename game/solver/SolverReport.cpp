/*
 * Turns a finished SolveResult into one string, either text for reading or JSON for tools. Both
 * forms go through the result in the same order: the win, the dead ends, the unused items, then
 * the warnings. The text drops the dead-end section when the search was cut short, while the JSON
 * writes the list regardless and leaves it to the reader to look at the complete flag.
 */
#include "game/solver/SolverReport.h"

#include <cstdio>

#include "engine/reflect/Json.h"

namespace lockwyn::solver {
namespace {

// A count shows only above one: one of item 3 and two of item 7 give "the bag holding 3 7 x2".
std::string BagText(const std::vector<std::pair<int, int>>& bag) {
    if (bag.empty()) return "an empty bag";
    std::string out = "the bag holding";
    for (const auto& [id, count] : bag) out += " " + std::to_string(id) + (count > 1 ? " x" + std::to_string(count) : "");
    return out;
}

std::string Seconds(double s) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f s", s);
    return buf;
}

}  // namespace

std::string ReportText(const std::string& level, const SolveResult& r) {
    std::string out = level + ": ";
    if (r.won) out += "won in " + std::to_string(r.win.moves.size()) + (r.win.moves.size() == 1 ? " move" : " moves");
    else out += "no win found";
    out += " (" + std::to_string(r.states) + (r.states == 1 ? " state, " : " states, ") + std::to_string(r.tries) +
           (r.tries == 1 ? " try, " : " tries, ") + Seconds(r.seconds) + ")\n";
    if (!r.complete)
        out += "not every state was explored (--max-states): dead ends are not looked for\n";
    // A state counts as dead only when every state reachable from it is known, so an incomplete
    // search prints no verdict here, not even "none".
    if (r.complete) {
        if (r.deadEnds.empty()) {
            out += "dead ends: none\n";
        } else {
            out += "dead ends: " + std::to_string(r.deadEndStates) + (r.deadEndStates == 1 ? " state" : " states") +
                   " from which the level can't be won, reached by " +
                   std::to_string(r.deadEnds.size()) + " road" + (r.deadEnds.size() == 1 ? "" : "s") + ":\n";
            for (std::size_t i = 0; i < r.deadEnds.size(); ++i) {
                const DeadEnd& d = r.deadEnds[i];
                out += "  dead end " + std::to_string(i + 1) + ", with " + BagText(d.bag);
                // The states past this one are only counted, not listed: a below of 2 adds "(2
                // more dead-end states past it)".
                if (d.below > 0)
                    out += " (" + std::to_string(d.below) + " more dead-end state" + (d.below == 1 ? "" : "s") + " past it)";
                out += ":\n";
                // With no moves on the road, the starting state itself is already lost.
                if (d.path.moves.empty()) out += "    (the level's start)\n";
                for (const std::string& m : d.path.moves) out += "    " + m + "\n";
            }
        }
    }
    if (r.unusedItems.empty()) {
        out += "unused items: none\n";
    } else {
        out += "unused items (picked up, never used):";
        for (const UnusedItem& u : r.unusedItems) out += " " + std::to_string(u.id) + " (" + u.icon + ")";
        out += "\n";
    }
    for (const std::string& w : r.warnings) out += "warning: " + w + "\n";
    return out;
}

std::string ReportJson(const std::string& level, const SolveResult& r) {
    engine::Json j = engine::Json::object();
    j["level"] = level;
    j["won"] = r.won;
    j["complete"] = r.complete;
    j["states"] = r.states;
    j["tries"] = r.tries;
    j["seconds"] = r.seconds;
    // The keys moves and script exist only for a won level, so a reader must test won before
    // asking for them.
    if (r.won) {
        j["moves"] = r.win.moves;
        j["script"] = WalkthroughScript(level, r);
    }
    // Starts as an array so that a level without dead ends gives [] and not null.
    engine::Json dead = engine::Json::array();
    for (const DeadEnd& d : r.deadEnds) {
        engine::Json e = engine::Json::object();
        e["moves"] = d.path.moves;
        e["lines"] = d.path.lines;
        engine::Json bag = engine::Json::array();
        for (const auto& [id, count] : d.bag) bag.push_back({{"id", id}, {"count", count}});
        e["bag"] = bag;
        e["deadEndStatesPast"] = d.below;
        dead.push_back(e);
    }
    j["deadEnds"] = dead;
    j["deadEndStates"] = r.deadEndStates;
    engine::Json unused = engine::Json::array();
    for (const UnusedItem& u : r.unusedItems) unused.push_back({{"id", u.id}, {"icon", u.icon}});
    j["unusedItems"] = unused;
    j["warnings"] = r.warnings;
    return j.dump(2) + "\n";
}

}  // namespace lockwyn::solver
