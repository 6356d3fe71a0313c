/*
 * Reads the running game into an Observation: a text key that tells states apart, the bag, the
 * stage, the panels shown and the moves a player could make next. Observe builds the key from the
 * save, the global variables and each loaded scene's object tree, written by KeyOf. While the
 * level is open and no panel waits for an answer, ListMoves turns stage buttons, tappable objects,
 * bag items and hinted codes into script lines. A change that is missing from the key makes two
 * states count as one.
 */
#include "game/solver/SolverObserver.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <set>

#include "engine/animation/Animator.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/fsm/FsmComponent.h"
#include "engine/fsm/Variable.h"
#include "engine/object/World.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/core/JVDirector.h"
#include "framework/ui/input/JVInputModule.h"
#include "framework/ui/widgets/JVEventTriggerListener.h"
#include "game/data/progress/LWUserDataManager.h"
#include "game/data/tables/BagItemVoCfgMgr.h"
#include "game/flow/LevelScene.h"
#include "game/gameplay/bag/BagItem.h"
#include "game/gameplay/bag/LWItemDropComponent.h"

namespace lockwyn::solver {
namespace {

constexpr const char* kWinPanel = "JVUICanvas/GameWinPanel";
constexpr const char* kLosePanel = "JVUICanvas/GameLosePanel";
constexpr const char* kStageButtons[] = {"JVUICanvas/GameUI/StageBtnBox/PreStageBtn",
                                         "JVUICanvas/GameUI/StageBtnBox/NextStageBtn"};
// Panel and the button that confirms it, in the order they are answered.
constexpr const char* kConfirms[][2] = {
    {"JVUICanvas/GuidePanel", "JVUICanvas/GuidePanel/Box/Close"},
    {"JVUICanvas/GameUI/BagItemPanel", "JVUICanvas/GameUI/BagItemPanel/Box/OK"},
    {"JVUICanvas/GameUI/PickGOPanel", "JVUICanvas/GameUI/PickGOPanel/Box/OK"},
};
// Frames a drag out of the bag takes: enough to pull the slot out of the list.
constexpr int kDragFrames = 12;

bool Shown(const char* path) { return engine::GameObject::Find(path, false) != nullptr; }

// Two decimals keep tiny float differences from making new states: 1.231 and 1.234 both give 1.23.
// Values within 0.005 of zero are set to 0 first, or -0.004 would print as -0.00 and differ from
// 0.00.
std::string Rounded(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", std::fabs(v) < 0.005f ? 0.0f : v);
    return buf;
}

std::string VariableText(const engine::fsm::FsmVariable& v) {
    using engine::fsm::VarType;
    switch (v.type()) {
        case VarType::Float: return Rounded(v.GetFloat());
        case VarType::Vector: {
            engine::Vector3 p = v.GetVector();
            return Rounded(p.x) + "," + Rounded(p.y) + "," + Rounded(p.z);
        }
        default: return v.ToString();
    }
}

// One object and what lies below it, into the key.
void KeyOf(const engine::GameObject& go, std::string& key) {
    // The text follows the tree, inactive objects included: an inactive Box with the children Lid
    // and Key gives Box!(Lid,Key). Positions are not written, so objects that differ only in where
    // they stand make the same key.
    key += go.name();
    if (!go.activeSelf()) key += '!';
    for (int i = 0; i < go.ComponentCount(); ++i) {
        engine::Component* c = go.ComponentAt(i);
        // Separate from the chain below, so a disabled component is marked as well as described.
        // In the chain only the first matching type writes.
        if (auto* b = dynamic_cast<engine::Behaviour*>(c); b && !b->enabled()) key += "~" + std::string(c->TypeName());
        if (auto* fsm = dynamic_cast<engine::fsm::FsmComponent*>(c)) {
            key += "[" + fsm->fsmName() + ":" + fsm->activeStateName();
            if (fsm->loaded())
                for (const auto& v : fsm->variables().all())
                    if (v->type() != engine::fsm::VarType::GameObject && v->type() != engine::fsm::VarType::Object)
                        key += " " + v->name() + "=" + VariableText(*v);
            key += "]";
        } else if (auto* mesh = dynamic_cast<engine::TextMesh*>(c)) {
            key += "'" + mesh->text() + "'";
        } else if (auto* text = dynamic_cast<engine::Text*>(c)) {
            key += "'" + text->text() + "'";
        } else if (auto* listener = dynamic_cast<Jova::JVEventTriggerListener*>(c)) {
            // The same test as Armed, so an object that starts or stops taking taps makes a new
            // state.
            if (listener->RaycasetValid && listener->OnClick.HasHandlers()) key += "+tap";
        } else if (auto* drop = dynamic_cast<LWItemDropComponent*>(c)) {
            if (drop->RaycasetValid) key += "+drop";
        } else if (auto* slot = dynamic_cast<BagItem*>(c)) {
            key += "<" + std::to_string(slot->ID()) + "x" + std::to_string(slot->PileNum()) + ">";
        } else if (auto* level = dynamic_cast<LevelScene*>(c)) {
            key += "<stage " + std::to_string(level->CurStage()) + ">";
        } else if (auto* selectable = dynamic_cast<engine::Selectable*>(c)) {
            if (!selectable->interactable()) key += "-off";
        } else if (auto* animator = dynamic_cast<engine::Animator*>(c)) {
            // Only the name of the state on layer 0 is written, not how far it has played, so
            // progress within one animation state adds nothing to the key.
            engine::AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
            if (info.valid) key += "{" + info.name + "}";
        }
    }
    const engine::Transform& t = go.transform();
    if (t.childCount() == 0) return;
    key += '(';
    for (int i = 0; i < t.childCount(); ++i) {
        if (i) key += ',';
        KeyOf(t.GetChild(i)->gameObject(), key);
    }
    key += ')';
}

// Visits the object before its children, inactive ones too. The visitor must not add or remove
// children, as the loop goes by index.
template <class F>
void WalkObjects(engine::GameObject& go, F&& visit) {
    visit(go);
    engine::Transform& t = go.transform();
    for (int i = 0; i < t.childCount(); ++i) WalkObjects(t.GetChild(i)->gameObject(), visit);
}

template <class F>
void WalkActiveScene(F&& visit) {
    // Taps and drags come from the active scene only, while Observe writes the key from each
    // loaded scene.
    for (engine::GameObject* root : engine::World::Get().ActiveScene().GetRootGameObjects()) WalkObjects(*root, visit);
}

// The slash test keeps names with a common start apart: Room1/Box is under Room1, Room10/Box is
// not, as its next character is 0.
bool Under(const std::string& path, const std::string& prefix) {
    return path == prefix || (path.size() > prefix.size() && path.compare(0, prefix.size(), prefix) == 0 &&
                              path[prefix.size()] == '/');
}

// Where a tap on the object lands. `located` says whether the script runner finds that
// place by the object's name (it knows renderers and UI rectangles); an object without either,
// such as a bare trigger, is reached at its position through the main camera.
std::optional<engine::Vector2> OnScreen(engine::GameObject& go, bool* located = nullptr) {
    std::optional<engine::Vector2> p = engine::ScriptRunner::Get().Locate(go);
    if (located) *located = p.has_value();
    if (!p) {
        engine::Camera* cam = engine::Camera::main();
        if (!cam) return std::nullopt;
        engine::Vector3 s = cam->WorldToScreenPoint(go.transform().position());
        p = engine::Vector2{s.x, s.y};
    }
    // A place off the screen can't be pressed, so it gives no move. x equal to the width is
    // already off, x 0 is still on.
    if (p->x < 0 || p->y < 0 || p->x >= float(engine::Screen::width()) || p->y >= float(engine::Screen::height()))
        return std::nullopt;
    return p;
}

std::string Number(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.0f", v);
    return buf;
}

// A tap on the object: by its path when the path names it (and the runner can place it),
// else by its place.
std::string TapLine(engine::GameObject& go, engine::Vector2 at) {
    // Find answers a single object per path, so of two objects sharing Room1/Coin only the one it
    // finds is tapped by path; the other gets its coordinates, with the path as a trailing remark.
    const std::string path = go.Path();
    bool located = false;
    OnScreen(go, &located);
    if (located && engine::GameObject::Find(path, false) == &go) return "tap-object " + path;
    return "tap " + Number(at.x) + " " + Number(at.y) + "  # " + path;
}

std::string DragLine(engine::GameObject& from, engine::Vector2 a, engine::GameObject& to, engine::Vector2 b,
                     const std::string& what) {
    // Both ends must be reachable by path, or both go by coordinates: the two forms are not mixed
    // in one line.
    const std::string fromPath = from.Path(), toPath = to.Path();
    bool fromLocated = false, toLocated = false;
    OnScreen(from, &fromLocated);
    OnScreen(to, &toLocated);
    if (fromLocated && toLocated && engine::GameObject::Find(fromPath, false) == &from &&
        engine::GameObject::Find(toPath, false) == &to)
        return "drag-object " + fromPath + " " + toPath + " " + std::to_string(kDragFrames) + "  # " + what;
    return "drag " + Number(a.x) + " " + Number(a.y) + " " + Number(b.x) + " " + Number(b.y) + " " +
           std::to_string(kDragFrames) + "  # " + what + " onto " + toPath;
}

bool Armed(const engine::GameObject& go) {
    auto* l = go.GetComponent<Jova::JVEventTriggerListener>();
    return l && l->RaycasetValid && l->OnClick.HasHandlers();
}

// Lists moves in a fixed order: stage buttons, taps in tree order, drags, then codes. The search
// numbers its states by this order, so changing it renumbers them and can pick another win of
// equal length.
void ListMoves(const SolverHints& hints, Observation& out) {
    for (const char* path : kStageButtons) {
        engine::GameObject* go = engine::GameObject::Find(path, false);
        if (!go) continue;
        auto* button = go->GetComponent<engine::Selectable>();
        if (button && !button->IsInteractable()) continue;
        Move m;
        m.kind = Move::Kind::Stage;
        m.label = std::string("tap ") + path;
        m.steps = {{std::string("tap-object ") + path}};
        out.moves.push_back(std::move(m));
    }

    auto ignored = [&hints](const std::string& path) {
        for (const std::string& i : hints.ignore)
            if (Under(path, i)) return true;
        // Below a hinted keypad only the paths listed in keys stay tappable, matched exactly: with
        // the key Del, Room1/Keypad/Del stays, while Room1/Keypad/K4 and Room1/Keypad/Del/Icon go.
        // The pad's own object is not held back here.
        for (const KeypadHint& k : hints.keypads) {
            if (!Under(path, k.keypad) || path == k.keypad) continue;
            const std::string rel = path.substr(k.keypad.size() + 1);
            if (std::find(k.keys.begin(), k.keys.end(), rel) == k.keys.end()) return true;
        }
        return false;
    };

    std::vector<engine::GameObject*> slots;
    std::map<std::string, std::vector<engine::GameObject*>> byName;
    WalkActiveScene([&](engine::GameObject& go) {
        if (!go.activeInHierarchy()) return;
        // Noted before the Armed test, since a drag target need not take taps. The drags wait
        // until the walk is over because a target can come after the slot in the tree.
        byName[go.name()].push_back(&go);
        if (auto* slot = go.GetComponent<BagItem>(); slot && slot->PileNum() > 0 && slot->State() == 0 && slot->Vo())
            slots.push_back(&go);
        if (!Armed(go)) return;
        const std::string path = go.Path();
        if (ignored(path)) return;
        auto at = OnScreen(go);
        if (!at) return;
        Move m;
        m.kind = Move::Kind::Tap;
        m.label = "tap " + path;
        m.steps = {{TapLine(go, *at)}};
        out.moves.push_back(std::move(m));
    });

    for (engine::GameObject* slotGo : slots) {
        auto* slot = slotGo->GetComponent<BagItem>();
        auto from = OnScreen(*slotGo);
        if (!from) continue;
        const BagItemVo& vo = *slot->Vo();
        const std::string what = "item " + std::to_string(vo.ID) + " (" + vo.IconUrl + ")";
        // Keeps it to one drag at most per slot and target, even when the item's lists name the
        // target twice.
        std::set<engine::GameObject*> done;
        auto offer = [&](const std::string& name, bool needArmedDrop) {
            auto it = byName.find(name);
            if (it == byName.end()) return;
            for (engine::GameObject* target : it->second) {
                if (!done.insert(target).second) continue;
                if (needArmedDrop) {
                    auto* drop = target->GetComponent<LWItemDropComponent>();
                    if (!drop || !drop->RaycasetValid) continue;
                }
                auto to = OnScreen(*target);
                if (!to) continue;
                Move m;
                m.kind = Move::Kind::Drag;
                m.itemId = vo.ID;
                m.label = "drag " + what + " onto " + target->Path();
                m.steps = {{DragLine(*slotGo, *from, *target, *to, what)}};
                out.moves.push_back(std::move(m));
            }
        };
        for (const std::string& name : vo.UseTarget) offer(name, true);
        // Passing over a trigger does something of its own (a hint, a mark of paint).
        for (const std::string& name : vo.Triggers) offer(name, false);
    }

    for (const KeypadHint& k : hints.keypads) {
        engine::GameObject* pad = engine::GameObject::Find(k.keypad, false);
        if (!pad) continue;
        out.keypadsShown.push_back(k.keypad);
        // Checked apart from the moves below, which stop at a code's first unusable key and so
        // would not find each missing one. Repeats do no harm, as the search keeps them in a set.
        for (const std::vector<std::string>& code : k.codes)
            for (const std::string& key : code)
                if (!engine::GameObject::Find(k.keypad + "/" + key, true)) out.keysMissing.push_back(k.keypad + "/" + key);
        for (const std::vector<std::string>& code : k.codes) {
            Move m;
            m.kind = Move::Kind::Code;
            m.label = "type";
            bool usable = true;
            // A code is one move with one step per key, labelled for example "type K4 K0 on
            // Room1/Keypad". Each key must be on screen and armed now, before the first is
            // pressed; if one isn't, the whole code is dropped.
            for (const std::string& key : code) {
                engine::GameObject* keyGo = engine::GameObject::Find(k.keypad + "/" + key, false);
                std::optional<engine::Vector2> at = keyGo ? OnScreen(*keyGo) : std::nullopt;
                if (!keyGo || !at || !Armed(*keyGo)) {
                    usable = false;
                    break;
                }
                m.label += " " + key;
                m.steps.push_back({TapLine(*keyGo, *at)});
            }
            if (!usable) continue;
            m.label += " on " + k.keypad;
            out.moves.push_back(std::move(m));
        }
    }
}

}  // namespace

// Answers the first panel of kConfirms that shows together with its button, so the guide goes
// before the item panels. Empty when none waits.
std::string ConfirmLine() {
    for (const auto& c : kConfirms)
        if (Shown(c[0]) && Shown(c[1])) return std::string("tap-object ") + c[1];
    return {};
}

Observation Observe(const SolverHints& hints, bool moves) {
    Observation out;
    out.won = Shown(kWinPanel);
    // A win panel outranks a lose panel, so won and lost are never both true.
    out.lost = !out.won && Shown(kLosePanel);
    out.confirm = ConfirmLine();

    std::string& key = out.key;
    key = LWUserDataManager::SP().Data().ToText();
    key += '\n';
    if (Jova::JVDirector* director = Jova::JVDirector::SP())
        if (auto* input = director->JVInputModule(); input && input->Ban()) key += "ban\n";
    for (const auto& v : engine::fsm::GlobalVariables::Get().all()) key += v->name() + "=" + VariableText(*v) + " ";
    key += '\n';
    std::map<int, int> bag;
    for (engine::Scene* scene : engine::World::Get().LoadedScenes()) {
        for (engine::GameObject* root : scene->GetRootGameObjects()) {
            KeyOf(*root, key);
            key += '\n';
            WalkObjects(*root, [&](engine::GameObject& go) {
                // Slots with the same ID add up. A slot in state 1 counts one more than its pile:
                // 2 gives 3, and an empty pile still counts 1.
                if (auto* slot = go.GetComponent<BagItem>(); slot && slot->ID() != 0)
                    bag[slot->ID()] += slot->PileNum() + (slot->State() == 1 ? 1 : 0);
                if (auto* level = go.GetComponent<LevelScene>()) out.stage = level->CurStage();
            });
        }
    }
    for (const auto& [id, count] : bag) {
        // An ID with nothing left is dropped from the bag, which the search reads as the item
        // having been used.
        if (count <= 0) continue;
        const BagItemVo* vo = BagItemVoCfgMgr::SP().GetConfig(id);
        out.bag.push_back({id, count, vo ? vo->IconUrl : std::string()});
    }
    // A won, lost or waiting state gets no moves; the search doesn't expand such states either.
    if (moves && !out.won && !out.lost && out.confirm.empty()) ListMoves(hints, out);
    return out;
}

}  // namespace lockwyn::solver
