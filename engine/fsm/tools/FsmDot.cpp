/*
 * Turns FSM graphs into Graphviz text and marks what the validator finds in them. SceneToDot
 * builds a scene under a hidden holder, TreeToDot gathers the components below it, and FsmsToDot
 * loads and checks each component's graph, then writes one cluster, or an error note when the
 * graph doesn't load. GraphToDot takes a bare graph and skips the check. The helpers write to one
 * shared stream between Header and the closing brace, and the running number n keeps the node
 * names of different graphs apart.
 */
#include "engine/fsm/tools/FsmDot.h"

#include <cctype>
#include <map>
#include <sstream>

#include "engine/content/ContentLimits.h"
#include "engine/fsm/ActionRegistry.h"
#include "engine/fsm/FsmComponent.h"
#include "engine/fsm/tools/FsmValidate.h"
#include "engine/object/World.h"
#include "engine/resource/JsonFile.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/TemplateTreeBuilder.h"

namespace engine::fsm::tools {
namespace {

// "Wait time=1 finishEvent=DONE", short enough to read in a box.
std::string ActionLine(const ActionDef& a) {
    std::string line = a.className;
    for (auto it = a.params.begin(); it != a.params.end(); ++it) {
        if (it.key() == "action") continue;
        // Strings are taken raw, so they show without JSON quotes; other kinds are shown as JSON.
        std::string v = it.value().is_string() ? Excerpt(it.value().get<std::string>(), 40) : JsonExcerpt(it.value(), 40);
        // A value of 30 characters becomes its first 25 plus "...", 28 in all; one of exactly 28
        // stays whole.
        if (v.size() > 28) v = v.substr(0, 25) + "...";
        line += " " + it.key() + "=" + v;
    }
    return line;
}

// Labels escape their own line breaks: \l ends a left-aligned line.
std::string Escape(const std::string& s) {
    std::string esc;
    for (char c : s) {
        // Input a"b comes out as a\"b. Since backslashes are doubled too, text must be escaped
        // before a \l or \n is appended to it, never after, or the break would show as plain
        // characters.
        if (c == '"' || c == '\\') esc += '\\';
        if (c == '\n') {
            esc += "\\n";
            continue;
        }
        esc += c;
    }
    return esc;
}

// Built by appending: GCC 12 warns falsely (-Wrestrict) on "\"" + s + "\"" at -O3.
std::string Quote(const std::string& s) {
    std::string out(1, '"');
    out.append(Escape(s));
    out.push_back('"');
    return out;
}

// Findings of the check, by state index (-1: the graph as a whole).
using Notes = std::map<int, std::vector<std::string>>;

std::string StateLabel(const StateDef& s, const std::vector<std::string>* notes) {
    std::string label(1, '"');
    label.append(Escape(s.name));
    // The break after the name is written only when action or finding lines follow.
    if (!s.actions.empty() || notes) label.append("\\n");
    for (auto& a : s.actions) {
        const bool known = ActionRegistry::Get().Find(a.className) != nullptr;
        label.append(known ? "" : "?? ").append(Escape(ActionLine(a))).append("\\l");
    }
    if (notes)
        for (const std::string& note : *notes) label.append("! ").append(Escape(Excerpt(note, 60))).append("\\l");
    label.push_back('"');
    return label;
}

// The state a finding's JSON path lies in: "<graph>/states/<i>/...".
int StateOf(const GraphDef& g, const ContentError& e) {
    // With basePath "/inline", the path "/inline/states/12/actions/0" leaves "12" after the prefix
    // and gives state 12, or -1 if the graph has only 12 states.
    const std::string prefix = g.basePath + "/states/";
    if (e.path.rfind(prefix, 0) != 0) return -1;
    std::size_t end = prefix.size();
    while (end < e.path.size() && std::isdigit(static_cast<unsigned char>(e.path[end]))) ++end;
    // No digits after the prefix: std::stoul would throw on an empty string.
    if (end == prefix.size()) return -1;
    const std::size_t i = std::stoul(e.path.substr(prefix.size(), end - prefix.size()));
    return i < g.states.size() ? static_cast<int>(i) : -1;
}

void Cluster(std::ostringstream& out, const GraphDef& g, const std::string& title, int n, const Notes& notes = {}) {
    // State 0 of the first two graphs becomes f0_s0 and f1_s0. DOT node names are shared by the
    // whole file, so without the prefix the clusters would merge their states.
    std::string p = "f";
    p.append(std::to_string(n)).push_back('_');
    // Graphviz draws a box with a label around a subgraph only if its name begins with "cluster".
    out << "  subgraph " << Quote("cluster_" + std::to_string(n)) << " {\n";
    out << "    label=" << Quote(title) << ";\n";
    out << "    " << p << "start [shape=point, width=0.12];\n";
    for (std::size_t i = 0; i < g.states.size(); ++i) {
        auto it = notes.find(static_cast<int>(i));
        const bool marked = it != notes.end();
        out << "    " << p << "s" << i << " [label=" << StateLabel(g.states[i], marked ? &it->second : nullptr)
            << (marked ? ", color=red, fontcolor=red" : "") << "];\n";
    }
    // Findings that belong to no state get a note of their own inside the cluster.
    if (auto it = notes.find(-1); it != notes.end()) {
        std::string text;
        for (const std::string& note : it->second) text.append("! ").append(Excerpt(note, 60)).append("\n");
        out << "    " << p << "problems [label=" << Quote(text) << ", color=red, fontcolor=red, shape=note];\n";
    }
    out << "    " << p << "start -> " << p << "s" << g.startIndex << ";\n";
    for (std::size_t i = 0; i < g.states.size(); ++i)
        for (auto& t : g.states[i].transitions)
            out << "    " << p << "s" << i << " -> " << p << "s" << t.targetIndex << " [label=" << Quote(t.event) << "];\n";
    if (!g.globalTransitions.empty()) {
        out << "    " << p << "any [label=\"any state\", shape=plaintext];\n";
        for (auto& t : g.globalTransitions)
            out << "    " << p << "any -> " << p << "s" << t.targetIndex << " [label=" << Quote(t.event)
                << ", style=dashed];\n";
    }
    out << "  }\n";
}

// Uses the same numbering as Cluster, so a graph that didn't load keeps its place among the
// others.
void Failed(std::ostringstream& out, const std::string& title, const std::string& why, int n) {
    out << "  subgraph " << Quote("cluster_" + std::to_string(n)) << " {\n";
    out << "    label=" << Quote(title) << ";\n";
    out << "    f" << n << "_error [label=" << Quote("graph failed to load:\n" + why)
        << ", color=red, fontcolor=red, shape=note];\n";
    out << "  }\n";
}

void Header(std::ostringstream& out, const std::string& title) {
    out << "digraph " << Quote(title) << " {\n";
    out << "  graph [rankdir=LR, fontname=\"Helvetica\", labeljust=l];\n";
    out << "  node [shape=box, style=rounded, fontname=\"Helvetica\", fontsize=10];\n";
    out << "  edge [fontname=\"Helvetica\", fontsize=9];\n";
}

void Collect(const GameObject& go, std::vector<FsmComponent*>& out) {
    // An object's own FSMs come before those of its children, which sets the order of the
    // clusters.
    go.GetComponents(out);
    for (int i = 0; i < go.transform().childCount(); ++i) Collect(go.transform().GetChild(i)->gameObject(), out);
}

}  // namespace

std::string GraphToDot(const GraphDef& graph, const std::string& title) {
    std::ostringstream out;
    Header(out, title);
    Cluster(out, graph, title, 0);
    out << "}\n";
    return out.str();
}

std::string FsmsToDot(const std::vector<FsmComponent*>& fsms, const std::string& title, const Transform* holder,
                      std::vector<ContentError>* warnings) {
    // The slash belongs to the prefix: below a holder "fsm graph", "fsm graph/Door" is shown as
    // "Door", while a sibling named "fsm graph2" keeps its full path.
    const std::string prefix = holder ? holder->gameObject().Path() + "/" : std::string();
    std::ostringstream out;
    Header(out, title);
    int n = 0;
    for (FsmComponent* f : fsms) {
        std::string path = f->gameObject().Path();
        if (!prefix.empty() && path.starts_with(prefix)) path = path.substr(prefix.size());
        std::string label = path + " [" + f->fsmName() + "]";
        // Read only when no graph comes back. For a loaded graph ValidateFsmComponent calls
        // GraphOf again and returns those errors with its own, so adding these too would list them
        // twice.
        std::vector<ContentError> errors;
        std::shared_ptr<const GraphDef> g = GraphOf(*f, errors);
        if (g) {
            Notes notes;
            for (const ContentError& e : ValidateFsmComponent(*f, holder)) {
                // StateOf answers -1 for a finding outside this graph's states, such as a bad
                // variable value on the component, and that key collects them for the cluster's
                // note.
                notes[StateOf(*g, e)].push_back(e.message);
                if (warnings) warnings->push_back(e);
            }
            Cluster(out, *g, label, n, notes);
        } else {
            // The drawing has room for the first error only; `warnings` gets them all.
            Failed(out, label, errors.empty() ? std::string("unknown error") : errors.front().ToString(), n);
            if (warnings) warnings->insert(warnings->end(), errors.begin(), errors.end());
        }
        ++n;
    }
    out << "}\n";
    return out.str();
}

std::string TreeToDot(const Transform& holder, const std::string& title, std::vector<ContentError>* warnings) {
    std::vector<FsmComponent*> fsms;
    // Starts at the children, so an FSM on the holder itself is not drawn.
    for (int i = 0; i < holder.childCount(); ++i) Collect(holder.GetChild(i)->gameObject(), fsms);
    return FsmsToDot(fsms, title, &holder, warnings);
}

bool SceneToDot(const std::string& sceneName, std::string& dot, std::string& error, std::vector<ContentError>* warnings) {
    if (!SceneLoader::SceneExists(sceneName)) {
        error = "no scene \"" + sceneName + "\"" +
                (SceneLoader::SceneFile(sceneName).empty() ? std::string() : " (" + SceneLoader::SceneFile(sceneName) + ")");
        return false;
    }
    GameObject& holder = GameObject::Create("fsm graph");
    holder.SetActive(false);
    holder.SetHidden(true);
    WeakRef<GameObject> keep(&holder);
    // Built under a switched-off holder, so nothing starts; its errors are reported as usual.
    if (!SceneLoader::BuildFile(SceneLoader::SceneFile(sceneName), &holder.transform(), false)) {
        DestroyImmediate(keep.Get());
        error = "scene \"" + sceneName + "\" can't be read";
        return false;
    }
    // Must come before the holder is destroyed, since it reads the live components; the result is
    // plain text and outlives them.
    dot = TreeToDot(holder.transform(), sceneName, warnings);
    DestroyImmediate(keep.Get());
    return true;
}

}  // namespace engine::fsm::tools
