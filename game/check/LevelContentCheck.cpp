/*
 * Cross-checks the game's tables, scenes, object templates and FSM graphs against each other and
 * adds each mismatch to the content report. LevelChecker reads the tables first; its visits then
 * build each scene and template under a temporary holder, report what can be judged on the spot
 * and collect names, colliders, drop targets and level facts. Finish has to run last, because a
 * table row can only be judged once the visits have added their names. A value that can't be
 * resolved from the content is skipped, not reported.
 */
#include "game/check/LevelContentCheck.h"

#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/content/ContentCheck.h"
#include "engine/content/ContentLimits.h"
#include "engine/fsm/FsmComponent.h"
#include "engine/fsm/Graph.h"
#include "engine/fsm/GraphSource.h"
#include "engine/fsm/ObjectPath.h"
#include "engine/fsm/tools/FsmValidate.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/resource/DataAsset.h"
#include "engine/resource/JsonFile.h"
#include "engine/resource/ObjectTemplate.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/TemplateInstantiate.h"
#include "game/achievements/OrnUnLockAch.h"
#include "game/check/TableRows.h"
#include "game/data/LWConfig.h"
#include "game/data/records/AchievementVo.h"
#include "game/data/records/BagItemVo.h"
#include "game/data/records/LevelVo.h"
#include "game/flow/LWStageTransitionFSM.h"
#include "game/flow/Launch.h"
#include "game/flow/LevelScene.h"
#include "game/gameplay/bag/BagItem.h"
#include "game/gameplay/bag/LWItemDragTriggerAnimate.h"
#include "game/gameplay/bag/OrnItemDragTrigger.h"
#include "game/gameplay/bag/OrnItemDragTrigger22.h"

namespace lockwyn::check {
namespace {

using engine::GameObject;
using engine::Json;
using engine::Transform;
namespace fsm = engine::fsm;

// Where an error is reported: a content file and the JSON path inside it. An empty path means no
// particular entry.
struct Where {
    std::string file, path;
};
// A resolved parameter with the place that supplied it, so an error can point at the component's
// or variable's value instead of the action that only refers to it.
struct ParamValue {
    Json value;
    Where at;
};

// An object's path as its file writes it: below the holder the check built it under.
std::string ShownPath(const GameObject& go, const Transform* root) {
    std::string path = go.Path();
    if (!root) return path;
    // The slash belongs to the prefix: with a holder path of "H", "H/Room/Door" is shown as
    // "Room/Door", while "Hall/Door" stays as it is.
    const std::string prefix = root->gameObject().Path() + "/";
    return path.starts_with(prefix) ? path.substr(prefix.size()) : path;
}

// Depth first, each object before its children and siblings in order. This order decides which
// LevelScene or main camera counts as the first one in a scene. The children are read by index
// during the walk, so f must not add or remove any.
template <class F>
void Walk(const Transform& t, const F& f) {
    f(t.gameObject());
    for (int i = 0; i < t.childCount(); ++i) Walk(*t.GetChild(i), f);
}

// The JSON path of an object's entry in a scene file, found by the entries' names; the file's
// object list when the object comes from inside a placed template.
std::string EntryPointer(const Json& scene, const std::string& objectPath) {
    std::string at = "/objects";
    const Json* list = scene.is_object() && scene.contains("objects") ? &scene["objects"] : nullptr;
    // "at" is the pointer being tried and "found" the last one that matched, so the result stops
    // at the deepest entry whose name fits. For "Room/Door", with Room the second object and Door
    // its first child, it grows from "/objects" to "/objects/1" and then "/objects/1/children/0".
    // If Room lists no Door, the answer stays "/objects/1".
    std::string found = at;
    std::size_t start = 0;
    while (list && list->is_array() && start <= objectPath.size()) {
        const std::size_t slash = objectPath.find('/', start);
        const std::string name = objectPath.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const Json* next = nullptr;
        for (std::size_t i = 0; i < list->size() && !next; ++i) {
            const Json& entry = (*list)[i];
            if (!entry.is_object()) continue;
            // The name falls back in steps: the entry's own "name", then the last part of its
            // template path, then "GameObject". A template "Props/Lamp" gives "Lamp"; a path
            // without a slash is kept whole, because rfind's npos plus 1 wraps to 0. The result
            // has to equal the built object's name, or the search stops at the parent.
            std::string entryName = "GameObject";
            if (entry.contains("name") && entry["name"].is_string())
                entryName = entry["name"].get<std::string>();
            else if (entry.contains("template") && entry["template"].is_string()) {
                entryName = entry["template"].get<std::string>();
                entryName = entryName.substr(entryName.rfind('/') + 1);
            }
            if (entryName != name) continue;
            at += "/" + std::to_string(i);
            next = &entry;
        }
        if (!next) break;
        found = at;
        if (slash == std::string::npos) break;
        at += "/children";
        // An entry without children ends the loop through the null list, and the pointer to that
        // entry is returned.
        list = next->contains("children") ? &(*next)["children"] : nullptr;
        start = slash + 1;
    }
    return found;
}

// The actions that name another FSM's variable: the object (owner by default), the FSM's name
// and the variable's, and the variable's type.
struct FsmVariableParams {
    const char* action;
    const char* object;
    const char* fsmName;
    const char* variable;
    // The type the action works with; checkFsmVariable compares it with the type the variable is
    // declared with.
    fsm::VarType type;
};
// A row here is all an action needs to have its FSM name, variable and type checked. LWItemDrop
// has extra rules in checkFsmVariable: it also records a drop target, and its FSM name may be
// empty.
constexpr FsmVariableParams kFsmVariableParams[] = {
    {"LWItemDrop", "gameObject", "fsmName", "variableName", fsm::VarType::Int},
    {"GetFsmInt", "gameObject", "fsmName", "variableName", fsm::VarType::Int},
    {"SetFsmInt", "gameObject", "fsmName", "variableName", fsm::VarType::Int},
    {"GetFsmFloat", "gameObject", "fsmName", "variableName", fsm::VarType::Float},
    {"SetFsmFloat", "gameObject", "fsmName", "variableName", fsm::VarType::Float},
    {"GetFsmBool", "gameObject", "fsmName", "variableName", fsm::VarType::Bool},
    {"SetFsmBool", "gameObject", "fsmName", "variableName", fsm::VarType::Bool},
    {"GetFsmString", "gameObject", "fsmName", "variableName", fsm::VarType::String},
    {"SetFsmString", "gameObject", "fsmName", "variableName", fsm::VarType::String},
};

// The actions that send an event to a target: the target parameter and the event's.
struct EventParams {
    const char* action;
    const char* target;
    const char* event;
};
// The two actions spell their parameters differently, and the lookup in the action's JSON is by
// exact name, so the case matters here.
constexpr EventParams kEventParams[] = {{"SendEvent", "eventTarget", "sendEvent"}, {"LWClickEvent", "EventTarget", "Event"}};

// The sounds' folder as this assets folder's LWConfig sets it (read here, not through the
// game's cached copy, which may come from another folder).
std::string AudioRootOf(const std::string& configFile) {
    // Used when the config has no file, can't be read, isn't an object or has no string under the
    // key. The root is put straight in front of a sound's ID, so "Audio/" and "door" look for the
    // clip "Audio/door"; a configured root therefore has to bring its own slash.
    const std::string fallback = "Audio/";
    if (configFile.empty()) return fallback;
    engine::JsonReadContext quiet(configFile);
    quiet.SetQuiet(true);
    Json root;
    if (!engine::ReadJsonFile(root, quiet) || !root.is_object() || !root.value("m_AudioRootPath", Json()).is_string())
        return fallback;
    return root["m_AudioRootPath"].get<std::string>();
}

// Worded to stand before "variable" in the wrong-type message, as in "is not an int variable". The
// default covers the types that kFsmVariableParams doesn't use.
const char* TypeWord(fsm::VarType type) {
    switch (type) {
        case fsm::VarType::Int:
            return "an int";
        case fsm::VarType::Float:
            return "a float";
        case fsm::VarType::Bool:
            return "a bool";
        case fsm::VarType::String:
            return "a string";
        default:
            return "another kind of";
    }
}

// The state of one run. The visits may only add to the maps, and Finish reads them afterwards, so
// it is called once, after the last visit. From the built objects it keeps names, paths and
// numbers but no pointers, so nothing here depends on a holder's objects once its visit is over.
// The report is held by reference and has to outlive the checker.
class LevelChecker {
public:
    explicit LevelChecker(engine::ContentReport& report) : m_Report(report) {
        m_Items = ReadTableRows<BagItemVo>("Configs/BagItemCfg", {"ID", "IconUrl"}, nullptr);
        m_Levels = ReadTableRows<LevelVo>("Configs/LevelCfg", {"ID", "Path", "Order", "AnswerID"}, nullptr);
        auto achievements = ReadTableRows<AchievementVo>("Configs/AchievementCfg", {"ID", "Path"}, nullptr);
        // Without this flag, an achievement table that couldn't be read would leave m_Achievements
        // empty and turn each achievement used in a graph into an error of its own.
        m_HaveAchievements = !achievements.file.empty();
        for (const auto& [row, a] : achievements.rows) m_Achievements.insert(a.ID);
        // emplace keeps the first row when two levels name the same scene, so the Order used for
        // OrnUnLockAch is that row's.
        for (const auto& [row, level] : m_Levels.rows) m_LevelOfScene.emplace(level.Path, level);
        m_AudioRoot = AudioRootOf(engine::Resources::FindFile<engine::DataAsset>(LWConfig::kResourcePath));
    }

    void VisitScene(const std::string& name) {
        const std::string file = engine::SceneLoader::SceneFile(name);
        m_CurrentFile = file;
        // Counted before the build, so a scene that fails to build is still a checked file. Such a
        // scene returns early and leaves no entry in m_Scenes, which checkLevels takes as a sign
        // to pass over it.
        ++m_Report.filesChecked;
        engine::ContentStaging holder("level check");
        if (!engine::BuildSceneQuietly(file, holder.transform())) return;
        // The file is read a second time as plain JSON because error places are JSON paths, which
        // EntryPointer works out from the entries. m_CurrentJson has to be set before the walk,
        // since noteObject looks its places up in it.
        JsonFileView raw(file);
        m_CurrentJson = raw.json;
        SceneFacts& facts = m_Scenes[name];
        facts.file = file;
        facts.built = true;
        const Transform* root = &holder.transform();
        // Starts at the holder's children, so the holder's own name is never recorded as an object
        // of the scene.
        for (int i = 0; i < root->childCount(); ++i)
            Walk(*root->GetChild(i), [&](const GameObject& go) {
                const std::string shown = ShownPath(go, root);
                if (LevelScene* level = go.GetComponent<LevelScene>()) {
                    facts.levelScenes.push_back(shown);
                    // With several LevelScene components the first one's stage count stays;
                    // checkLevels reports the others if a level uses the scene.
                    m_StagesOfScene.emplace(name, level->TotalStage());
                }
                // Tagged objects are sorted by whether they have a Camera, so that checkLevels can
                // tell a surplus main camera from a tag on the wrong object. Nothing is reported
                // yet, because only scenes named by a level row are held to these rules.
                if (go.tag() == "MainCamera") {
                    if (go.GetComponent<engine::Camera>())
                        facts.mainCameras.push_back(shown);
                    else
                        facts.taggedWithoutCamera.push_back(shown);
                }
                noteObject(go, root, name);
            });
        // Worked out now, while this scene's JSON is at hand, for checkLevels to use after other
        // files have been visited. It looks the paths up with at(), which throws on an unknown
        // key, so each path in the three lists needs its entry here.
        facts.pointers.clear();
        for (const std::string& p : facts.levelScenes) facts.pointers[p] = EntryPointer(raw.json, p);
        for (const std::string& p : facts.mainCameras) facts.pointers[p] = EntryPointer(raw.json, p);
        for (const std::string& p : facts.taggedWithoutCamera) facts.pointers[p] = EntryPointer(raw.json, p);
    }

    // Handles a template's objects like a scene's, but with an empty scene name, since a template
    // has no level of its own and so no stage count to compare with. A template that can't be
    // loaded or copied is passed over without a report.
    void VisitTemplate(const std::string& path) {
        auto tpl = engine::Resources::Load<engine::ObjectTemplate>(path);
        if (!tpl) return;
        engine::ContentStaging holder("level check");
        GameObject* copy = engine::Instantiate(*tpl, &holder.transform());
        if (!copy) return;
        m_CurrentFile = engine::Resources::FindFile<engine::ObjectTemplate>(path);
        // Drops the last scene's JSON; otherwise EntryPointer would search that scene for a
        // template's objects and could return a place in the wrong file.
        m_CurrentJson = Json();
        Walk(copy->transform(), [&](const GameObject& go) { noteObject(go, &holder.transform(), {}); });
    }

    // A graph asset on its own: its constants (the objects it runs on come with the scenes).
    void VisitGraphAsset(const std::string& path) {
        fsm::GraphText asset;
        std::string why;
        if (!fsm::LoadGraphText(path, asset, why)) return;
        fsm::GraphLoadResult loaded = fsm::ParseGraphText(asset.text, asset.file, true, path);
        // Without an owner, visitAction checks only what needs no object, such as sounds,
        // achievements and scene names, and returns before it resolves object paths. A variable
        // takes the graph's own default here, since there is no component to override it.
        if (loaded.graph) visitGraph(*loaded.graph, nullptr, nullptr, nullptr, {});
    }

    void Finish() {
        checkLevels();
        // Has to come before the loop below, because it fills m_UseTargets. With that set still
        // empty, each armed drop target would be reported as listed by no item.
        checkItems();
        for (const auto& [name, where] : m_DropTargets)
            if (!m_Items.file.empty() && !m_UseTargets.contains(name))
                error(where,
                      "LWItemDrop arms \"" + name +
                          "\", but no item of Configs/BagItemCfg lists it in UseTarget: nothing can be dropped there",
                      "unknown-use-target");
        // The launch names its music in code, so no graph or table leads to it and it is checked
        // on its own. The resources folder serves as the place, as no content file mentions the
        // clip.
        if (engine::Resources::FindFile<engine::AudioClip>(Launch::kMusic).empty())
            error({engine::Resources::ResourcesFolder(), ""},
                  std::string("no music \"") + Launch::kMusic + "\" (the launch plays it)", "missing-sound");
        // Both resource names are constants, the same for each OrnUnLockAch action, so they are
        // checked once and reported at the first action seen. If no graph uses the action, they
        // aren't needed and aren't checked.
        if (m_UnlockAt) {
            if (engine::Resources::FindFile<engine::AnimatorController>(OrnUnLockAch::kAnimatorController).empty())
                error(*m_UnlockAt,
                      std::string("OrnUnLockAch: no animator controller \"") + OrnUnLockAch::kAnimatorController + "\"",
                      "missing-resource");
            if (engine::Resources::FindFile<engine::ObjectTemplate>(OrnUnLockAch::kStar).empty())
                error(*m_UnlockAt, std::string("OrnUnLockAch: no object template \"") + OrnUnLockAch::kStar + "\"",
                      "missing-resource");
        }
    }

private:
    // What checkLevels needs to know about a scene after its objects are done with. The lists are
    // in walk order: the first element is taken as the intended one and those after it as surplus.
    struct SceneFacts {
        std::string file;
        bool built = false;
        std::vector<std::string> levelScenes, mainCameras, taggedWithoutCamera;
        std::map<std::string, std::string> pointers;  // object path -> its entry in the file
    };
    // A quiet read of the whole file. A failed read leaves null, for which EntryPointer answers
    // "/objects", so callers need no test of their own.
    struct JsonFileView {
        Json json;
        explicit JsonFileView(const std::string& file) {
            engine::JsonReadContext quiet(file);
            quiet.SetQuiet(true);
            if (!engine::ReadJsonFile(json, quiet)) json = Json();
        }
    };

    void error(const Where& at, const std::string& message, const std::string& kind) {
        m_Report.errors.push_back({at.file, at.path, message, kind});
    }

    // Runs for each object of a scene or template. It records what the table checks in Finish will
    // ask for, checks the drag and stage components at once, and then sends the graph of each FSM
    // on the object through visitGraph. root is the holder, which serves both to shorten the shown
    // paths and as the limit for object paths.
    void noteObject(const GameObject& go, const Transform* root, const std::string& scene) {
        if (go.GetComponent<engine::Collider2D>()) {
            m_Colliders.insert(go.name());
            // The drag triggers put the first FSM of what the item touches into a state.
            std::set<std::string>& states = m_TriggerStates[go.name()];
            // States are pooled over all objects of one name: if one "Door" has the state "a" and
            // another has "b", both count as known for "Door". The set is created even when the
            // object has no FSM, so a trigger that needs a state finds it empty and is reported.
            std::vector<engine::ContentError> ignored;
            if (fsm::FsmComponent* first = fsm::FsmComponent::Find(go, {}))
                if (auto graph = fsm::tools::GraphOf(*first, ignored))
                    for (const fsm::StateDef& state : graph->states) states.insert(state.name);
        }
        if (auto* animate = go.GetComponent<LWItemDragTriggerAnimate>()) checkDragAnimation(go, *animate, root);
        // An FSM stage transition switches the object's (first) FSM to its start state.
        if (go.GetComponent<LWStageTransitionFSM>()) {
            fsm::FsmComponent* f = go.GetComponent<fsm::FsmComponent>();
            std::vector<engine::ContentError> ignored;
            // A null graph has two meanings here. With no FSM at all the error is reported; with
            // an FSM whose graph can't be had, the state can't be judged and nothing is said.
            auto graph = f ? fsm::tools::GraphOf(*f, ignored) : nullptr;
            if (!f)
                error({m_CurrentFile, EntryPointer(m_CurrentJson, ShownPath(go, root))},
                      ShownPath(go, root) + ": LWStageTransitionFSM without an FSM on its object", "unknown-fsm");
            else if (graph && graph->FindState(LWStageTransitionFSM::StartStateName) < 0)
                error({graph->file, graph->basePath},
                      ShownPath(go, root) + ": the FSM of its LWStageTransitionFSM has no state \"" +
                          LWStageTransitionFSM::StartStateName + "\"",
                      "unknown-state");
        }
        // Lets checkItems tell a use target that exists but isn't armed from a name that occurs
        // nowhere.
        m_Names.insert(go.name());
        for (fsm::FsmComponent* f : go.GetComponents<fsm::FsmComponent>()) {
            std::vector<engine::ContentError> ignored;  // the FSM check reports them
            if (auto graph = fsm::tools::GraphOf(*f, ignored)) visitGraph(*graph, &f->variableValues(), &go, root, scene);
        }
    }

    // A parameter's value as the graph, the FSM component or the graph's variables give it;
    // none when it is left out, a global or a variable without a value.
    static std::optional<ParamValue> param(const fsm::GraphDef& g, const fsm::ActionDef& a, const fsm::RawJson* values,
                                      const char* name) {
        if (!a.params.is_object()) return std::nullopt;
        auto it = a.params.find(name);
        if (it == a.params.end()) return std::nullopt;
        const Json& v = *it;
        // A global has no value in the graph or the component, so there is nothing to compare.
        if (v.is_object() && v.contains("global")) return std::nullopt;
        if (v.is_object() && v.contains("var")) {
            if (!v["var"].is_string()) return std::nullopt;
            const std::string var = v["var"].get<std::string>();
            // The component's value wins over the graph's default, and the place follows the
            // value. For {"var": "door"}, a component that sets door to "Oak" gives "Oak" at the
            // component's own path plus "/door"; otherwise the default in the graph is used, at
            // the variable's location. A null default or an undeclared variable gives none.
            if (values && values->value.is_object() && values->value.contains(var))
                return ParamValue{values->value[var], {values->file, values->path + "/" + var}};
            for (const fsm::VariableDef& def : g.variables)
                if (def.name == var && !def.value.is_null()) return ParamValue{def.value, {g.file, def.location}};
            return std::nullopt;
        }
        return ParamValue{v, {g.file, a.location + "/" + name}};
    }

    // A value of another type comes back as none, just like an absent one, so callers skip it.
    static std::optional<std::string> text(const std::optional<ParamValue>& v) {
        if (!v || !v->value.is_string()) return std::nullopt;
        return v->value.get<std::string>();
    }

    // The object a scene-object parameter names; the owner when it is left out or says so.
    static GameObject* object(const std::optional<ParamValue>& v, const GameObject& owner, const Transform* root) {
        // The cast only lets the owner be returned through the same type as a found object; the
        // checks that call this just read from it.
        if (!v) return const_cast<GameObject*>(&owner);
        const Json* path = &v->value;
        // A reference written as {"object": "../Door"} is unwrapped to the plain path "../Door",
        // and both forms go on alike. Anything that isn't a string by then names no object.
        if (path->is_object() && path->contains("object")) path = &(*path)["object"];
        if (!path->is_string()) return nullptr;
        const std::string p = path->get<std::string>();
        if (p.empty() || p == "owner" || p == ".") return const_cast<GameObject*>(&owner);
        GameObject* found = fsm::ResolveObjectPath(owner, p, root);
        // A path that climbs out of what was built ("../.." from a template's root) names
        // whatever the copy is placed under: unknown here, so nothing to check.
        if (!found || !root) return found;
        // Climbs from the parent, not from the object itself, so the holder is refused as well:
        // only objects below it belong to the content.
        for (const Transform* t = found->transform().parent(); t; t = t->parent())
            if (t == root) return found;
        return nullptr;
    }

    // Goes through the actions of all states, whether or not a transition leads there. values and
    // owner are null for a graph asset visited on its own.
    void visitGraph(const fsm::GraphDef& g, const fsm::RawJson* values, const GameObject* owner, const Transform* root,
                    const std::string& scene) {
        for (const fsm::StateDef& state : g.states)
            for (const fsm::ActionDef& a : state.actions) visitAction(g, a, values, owner, root, scene);
    }

    // Works in two stages. The chain picks the checks special to one action class, some of them
    // needing an owner; the two tables after it then cover the actions that refer to another
    // object's FSM by variable or event. A class that neither stage knows passes without a check.
    void visitAction(const fsm::GraphDef& g, const fsm::ActionDef& a, const fsm::RawJson* values, const GameObject* owner,
                     const Transform* root, const std::string& scene) {
        const std::string& cls = a.className;
        const Where at{g.file, a.location};
        if (cls == "LWAudioIDPlay" || cls == "LWAudioIDStop") {
            auto v = param(g, a, values, "audioID");
            if (auto id = text(v);
                id && !id->empty() && engine::Resources::FindFile<engine::AudioClip>(m_AudioRoot + *id).empty())
                error(v->at, cls + ".audioID: no sound \"" + *id + "\" (no clip " + m_AudioRoot + *id + ")", "missing-sound");
        } else if (cls == "LWAchievement" || cls == "OrnAchievementIsUnLock") {
            const char* name = cls == "LWAchievement" ? "AchievementID" : "achID";
            auto v = param(g, a, values, name);
            // The integer test has to stand before get<int>, which isn't meant for a string or an
            // object. A value that isn't an integer is reported too, since it can't equal an ID.
            if (v && m_HaveAchievements && (!v->value.is_number_integer() || !m_Achievements.contains(v->value.get<int>())))
                error(v->at,
                      cls + "." + name + ": no achievement " + engine::JsonExcerpt(v->value) + " in Configs/AchievementCfg",
                      "unknown-achievement");
        } else if (cls == "OrnUnLockAch") {
            if (!m_UnlockAt) m_UnlockAt = at;
            auto level = m_LevelOfScene.find(scene);
            // Only applies in a scene that a level row names, because the achievement follows from
            // that row: a level with Order 4 needs an achievement with ID 5.
            if (level != m_LevelOfScene.end() && m_HaveAchievements && !m_Achievements.contains(level->second.Order + 1))
                error(at,
                      "OrnUnLockAch in level \"" + level->second.ID + "\" unlocks achievement " +
                          std::to_string(level->second.Order + 1) + " (its Order + 1), which Configs/AchievementCfg lacks",
                      "unknown-achievement");
        } else if (cls == "LoadScene") {
            auto v = param(g, a, values, "sceneName");
            if (auto name = text(v); name && !name->empty() && !engine::SceneLoader::SceneExists(*name))
                error(v->at, "LoadScene.sceneName: no scene \"" + *name + "\"", "missing-scene");
        } else if ((cls == "LWFsmChangeState" || cls == "LWAnimatorEventToState") && owner) {
            checkChangeState(g, a, values, *owner, root);
        } else if ((cls == "LWAnimatorPlay" || cls == "LWAnimatorStop" || cls == "LWAnimatorStopStart") && owner) {
            checkAnimatorState(g, a, values, *owner, root);
        } else if (cls == "LWSetStage") {
            auto v = param(g, a, values, "Stage");
            auto stages = m_StagesOfScene.find(scene);
            // Stages count from 1 up to the total, both included: with a total of 3, stages 1 to 3
            // pass, while 0 and 4 are reported.
            if (v && v->value.is_number_integer() && stages != m_StagesOfScene.end() &&
                (v->value.get<int>() < 1 || v->value.get<int>() > stages->second))
                error(v->at,
                      "LWSetStage.Stage: stage " + std::to_string(v->value.get<int>()) + ", but the level scene has " +
                          std::to_string(stages->second) + " (m_TotalStage)",
                      "bad-value");
        }
        // The checks below resolve object paths from the object that carries the FSM, so a graph
        // without one stops here.
        if (!owner) return;
        for (const FsmVariableParams& p : kFsmVariableParams)
            if (cls == p.action) checkFsmVariable(g, a, values, *owner, root, p);
        for (const EventParams& p : kEventParams)
            if (cls == p.action) checkSentEvent(g, a, values, *owner, root, p);
    }

    void checkFsmVariable(const fsm::GraphDef& g, const fsm::ActionDef& a, const fsm::RawJson* values, const GameObject& owner,
                          const Transform* root, const FsmVariableParams& p) {
        GameObject* target = object(param(g, a, values, p.object), owner, root);
        if (!target) return;  // an object path that names nothing is the FSM check's
        // Recorded before the FSM name is looked at, since an LWItemDrop without an FSM still arms
        // its object. The key is the object's name, because that is what UseTarget lists; emplace
        // keeps the place of the first action for a name.
        if (a.className == "LWItemDrop") m_DropTargets.emplace(target->name(), Where{g.file, a.location});
        auto fsmName = param(g, a, values, p.fsmName);
        auto name = text(fsmName);
        // For the other actions an empty name goes on to Find, which noteObject also calls with an
        // empty name to get the first FSM.
        if (!name || (a.className == "LWItemDrop" && name->empty())) return;  // LWItemDrop without an FSM tells no one
        fsm::FsmComponent* other = fsm::FsmComponent::Find(*target, *name);
        if (!other) {
            error(fsmName->at, a.className + "." + p.fsmName + ": no FSM \"" + *name + "\" on " + ShownPath(*target, root),
                  "unknown-fsm");
            return;
        }
        auto variable = param(g, a, values, p.variable);
        auto varName = text(variable);
        if (!varName || varName->empty()) return;
        std::vector<engine::ContentError> ignored;
        auto graph = fsm::tools::GraphOf(*other, ignored);
        if (!graph) return;
        // Stops at the first variable of that name, so a variable is reported either for its type
        // or as unknown, not for both.
        for (const fsm::VariableDef& def : graph->variables)
            if (def.name == *varName) {
                if (def.type != p.type)
                    error(variable->at,
                          a.className + "." + p.variable + ": variable \"" + *varName + "\" of FSM \"" + *name + "\" is not " +
                              TypeWord(p.type) + " variable",
                          "wrong-type");
                return;
            }
        error(variable->at,
              a.className + "." + p.variable + ": FSM \"" + *name + "\" on " + ShownPath(*target, root) + " has no variable \"" +
                  *varName + "\"",
              "unknown-variable");
    }

    void checkChangeState(const fsm::GraphDef& g, const fsm::ActionDef& a, const fsm::RawJson* values, const GameObject& owner,
                          const Transform* root) {
        auto ref = param(g, a, values, "FsmComponent");
        auto state = text(param(g, a, values, "StateName"));
        // An absent reference has to end here, because object() would take it for the owner and
        // the state would be looked up in the wrong FSM.
        if (!ref || !state || ref->value.is_null()) return;
        std::string fsmName;
        // The reference can name one FSM among several: {"object": "../Door", "fsm": "Lock"} means
        // the FSM "Lock" on that object. Without "fsm" the name stays empty and Find is asked for
        // the object's first one.
        if (ref->value.is_object() && ref->value.contains("fsm") && ref->value["fsm"].is_string())
            fsmName = ref->value["fsm"].get<std::string>();
        GameObject* target = object(ref, owner, root);
        if (!target) return;
        fsm::FsmComponent* other = fsm::FsmComponent::Find(*target, fsmName);
        if (!other) {
            error(ref->at,
                  a.className + ".FsmComponent: no FSM" + (fsmName.empty() ? std::string() : " \"" + fsmName + "\"") + " on " +
                      ShownPath(*target, root),
                  "unknown-fsm");
            return;
        }
        std::vector<engine::ContentError> ignored;
        auto graph = fsm::tools::GraphOf(*other, ignored);
        if (graph && graph->FindState(*state) < 0)
            error({g.file, a.location + "/StateName"},
                  a.className + ".StateName: FSM \"" + other->fsmName() + "\" on " + ShownPath(*target, root) +
                      " has no state \"" + *state + "\"",
                  "unknown-state");
    }

    // The states a drag entry plays on its own animator as it meets and leaves trigger targets.
    void checkDragAnimation(const GameObject& go, const LWItemDragTriggerAnimate& animate, const Transform* root) {
        const engine::Animator* animator = go.GetComponent<engine::Animator>();
        // A template has no scene JSON, so its place is the file alone.
        const Where at{m_CurrentFile, m_CurrentJson.is_null() ? std::string() : EntryPointer(m_CurrentJson, ShownPath(go, root))};
        for (const std::string* state : {&animate.EnterAnimateName, &animate.ExitAnimateName}) {
            // An empty name means that no animation is set for that moment, which is allowed.
            if (state->empty()) continue;
            if (!animator) {
                error(at,
                      ShownPath(go, root) + ": LWItemDragTriggerAnimate plays \"" + *state + "\", but the object has no Animator",
                      "unknown-object");
                // Returning here reports the lacking Animator once, not once for each of the two
                // names.
                return;
            }
            const auto& controller = animator->runtimeAnimatorController();
            if (!controller) return;
            bool found = false;
            // A state on any one layer of the controller is enough.
            for (const engine::AnimatorLayer& layer : controller->layers) found = found || layer.Find(*state) >= 0;
            if (!found)
                error(at,
                      ShownPath(go, root) + ": LWItemDragTriggerAnimate plays \"" + *state +
                          "\", which its animator controller lacks",
                      "unknown-state");
        }
    }

    // The states the drag entry of a template puts a touched target's first FSM into.
    const std::vector<std::string>& statesSetByEntry(const std::string& path) {
        // try_emplace makes the entry before the template is loaded, so each path is tried once
        // and a template that fails keeps an empty list. The reference handed out stays valid as
        // more templates are added, because std::map doesn't move its elements.
        auto [it, added] = m_EntryStates.try_emplace(path);
        if (!added) return it->second;
        auto tpl = engine::Resources::Load<engine::ObjectTemplate>(path);
        if (!tpl) return it->second;
        engine::ContentStaging holder("level check");
        GameObject* copy = engine::Instantiate(*tpl, &holder.transform());
        if (!copy) return it->second;
        Walk(copy->transform(), [&](const GameObject& go) {
            // A template that has both triggers adds both states, and one with neither adds none,
            // in which case checkItems has no state to ask for.
            if (go.GetComponent<OrnItemDragTrigger>()) it->second.push_back("s 2");
            if (go.GetComponent<OrnItemDragTrigger22>()) it->second.push_back("s 3");
        });
        return it->second;
    }

    // The state an animator action plays must be one of the object's animator controller.
    void checkAnimatorState(const fsm::GraphDef& g, const fsm::ActionDef& a, const fsm::RawJson* values, const GameObject& owner,
                            const Transform* root) {
        GameObject* target = object(param(g, a, values, "gameObject"), owner, root);
        auto state = param(g, a, values, "stateName");
        auto name = text(state);
        // An empty name asks for no state and passes. This comes before the Animator test, so an
        // object without an Animator is only reported when a state is really named.
        if (!target || !name || name->empty()) return;
        auto* animator = target->GetComponent<engine::Animator>();
        if (!animator) {
            error({g.file, a.location}, a.className + ": " + ShownPath(*target, root) + " has no Animator", "unknown-object");
            return;
        }
        const auto& controller = animator->runtimeAnimatorController();
        if (!controller) return;  // none set, or one that didn't load: the scene check says why
        for (const engine::AnimatorLayer& layer : controller->layers)
            if (layer.Find(*name) >= 0) return;
        error(state->at,
              a.className + ".stateName: the animator controller of " + ShownPath(*target, root) + " has no state \"" + *name +
                  "\"",
              "unknown-state");
    }

    // An event sent to the FSMs of another object must be one that one of them knows;
    // otherwise it is ignored there and nothing happens.
    void checkSentEvent(const fsm::GraphDef& g, const fsm::ActionDef& a, const fsm::RawJson* values, const GameObject& owner,
                        const Transform* root, const EventParams& p) {
        auto target = param(g, a, values, p.target);
        auto event = text(param(g, a, values, p.event));
        // Both the target and the event must be known values, and the target must be written as an
        // object with its own "target" kind.
        if (!target || !event || event->empty() || !target->value.is_object()) return;
        const Json& t = target->value;
        const std::string kind = t.value("target", Json()).is_string() ? t["target"].get<std::string>() : std::string();
        // Other kinds of target don't lead to one particular object, so they can't be judged here.
        if (kind != "gameObject" && kind != "fsm") return;
        // With children included, a descendant may be the one that knows the event, so the
        // object's own FSMs prove nothing.
        if (t.value("sendToChildren", Json()) == Json(true)) return;
        std::optional<ParamValue> objectValue;
        // Keeps the place of the whole target, so that an error shows up on the action's target
        // parameter. Without a "gameObject" entry the value stays empty, and object() takes the
        // owner.
        if (t.contains("gameObject")) objectValue = ParamValue{t["gameObject"], target->at};
        GameObject* go = object(objectValue, owner, root);
        if (!go) return;
        std::string only;
        if (kind == "fsm") {
            if (!t.value("fsmName", Json()).is_string()) return;
            only = t["fsmName"].get<std::string>();
        }
        bool anyFsm = false;
        // For the kind "gameObject" the name in only is empty and each FSM of the object is asked;
        // for "fsm" just those of that name. One that knows the event ends the check without an
        // error.
        for (fsm::FsmComponent* f : go->GetComponents<fsm::FsmComponent>()) {
            if (!only.empty() && f->fsmName() != only) continue;
            anyFsm = true;
            std::vector<engine::ContentError> ignored;
            auto graph = fsm::tools::GraphOf(*f, ignored);
            // A graph that can't be had counts as knowing the event, as its lack can't be proved.
            if (!graph || graph->KnowsEvent(*event)) return;
        }
        const std::string whom = ShownPath(*go, root);
        // Tells two failures apart: nobody there to receive the event, placed on the target
        // parameter, or receivers that don't know it, placed on the event parameter.
        if (!anyFsm)
            error(target->at,
                  a.className + "." + p.target + ": no FSM" + (only.empty() ? std::string() : " \"" + only + "\"") + " on " +
                      whom + " to send \"" + *event + "\" to",
                  "unknown-fsm");
        else
            error({g.file, a.location + "/" + p.event},
                  a.className + "." + p.event + ": " +
                      (only.empty() ? "no FSM on " + whom + " knows" : "FSM \"" + only + "\" on " + whom + " doesn't know") +
                      " the event \"" + *event + "\" (no transition or \"events\" entry names it)",
                  "unknown-event");
    }

    // Holds each level row's scene to exactly one LevelScene and one main camera, using the facts
    // the scene visits left. Two rows that share a scene each get their own errors, under their
    // own level's ID.
    void checkLevels() {
        for (const auto& [row, level] : m_Levels.rows) {
            const std::string at = TableRows<LevelVo>::At(row, "Path");
            if (level.Path.empty() || !engine::SceneLoader::SceneExists(level.Path)) {
                error({m_Levels.file, at},
                      "table Configs/LevelCfg row " + std::to_string(row) + ": no scene \"" + level.Path + "\"", "missing-scene");
                continue;
            }
            auto facts = m_Scenes.find(level.Path);
            if (facts == m_Scenes.end() || !facts->second.built) continue;  // unreadable: the scene check says why
            const SceneFacts& s = facts->second;
            const std::string who = "level \"" + level.ID + "\": ";
            if (s.levelScenes.empty())
                error({s.file, "/objects"}, who + "no LevelScene component (a level scene has exactly one)", "level-scene");
            // Starts at 1 because the first component is accepted; each further one gets an error
            // at its own entry in the scene file.
            for (std::size_t i = 1; i < s.levelScenes.size(); ++i)
                error({s.file, s.pointers.at(s.levelScenes[i])},
                      who + "a second LevelScene component, on " + s.levelScenes[i] + " (the first is on " + s.levelScenes[0] +
                          "; a level scene has exactly one)",
                      "level-scene");
            for (const std::string& p : s.taggedWithoutCamera)
                error({s.file, s.pointers.at(p)}, who + p + " is tagged \"MainCamera\" but has no Camera", "main-camera");
            // A tagged object without a Camera doesn't count, so a scene with nothing else gets
            // this error as well as the one above.
            if (s.mainCameras.empty())
                error({s.file, "/objects"}, who + "no main camera (an object tagged \"MainCamera\" with a Camera)",
                      "main-camera");
            for (std::size_t i = 1; i < s.mainCameras.size(); ++i)
                error({s.file, s.pointers.at(s.mainCameras[i])},
                      who + "a second main camera, " + s.mainCameras[i] + " (the first is " + s.mainCameras[0] + ")",
                      "main-camera");
        }
    }

    // Checks two lists of names in each item row: UseTarget against the objects armed by
    // LWItemDrop, and Triggers against the objects with a 2D collider and their FSM states. Both
    // match by object name over all visited scenes and templates, not within a single level.
    void checkItems() {
        for (const auto& [row, item] : m_Items.rows) {
            for (std::size_t k = 0; k < item.UseTarget.size(); ++k) {
                const std::string& name = item.UseTarget[k];
                // Inserted before the test that skips armed names, since Finish compares the armed
                // targets with this set and needs those names in it.
                m_UseTargets.insert(name);
                if (m_DropTargets.contains(name)) continue;
                const Where at{m_Items.file, TableRows<BagItemVo>::At(row, "UseTarget/" + std::to_string(k))};
                const std::string head =
                    "table Configs/BagItemCfg row " + std::to_string(row) + ": use target \"" + name + "\": ";
                if (m_Names.contains(name))
                    error(at, head + "no LWItemDrop arms an object of that name, so the item can't be dropped there",
                          "unknown-use-target");
                else
                    error(at, head + "no scene or template has an object of that name", "unknown-use-target");
            }
            // The drag entry decides which states are required, so an item with a template of its
            // own is judged by that template and the rest by the common one.
            const std::string entry = item.CustomPrefab.empty() ? BagItem::DragItemPrefabPath : item.CustomPrefab;
            for (std::size_t k = 0; k < item.Triggers.size(); ++k) {
                const std::string& name = item.Triggers[k];
                // A known collider leads to the state check and skips the error below. For
                // example, if the drag entry carries OrnItemDragTrigger, at least one collider
                // object of this name has to have "s 2" in its first FSM.
                if (m_Colliders.contains(name)) {
                    for (const std::string& state : statesSetByEntry(entry))
                        if (!m_TriggerStates[name].contains(state))
                            error({m_Items.file, TableRows<BagItemVo>::At(row, "Triggers/" + std::to_string(k))},
                                  "table Configs/BagItemCfg row " + std::to_string(row) + ": trigger \"" + name +
                                      "\": the drag entry " + entry + " puts the first FSM of what it touches into \"" + state +
                                      "\", which no \"" + name + "\" has",
                                  "unknown-state");
                    continue;
                }
                error({m_Items.file, TableRows<BagItemVo>::At(row, "Triggers/" + std::to_string(k))},
                      "table Configs/BagItemCfg row " + std::to_string(row) + ": trigger \"" + name +
                          "\": no object of that name has a 2D collider for the dragged item to touch",
                      "unknown-trigger");
            }
        }
    }

    engine::ContentReport& m_Report;
    TableRows<BagItemVo> m_Items;
    TableRows<LevelVo> m_Levels;
    std::map<std::string, LevelVo> m_LevelOfScene;
    std::map<std::string, int> m_StagesOfScene;  // level scenes' m_TotalStage
    std::string m_CurrentFile;                   // the scene or template being looked at
    Json m_CurrentJson;                          // the scene file's JSON (null for a template)
    std::set<int> m_Achievements;
    bool m_HaveAchievements = false;
    std::string m_AudioRoot;
    std::map<std::string, SceneFacts> m_Scenes;
    // The first two grow during the visits; m_UseTargets comes from the item table and stays empty
    // until checkItems runs.
    std::set<std::string> m_Names, m_Colliders, m_UseTargets;
    std::map<std::string, std::set<std::string>> m_TriggerStates;   // collider's name -> its first FSM's states
    std::map<std::string, std::vector<std::string>> m_EntryStates;  // drag template -> states it sets
    std::map<std::string, Where> m_DropTargets;                     // object name -> the first LWItemDrop arming it
    // The first OrnUnLockAch action seen, or empty if no visited graph has one.
    std::optional<Where> m_UnlockAt;
};

}  // namespace

// Scenes and templates come from the engine's own lists, and assetsDir is only used to search for
// graph assets. Scenes go first, so an object armed in both a scene and a template is reported at
// its place in the scene.
void CheckLevelContent(const std::string& assetsDir, engine::ContentReport& report) {
    LevelChecker checker(report);
    for (const std::string& name : engine::SceneLoader::SceneNames()) checker.VisitScene(name);
    for (const std::string& path : engine::TemplatePaths()) checker.VisitTemplate(path);
    for (const std::string& path : fsm::tools::FindGraphAssets(assetsDir + "/Resources")) checker.VisitGraphAsset(path);
    checker.Finish();
}

// Only registers the function under the name "levels"; the tables and scenes are read when the
// check runs.
void RegisterLevelContentCheck() { engine::ContentCheck::Register("levels", CheckLevelContent); }

}  // namespace lockwyn::check
