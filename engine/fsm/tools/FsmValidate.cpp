/*
 * Checks FSM graphs without running them and answers a list of located errors. Single graphs,
 * graph assets, components, loaded scenes and staged trees all come down to Validate, which
 * declares the variables, builds each action for its errors, then looks at event names, object
 * paths and reachable states. GraphOf finds a component's graph first; without one, its load
 * errors are the whole answer. Object paths are checked only when there is an owner to start from.
 * CheckFsmContent runs this over the scenes, then over the graph assets, and reports equal
 * findings once.
 */
#include "engine/fsm/tools/FsmValidate.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "engine/animation/AnimatorController.h"
#include "engine/content/ContentCheck.h"
#include "engine/content/ContentErrors.h"
#include "engine/fsm/ActionRegistry.h"
#include "engine/fsm/FsmComponent.h"
#include "engine/fsm/GraphSource.h"
#include "engine/fsm/ObjectPath.h"
#include "engine/fsm/ParamContext.h"
#include "engine/object/World.h"
#include "engine/resource/JsonFile.h"
#include "engine/resource/Resources.h"
#include "engine/scene/SceneLoader.h"

namespace engine::fsm::tools {
namespace {

JsonReadContext QuietContextAt(const std::string& file, const std::string& path) {
    JsonReadContext ctx(file);
    ctx.SetQuiet(true);
    // Drops the leading slash, so "/states/0" is pushed as "states/0"; an empty path or a lone "/"
    // pushes nothing and leaves the context at the file's root.
    if (path.size() > 1) ctx.Push(path.substr(1));
    return ctx;
}

// An object's path as the file writes it: below the holder a check built the scene under.
std::string ShownPath(const GameObject& go, const Transform* root) {
    std::string path = go.Path();
    if (!root) return path;
    // With the slash, "fsm check/Door" is shown as "Door", and an object whose name merely starts
    // like the holder's isn't cut.
    std::string prefix = root->gameObject().Path() + "/";
    return path.starts_with(prefix) ? path.substr(prefix.size()) : path;
}

void Append(std::vector<ContentError>& out, const JsonReadContext& ctx) {
    out.insert(out.end(), ctx.errors().begin(), ctx.errors().end());
}

// States reached from the start state and the entry states, along state and global transitions.
std::vector<bool> Reachable(const GraphDef& g) {
    std::vector<bool> seen(g.states.size(), false);
    // Worked off as a list, with `seen` ending loops. If 0 leads to 1 and a global transition to
    // 2, visiting 0 queues both, and a state 3 that nothing names stays false. Negative indexes
    // are dropped below, but others must be smaller than the number of states.
    std::vector<int> todo{g.startIndex};
    for (auto& name : g.entryStates)
        if (int i = g.FindState(name); i >= 0) todo.push_back(i);
    bool any = false;
    while (!todo.empty()) {
        int s = todo.back();
        todo.pop_back();
        if (s < 0 || seen[s]) continue;
        seen[s] = true;
        for (auto& t : g.states[s].transitions) todo.push_back(t.targetIndex);
        if (!any) {  // global transitions leave from any state, so from the first one reached
            any = true;
            for (auto& t : g.globalTransitions) todo.push_back(t.targetIndex);
        }
    }
    return seen;
}

// Object paths in a variable value, checked from the owner.
void CheckValuePath(const Json& value, const FsmVariable& v, const GameObject& owner, const Transform* root,
                    JsonReadContext& at) {
    std::string path;
    // A GameObject variable holds its path as a plain string, an Object variable as {"object":
    // path}. Other types and shapes leave the path empty, and an empty path is not looked up.
    if (v.type() == VarType::GameObject && value.is_string()) path = value.get<std::string>();
    if (v.type() == VarType::Object && value.is_object() && value.contains("object") && value["object"].is_string())
        path = value["object"].get<std::string>();
    if (!path.empty() && !ResolveObjectPath(owner, path, root))
        at.Error("no object \"" + path + "\" from " + ShownPath(owner, root));
}

void CheckVariableValues(const FsmComponent& fsm, VariableSet& vars, const Transform* root,
                         std::vector<ContentError>& out) {
    const RawJson& values = fsm.variableValues();
    if (values.empty()) return;
    JsonReadContext at = QuietContextAt(values.file, values.path);
    if (!values.value.is_object()) {
        // One error for the whole value; there are no entries to go through.
        at.Error(std::string("expected an object of variable values, found ") + JsonKindName(values.value));
    } else {
        for (auto it = values.value.begin(); it != values.value.end(); ++it) {
            // Adds the variable's name to the error path for this round of the loop only.
            JsonReadContext::Scope s(at, it.key());
            FsmVariable* v = vars.Find(it.key());
            if (!v) at.Error("the graph has no variable \"" + it.key() + "\"");
            else if (ReadVariableValue(*v, it.value(), at, nullptr)) CheckValuePath(it.value(), *v, fsm.gameObject(), root, at);
        }
    }
    Append(out, at);
}

std::vector<ContentError> Validate(const GraphDef& g, const GameObject* owner, const FsmComponent* placed,
                                   const Transform* root) {
    std::vector<ContentError> out;
    // A set of its own, filled from the graph's definitions, so the check doesn't write to the
    // variables of a live component.
    VariableSet vars;
    for (const VariableDef& def : g.variables) {
        FsmVariable* v = vars.Declare(def.name, def.type);
        // Without an owner there is no object to resolve a path from, so default values go
        // unchecked here.
        if (owner && !def.value.is_null()) {
            JsonReadContext at = QuietContextAt(g.file, def.location + "/value");
            CheckValuePath(def.value, *v, *owner, root, at);
            Append(out, at);
        }
    }
    // Comes after the loop above, because each value is matched to a declared variable by name.
    if (placed) CheckVariableValues(*placed, vars, root, out);

    // Gathers the event names and object paths met while the actions are built, so it has to exist
    // before the loop and is read after it.
    ParamContext params(vars, owner);
    for (const StateDef& s : g.states)
        for (const ActionDef& ad : s.actions) {
            JsonReadContext at = QuietContextAt(g.file, ad.location);
            // Built for the errors left in `at`; the action itself is dropped.
            ActionRegistry::Get().Build(ad.params, at);
            Append(out, at);
        }
    // An event counts as known when the graph names it in a transition or in its "events" list, so
    // a misspelt one shows up here.
    for (const ParamContext::Note& e : params.events())
        if (!g.KnowsEvent(e.name))
            out.push_back({g.file, e.location,
                           "unknown event \"" + e.name + "\": no transition or \"events\" entry of the graph names it"});
    if (owner)
        for (const ParamContext::Note& p : params.objectPaths())
            if (!ResolveObjectPath(*owner, p.name, root))
                out.push_back({g.file, p.location, "no object \"" + p.name + "\" from " + ShownPath(*owner, root)});

    // States named in "entryStates" count as reached, along with everything that follows from
    // them.
    std::vector<bool> seen = Reachable(g);
    for (std::size_t i = 0; i < g.states.size(); ++i)
        if (!seen[i])
            out.push_back({g.file, g.states[i].location,
                           "state \"" + g.states[i].name + "\" can't be reached from the start state" +
                               " (list it in \"entryStates\" if code or another FSM enters it)"});
    return out;
}

void CollectFsms(const GameObject& go, std::vector<FsmComponent*>& out) {
    // Goes through every child without asking whether it is active, so FSMs on switched-off
    // objects are checked too.
    go.GetComponents(out);
    for (int i = 0; i < go.transform().childCount(); ++i) CollectFsms(go.transform().GetChild(i)->gameObject(), out);
}

}  // namespace

std::vector<ContentError> ValidateGraph(const GraphDef& graph, const GameObject* owner) {
    // No component and no root: placed variable values are left out, and object paths are shown in
    // full.
    return Validate(graph, owner, nullptr, nullptr);
}

std::vector<ContentError> ValidateGraphText(const std::string& text, const std::string& file) {
    GraphLoadResult r = ParseGraphText(text, file, true);
    // Without a graph there is nothing further to check, so the parse errors are the answer.
    if (!r.graph) return r.errors;
    return ValidateGraph(*r.graph);
}

std::vector<ContentError> ValidateGraphAsset(const std::string& resourcePath) {
    GraphText asset;
    std::string why;
    // A graph that can't be loaded gives a single error, filed under the resource path because no
    // file is known.
    if (!LoadGraphText(resourcePath, asset, why))
        return {{resourcePath, {}, "FSM graph \"" + resourcePath + "\" not found: " + why}};
    return ValidateGraphText(asset.text, asset.file);
}

// The file an FSM was read from, else its object (made by code).
std::string SourceOf(const FsmComponent& fsm) {
    return fsm.sourceFile().empty() ? fsm.gameObject().Path() : fsm.sourceFile();
}

std::shared_ptr<const GraphDef> GraphOf(const FsmComponent& fsm, std::vector<ContentError>& out) {
    // Shares the pointer without owning it: built from an empty shared_ptr, it never frees the
    // graph, so it is good only as long as the component keeps that graph. This case comes first,
    // then the inline graph, then the graph path.
    if (fsm.graph()) return std::shared_ptr<const GraphDef>(std::shared_ptr<const GraphDef>{}, fsm.graph());
    if (!fsm.inlineGraph().empty()) {
        JsonReadContext at = QuietContextAt(fsm.inlineGraph().file, fsm.inlineGraph().path);
        std::shared_ptr<const GraphDef> g = ParseGraph(fsm.inlineGraph().value, at);
        Append(out, at);
        // A graph read with errors is refused even if the parser returned one, so callers don't go
        // on to check half a graph.
        return at.ok() ? g : nullptr;
    }
    if (!fsm.graphPath().empty()) {
        GraphText asset;
        std::string why;
        if (!LoadGraphText(fsm.graphPath(), asset, why)) {
            // The error points at the "graph" field when its file is known, else at the component
            // as a whole.
            const LocatedString& at = fsm.graphField();
            const bool located = !at.file.empty();
            out.push_back({located ? at.file : SourceOf(fsm), located ? at.path : fsm.sourcePath(),
                           "FSM \"" + fsm.fsmName() + "\" on " + fsm.gameObject().Path() + ": FSM graph \"" +
                               fsm.graphPath() + "\" not found: " + why});
            return nullptr;
        }
        GraphLoadResult r = ParseGraphText(asset.text, asset.file, true, fsm.graphPath());
        out.insert(out.end(), r.errors.begin(), r.errors.end());
        return r.graph;
    }
    out.push_back({SourceOf(fsm), fsm.sourcePath(),
                   "FSM \"" + fsm.fsmName() + "\" on " + fsm.gameObject().Path() + " has no graph (set \"graph\" or \"inline\")"});
    return nullptr;
}

std::vector<ContentError> ValidateFsmComponent(const FsmComponent& fsm, const Transform* sceneRoot) {
    std::vector<ContentError> out;
    std::shared_ptr<const GraphDef> g = GraphOf(fsm, out);
    if (!g) return out;
    const LocatedString& start = fsm.startStateField();
    // An empty start state means the component sets none. An unknown one is only noted, and the
    // rest of the graph is still checked.
    if (!start.value.empty() && g->FindState(start.value) < 0)
        out.push_back({start.file.empty() ? fsm.gameObject().Path() : start.file, start.path,
                       "unknown start state \"" + start.value + "\" for FSM \"" + fsm.fsmName() + "\""});
    auto more = Validate(*g, &fsm.gameObject(), &fsm, sceneRoot);
    out.insert(out.end(), more.begin(), more.end());
    return out;
}

std::vector<ContentError> ValidateScene(const Scene& scene) {
    std::vector<FsmComponent*> fsms;
    // Collected first and checked afterwards, root by root. No holder is passed on, so paths are
    // shown from the scene's own roots.
    for (GameObject* root : scene.GetRootGameObjects()) CollectFsms(*root, fsms);
    std::vector<ContentError> out;
    for (FsmComponent* f : fsms) {
        auto found = ValidateFsmComponent(*f);
        out.insert(out.end(), found.begin(), found.end());
    }
    return out;
}

std::vector<ContentError> ValidateTree(const Transform& holder) {
    std::vector<FsmComponent*> fsms;
    for (int i = 0; i < holder.childCount(); ++i) CollectFsms(holder.GetChild(i)->gameObject(), fsms);
    std::vector<ContentError> out;
    for (FsmComponent* f : fsms) {
        // The holder goes along so that object paths resolve among its children as they would
        // among scene roots, and messages leave its name out.
        auto found = ValidateFsmComponent(*f, &holder);
        out.insert(out.end(), found.begin(), found.end());
    }
    return out;
}

// An animator controller has states too, but with clips (or layers of states) beside them.
bool IsGraphJson(const Json& j) {
    return j.is_object() && j.contains("states") && !j.contains("clips") && !j.contains("layers");
}

// Animator controllers have "states" too: a file is taken for one by its name
// (".controller.json") or because the content loaded it as one (an Animator's m_Controller).
bool IsAnimatorController(const std::filesystem::path& file, const std::string& resourcePath) {
    const std::string name = file.filename().string();
    const std::string suffix = ".controller.json";
    // The name must be longer than the suffix, so a file called just ".controller.json" doesn't
    // match; the length test also keeps the subtraction from wrapping around.
    if (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0) return true;
    return Resources::WasLoadedAs<AnimatorController>(resourcePath);
}

std::vector<std::string> FindGraphAssets(const std::string& resourcesDir) {
    namespace fs = std::filesystem;
    std::vector<std::string> out;
    std::error_code ec;
    // A missing directory gives an empty list, not an error.
    if (!fs::is_directory(resourcesDir, ec)) return out;
    for (auto it = fs::recursive_directory_iterator(resourcesDir, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (!it->is_regular_file() || it->path().extension() != ".json") continue;
        // The stem of "Door.controller.json" is "Door.controller", whose own extension is
        // ".controller". Testing this here saves reading the file.
        if (it->path().stem().extension() == ".controller") continue;  // Anim/Door.controller.json
        std::string text, reason;
        if (!ReadWholeFile(it->path().string(), text, reason, FileKind::Json)) continue;
        JsonReadContext quiet(it->path().string());
        quiet.SetQuiet(true);  // the resource check reports broken files
        Json j = ParseJsonText(text, quiet);
        if (j.is_discarded() || !IsGraphJson(j)) continue;
        fs::path rel = fs::relative(it->path(), resourcesDir, ec);
        // "Doors/Main.json" becomes "Doors/Main", the form in which resources are named;
        // generic_string keeps forward slashes on every platform.
        rel.replace_extension();
        if (IsAnimatorController(it->path(), rel.generic_string())) continue;
        out.push_back(rel.generic_string());
    }
    // Directory order is unspecified, so sorting keeps the report the same from run to run.
    std::sort(out.begin(), out.end());
    return out;
}

void CheckFsmContent(const std::string& assetsDir, ContentReport& report) {
    // Keyed by file, path and message: a graph asset used in two scenes and checked again by
    // itself would otherwise repeat each of its findings.
    std::set<std::tuple<std::string, std::string, std::string>> seen;
    auto add = [&](const std::vector<ContentError>& errors) {
        for (const ContentError& e : errors)
            if (seen.insert({e.file, e.path, e.message}).second) ReportContentError(e);  // gathered by the check
    };
    // Dropped and loaded afresh before any graph is read, so values left from earlier use don't
    // affect the check.
    GlobalVariables::Reset();
    GlobalVariables::EnsureLoaded();
    // Scenes are built again here, quietly (the scene check reports their own errors), under a
    // switched-off holder whose children stand for the scene's roots.
    {
        ContentStaging holder("fsm check");
        for (const std::string& name : SceneLoader::SceneNames()) {
            ++report.filesChecked;
            // A scene that can't be built still counts as checked, but adds no findings here.
            if (!BuildSceneQuietly(SceneLoader::SceneFile(name), holder.transform())) continue;
            add(ValidateTree(holder.transform()));
            // Empties the holder for the next scene, whose paths would otherwise resolve among
            // this one's objects too. The errors hold copies of their text, so they outlast the
            // objects.
            holder.Clear();
        }
    }
    // After the scenes (and the resource check's templates) have loaded what they use as
    // animator controllers, which are no graphs.
    for (const std::string& path : FindGraphAssets(assetsDir + "/Resources")) {
        add(ValidateGraphAsset(path));
        ++report.filesChecked;
    }
}

// The check takes part under the name "fsm" only once this has been called.
void RegisterFsmContentCheck() { ContentCheck::Register("fsm", CheckFsmContent); }

}  // namespace engine::fsm::tools
