#pragma once
// An FSM graph as written in data: states with their actions and transitions, global
// transitions, events and variables. Parsed once and shared by every FSM that uses it; each
// FSM builds its own action instances from it. docs/fsm.md describes the format.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/fsm/VariableJson.h"
#include "engine/reflect/Json.h"
#include "engine/reflect/JsonReadContext.h"

namespace engine::fsm {

inline constexpr const char* kFinishedEvent = "FINISHED";

struct TransitionDef {
    std::string event;
    std::string target;
    int targetIndex = -1;
    std::string location;
};

struct ActionDef {
    std::string className;
    Json params;  // the action's object, "action" included
    std::string location;
};

struct StateDef {
    std::string name;
    std::vector<ActionDef> actions;
    std::vector<TransitionDef> transitions;
    std::string location;
};

struct GraphDef {
    std::string file;      // file named in messages
    std::string basePath;  // JSON path of the graph inside its file ("" for a graph asset)
    std::string resourcePath;  // for graph assets
    std::string name;
    int startIndex = 0;
    bool restartOnEnable = true;
    std::vector<VariableDef> variables;
    std::vector<std::string> events;  // declared, besides those of transitions
    // States entered from outside the graph (code, other FSMs), so no transition leads there.
    std::vector<std::string> entryStates;
    std::vector<TransitionDef> globalTransitions;
    std::vector<StateDef> states;

    int FindState(std::string_view name) const;
    // Declared, named by a transition, or FINISHED.
    bool KnowsEvent(std::string_view event) const;
};

// Parses a graph; each problem is reported through ctx. Null when the graph can't run.
std::shared_ptr<GraphDef> ParseGraph(const Json& j, JsonReadContext& ctx);

struct GraphLoadResult {
    std::shared_ptr<const GraphDef> graph;  // null on failure
    bool missing = false;                   // no such resource (rather than a damaged one)
    std::string file;
    std::vector<ContentError> errors;
};
// Loads a graph asset by resource path ("Fsm/Door"). Results, failures included, are cached:
// a broken graph is reported once however many FSMs use it.
const GraphLoadResult& LoadGraph(const std::string& resourcePath);
void ClearGraphCache();

// Reads graph JSON text as a graph asset does (checks and tools).
GraphLoadResult ParseGraphText(const std::string& text, const std::string& file, bool quiet,
                               const std::string& resourcePath = {});

}  // namespace engine::fsm
