#pragma once
// Graphviz DOT of FSMs, for `lockwyn fsm-graph SCENE`: one cluster per FSM, named by its
// object and FSM name; states list their actions; edges are transitions labelled by event;
// global transitions leave an "any state" node; the start state has an entry arrow.
#include <string>
#include <vector>

#include "engine/reflect/JsonReadContext.h"

namespace engine {
class Transform;
}

namespace engine::fsm {
class FsmComponent;
struct GraphDef;
}  // namespace engine::fsm

namespace engine::fsm::tools {

// One graph, as it is written (no object needed).
std::string GraphToDot(const GraphDef& graph, const std::string& title);
// FSM components (their graphs are read; nothing is built or started). A graph that fails
// to load shows as a red note with its first error. What the check would find in a graph that
// loads (unknown actions, parameters, variables, events, ...) is drawn too: its state in red
// with a "!" line per finding, and each finding is added to `warnings` when given. Objects are
// named by their path below `holder` when given, else from their scene root.
std::string FsmsToDot(const std::vector<FsmComponent*>& fsms, const std::string& title,
                      const Transform* holder = nullptr, std::vector<ContentError>* warnings = nullptr);
// Every FSM below `holder` (inactive objects included).
std::string TreeToDot(const Transform& holder, const std::string& title, std::vector<ContentError>* warnings = nullptr);
// Builds the named scene switched off, under a hidden holder, and answers the DOT of its
// FSMs; false with the reason when there is no such scene. The objects are freed after.
bool SceneToDot(const std::string& sceneName, std::string& dot, std::string& error,
                std::vector<ContentError>* warnings = nullptr);

}  // namespace engine::fsm::tools
