#pragma once
// Graphviz DOT of FSMs, for `lockwyn fsm-graph SCENE`: one cluster per FSM, named by its
// object and FSM name; states list their actions; edges are transitions labelled by event;
// global transitions leave an "any state" node; the start state has an entry arrow.
#include <string>
#include <vector>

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
// to load shows as a red note with its first error. Objects are named by their path below
// `holder` when given, else from their scene root.
std::string FsmsToDot(const std::vector<FsmComponent*>& fsms, const std::string& title,
                      const Transform* holder = nullptr);
// Every FSM below `holder` (inactive objects included).
std::string TreeToDot(const Transform& holder, const std::string& title);
// Builds the named scene switched off, under a hidden holder, and answers the DOT of its
// FSMs; false with the reason when there is no such scene. The objects are freed after.
bool SceneToDot(const std::string& sceneName, std::string& dot, std::string& error);

}  // namespace engine::fsm::tools
