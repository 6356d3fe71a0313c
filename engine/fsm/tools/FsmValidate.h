#pragma once
// The FSM graph check behind `lockwyn check`: every finding names its file and JSON location.
// It finds what stops a graph from loading (bad JSON, unknown action class or parameter, a
// parameter value of the wrong kind, an unknown or wrongly typed variable, an unknown state),
// and what loads but can't work: events that parameters name but no transition or declaration
// of the graph knows, states that no path from the start state reaches, and (in a scene)
// object paths that name nothing.
#include <memory>
#include <string>
#include <vector>

#include "engine/fsm/Graph.h"
#include "engine/reflect/JsonReadContext.h"

namespace engine {
class GameObject;
class Scene;
class Transform;
struct ContentReport;
}  // namespace engine

namespace engine::fsm {
class FsmComponent;
}

namespace engine::fsm::tools {

// The graph an FSM component names (inline or asset), parsed without building the FSM;
// null with the errors when it can't be read.
std::shared_ptr<const GraphDef> GraphOf(const FsmComponent& fsm, std::vector<ContentError>& errors);

// A parsed graph; with `owner`, object paths are checked from it.
std::vector<ContentError> ValidateGraph(const GraphDef& graph, const GameObject* owner = nullptr);
// Graph JSON text (a graph asset's content).
std::vector<ContentError> ValidateGraphText(const std::string& text, const std::string& file);
// A graph asset by resource path, read through the FSM runtime's text source.
std::vector<ContentError> ValidateGraphAsset(const std::string& resourcePath);
// One FSM component as placed in a scene: its graph (inline or asset), its variable values
// and start state, object paths from its object (scene paths from `sceneRoot`'s children when
// given). Nothing is started.
std::vector<ContentError> ValidateFsmComponent(const FsmComponent& fsm, const Transform* sceneRoot = nullptr);
// Every FSM component under the scene's roots, inactive objects included.
std::vector<ContentError> ValidateScene(const Scene& scene);
// Every FSM component below `holder`, whose children stand for a scene's roots.
std::vector<ContentError> ValidateTree(const Transform& holder);

// Whether a JSON document looks like an FSM graph (an object with "states", and no "clips" or
// "layers", which make it an animator controller).
bool IsGraphJson(const Json& j);
// Resource paths of every graph asset under a Resources folder, sorted.
std::vector<std::string> FindGraphAssets(const std::string& resourcesDir);

// Every graph asset, and every FSM of every scene, of an assets folder (the resources are
// read from it); each finding is reported once (ReportContentError, which the content check
// gathers).
void CheckFsmContent(const std::string& assetsDir, ContentReport& report);
// Adds CheckFsmContent to the content check under the name "fsm".
void RegisterFsmContentCheck();

}  // namespace engine::fsm::tools
