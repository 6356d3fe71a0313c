/*
 * Turns FSM graph JSON into a GraphDef and keeps load results by resource path. LoadGraph fetches
 * the text on a cache miss, ParseGraphText makes Json of it, and ParseGraph fills the definition
 * through the Read helpers. Reading comes first and linking second: transitions hold state names
 * until the states are in, then LinkTransitions turns the names into indices. Most problems don't
 * stop the pass, so one load can report several; a false result travels up instead and makes
 * ParseGraph answer null.
 */
#include "engine/fsm/Graph.h"

#include <map>

#include "engine/content/ContentErrors.h"
#include "engine/fsm/GraphSource.h"
#include "engine/reflect/JsonCodec.h"

namespace engine::fsm {
namespace {

// Appends one TransitionDef per usable entry. A bad entry is reported and left out while the rest
// are still read, so `out` may be partly filled when the answer is false.
bool ReadTransitions(const Json& j, std::vector<TransitionDef>& out, JsonReadContext& ctx) {
    if (!j.is_object()) {
        ctx.Error(std::string("expected an object of event: state, found ") + JsonKindName(j));
        return false;
    }
    bool ok = true;
    for (auto it = j.begin(); it != j.end(); ++it) {
        JsonReadContext::Scope at(ctx, it.key());
        if (it.key().empty()) {
            ctx.Error("a transition needs an event name");
            ok = false;
            continue;
        }
        if (!it.value().is_string()) {
            ctx.Error(std::string("expected the name of a state, found ") + JsonKindName(it.value()));
            ok = false;
            continue;
        }
        // The index stays -1 until LinkTransitions runs, because the states may not have been read
        // yet. The path is stored now so that a bad target can still be reported at this entry
        // later.
        out.push_back({it.key(), it.value().get<std::string>(), -1, ctx.Path()});
    }
    return ok;
}

bool ReadActions(const Json& j, std::vector<ActionDef>& out, JsonReadContext& ctx) {
    if (!j.is_array()) {
        ctx.Error(std::string("expected an array of actions, found ") + JsonKindName(j));
        return false;
    }
    bool ok = true;
    for (std::size_t i = 0; i < j.size(); ++i) {
        JsonReadContext::Scope at(ctx, i);
        const Json& a = j[i];
        // The tests run left to right, so the "action" member is looked at only once it is known
        // to exist.
        if (!a.is_object() || !a.contains("action") || !a["action"].is_string()) {
            ctx.Error("an action is an object naming its class: {\"action\": \"Wait\", ...}");
            ok = false;
            continue;
        }
        // The whole object is kept undecoded. Neither the class name nor the other parameters are
        // checked here.
        out.push_back({a["action"].get<std::string>(), a, ctx.Path()});
    }
    return ok;
}

bool ReadState(const Json& j, StateDef& out, JsonReadContext& ctx) {
    // Set before any check, so a state that turns out bad still carries its place in the file.
    out.location = ctx.Path();
    if (!j.is_object()) {
        ctx.Error(std::string("expected a state object, found ") + JsonKindName(j));
        return false;
    }
    bool ok = true;
    for (auto it = j.begin(); it != j.end(); ++it) {
        JsonReadContext::Scope at(ctx, it.key());
        const std::string& k = it.key();
        // The reader stands left of `&& ok` here and below, so it runs even after an earlier
        // member failed. The other way round, the first failure would hide later errors.
        if (k == "name") ok = ReadJson(it.value(), out.name, ctx) && ok;
        else if (k == "actions") ok = ReadActions(it.value(), out.actions, ctx) && ok;
        else if (k == "transitions") ok = ReadTransitions(it.value(), out.transitions, ctx) && ok;
        else {
            ctx.Error("unknown member \"" + k + "\" of a state (expected name, actions, transitions)");
            ok = false;
        }
    }
    // Catches a missing name as well as one written as "".
    if (out.name.empty()) {
        ctx.Error("a state needs a name");
        ok = false;
    }
    return ok;
}

// Needs the full state list in `g`. Errors go to the location saved by ReadTransitions, as the
// context has left that entry by now. An unknown target keeps index -1 and makes the answer false.
bool LinkTransitions(GraphDef& g, std::vector<TransitionDef>& list, JsonReadContext& ctx) {
    bool ok = true;
    for (auto& t : list) {
        t.targetIndex = g.FindState(t.target);
        if (t.targetIndex < 0) {
            ctx.ErrorAt(t.location, "unknown state \"" + t.target + "\"");
            ok = false;
        }
    }
    return ok;
}

std::map<std::string, GraphLoadResult>& GraphCacheMap() {
    static auto& cache = *new std::map<std::string, GraphLoadResult>();  // never freed (static teardown)
    return cache;
}

}  // namespace

// Linear search for an exact match, with -1 for none. ParseGraph refuses a second state of the
// same name, so the first hit is the one meant.
int GraphDef::FindState(std::string_view n) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == n) return static_cast<int>(i);
    return -1;
}

// Scans the lists on each call. The string_view makes the comparison with kFinishedEvent one of
// characters, not of pointers.
bool GraphDef::KnowsEvent(std::string_view event) const {
    if (event == kFinishedEvent) return true;
    for (auto& e : events)
        if (e == event) return true;
    for (auto& t : globalTransitions)
        if (t.event == event) return true;
    for (auto& s : states)
        for (auto& t : s.transitions)
            if (t.event == event) return true;
    return false;
}

// Any reported failure ends in null, but most are collected first. Two cases return early: a value
// that is no object, and a graph without states, where linking would call every target unknown.
std::shared_ptr<GraphDef> ParseGraph(const Json& j, JsonReadContext& ctx) {
    auto g = std::make_shared<GraphDef>();
    g->file = ctx.file();
    g->basePath = ctx.Path();
    if (!j.is_object()) {
        ctx.Error(std::string("expected an FSM graph object, found ") + JsonKindName(j));
        return nullptr;
    }
    bool ok = true;
    // The start state is kept as text, and its path with it, because "startState" may be met
    // before "states". Both are used after the loop.
    std::string startState;
    std::string startLocation;
    std::string entryLocation;
    bool sawStates = false;
    for (auto it = j.begin(); it != j.end(); ++it) {
        JsonReadContext::Scope at(ctx, it.key());
        const std::string& k = it.key();
        const Json& v = it.value();
        if (k == "name") ok = ReadJson(v, g->name, ctx) && ok;
        else if (k == "startState") {
            startLocation = ctx.Path();
            ok = ReadJson(v, startState, ctx) && ok;
        } else if (k == "restartOnEnable") ok = ReadJson(v, g->restartOnEnable, ctx) && ok;
        else if (k == "variables") ok = ParseVariableDefs(v, g->variables, ctx) && ok;
        else if (k == "events") ok = ReadJson(v, g->events, ctx) && ok;
        else if (k == "entryStates") {
            entryLocation = ctx.Path();
            ok = ReadJson(v, g->entryStates, ctx) && ok;
        }
        else if (k == "globalTransitions") ok = ReadTransitions(v, g->globalTransitions, ctx) && ok;
        else if (k == "states") {
            sawStates = true;
            if (!v.is_array()) {
                ctx.Error(std::string("expected an array of states, found ") + JsonKindName(v));
                ok = false;
                continue;
            }
            for (std::size_t i = 0; i < v.size(); ++i) {
                JsonReadContext::Scope si(ctx, i);
                StateDef s;
                // A state that failed to read is still stored below. If "Open" has one bad action,
                // transitions to "Open" still link and the user sees one error, not a second about
                // an unknown state.
                if (!ReadState(v[i], s, ctx)) ok = false;
                // Compares with the states stored so far, so the later of two equal names is
                // reported and dropped.
                if (!s.name.empty() && g->FindState(s.name) >= 0) {
                    ctx.Error("state \"" + s.name + "\" is defined twice");
                    ok = false;
                    continue;
                }
                g->states.push_back(std::move(s));
            }
        } else {
            ctx.Error("unknown member \"" + k +
                      "\" of an FSM graph (expected name, startState, restartOnEnable, variables, events, "
                      "entryStates, globalTransitions, states)");
            ok = false;
        }
    }
    if (!sawStates || g->states.empty()) {
        ctx.Error("an FSM graph needs at least one state");
        return nullptr;
    }
    ok = LinkTransitions(*g, g->globalTransitions, ctx) && ok;
    for (auto& s : g->states) ok = LinkTransitions(*g, s.transitions, ctx) && ok;
    for (std::size_t i = 0; i < g->entryStates.size(); ++i)
        if (g->FindState(g->entryStates[i]) < 0) {
            // Rebuilds the path of the single entry: for ["A", "X"] with X unknown, the error is
            // placed at the list's path plus "/1".
            ctx.ErrorAt(entryLocation + "/" + std::to_string(i), "unknown state \"" + g->entryStates[i] + "\"");
            ok = false;
        }
    // With no start state given, or an empty one, startIndex keeps its default 0, the first state
    // in the list.
    if (!startState.empty()) {
        g->startIndex = g->FindState(startState);
        if (g->startIndex < 0) {
            ctx.ErrorAt(startLocation, "unknown start state \"" + startState + "\"");
            g->startIndex = 0;
            ok = false;
        }
    }
    if (!ok) return nullptr;
    return g;
}

GraphLoadResult ParseGraphText(const std::string& text, const std::string& file, bool quiet,
                               const std::string& resourcePath) {
    GraphLoadResult r;
    r.file = file;
    JsonReadContext ctx(file);
    ctx.SetQuiet(quiet);
    Json j = ParseJsonText(text, ctx);
    // Whether the text was valid JSON is read from the context, not from `j`.
    if (ctx.ok()) {
        if (auto g = ParseGraph(j, ctx)) {
            g->resourcePath = resourcePath;
            r.graph = std::move(g);
        }
    }
    r.errors = ctx.errors();
    // Any recorded error drops the graph, even if ParseGraph returned one. Callers can rely on a
    // graph being present only with an empty error list.
    if (!r.errors.empty()) r.graph = nullptr;
    return r;
}

// The returned reference points into the cache. Adding entries to a std::map doesn't move the
// existing ones, so it stays valid through later loads, until ClearGraphCache.
const GraphLoadResult& LoadGraph(const std::string& resourcePath) {
    auto& cache = GraphCacheMap();
    auto it = cache.find(resourcePath);
    if (it != cache.end()) return it->second;
    GraphText asset;
    std::string why;
    GraphLoadResult r;
    if (!LoadGraphText(resourcePath, asset, why)) {
        r.file = resourcePath;
        r.missing = true;
        r.errors.push_back({resourcePath, {}, "FSM graph \"" + resourcePath + "\" not found: " + why});
    } else {
        r = ParseGraphText(asset.text, asset.file, true, resourcePath);
    }
    // Reached on a cache miss only; a hit has returned above without reporting again.
    for (auto& e : r.errors) ReportContentError(e);
    return cache.emplace(resourcePath, std::move(r)).first->second;
}

// Ends the life of every reference LoadGraph has returned. A graph held through its shared_ptr
// lives on, and the next LoadGraph of its path parses afresh.
void ClearGraphCache() { GraphCacheMap().clear(); }

}  // namespace engine::fsm
