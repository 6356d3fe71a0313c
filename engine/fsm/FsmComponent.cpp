/*
 * Runs one state machine on a scene object from a graph that Load resolves and Build turns into
 * variables, states and bound actions, once per component. Events sent directly, as messages or
 * from the delayed list end in ProcessEvent, which offers them to the current state's actions and
 * then looks for a transition. States are entered through SwitchTo, which exits the old state,
 * enters the new one and loops over requests made meanwhile. Action hooks can call back into the
 * FSM, so code that runs them copies m_EntrySerial or m_StopSerial first and gives up when the
 * value has moved. Errors gathered in m_Errors during loading leave the FSM inactive.
 */
#include "engine/fsm/FsmComponent.h"

#include <algorithm>

#include "engine/content/ContentErrors.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/fsm/ActionRegistry.h"
#include "engine/fsm/ParamContext.h"
#include "engine/fsm/Trace.h"

namespace engine::fsm {
namespace {

// A graph whose events bounce between states without end would hang the frame.
constexpr int kMaxSwitchesPerFrame = 1000;
// Delays are game time; this keeps float steps from adding a frame.
constexpr float kDelayEpsilon = 1e-5f;

// The handles are weak, so being listed doesn't keep an FSM alive; readers must skip handles whose
// FSM is gone, as All() does.
std::vector<WeakRef<FsmComponent>>& LiveFsms() {
    static auto& all = *new std::vector<WeakRef<FsmComponent>>();  // never freed (static teardown)
    return all;
}

// Shared by all FSMs, so an id is unique across them. It starts at 1 because SendEvent answers 0
// for an event delivered at once.
DelayedEventId g_NextDelayedId = 1;

// The name queries return const references, so their fallback values need storage that outlives
// the call.
const std::string kNoState;
const std::string kDefaultName = "FSM";

// A quiet context standing at a JSON path already made into text ("/states/0/actions/1"):
// its errors are reported once, through the content-error channel.
JsonReadContext QuietAt(const std::string& file, const std::string& path) {
    // Push gets the path without its leading slash: "/states/0/actions/1" goes in as
    // "states/0/actions/1". A path of "" or "/" adds nothing.
    JsonReadContext ctx(file);
    ctx.SetQuiet(true);
    if (path.size() > 1) ctx.Push(path.substr(1));
    return ctx;
}

}  // namespace

FsmComponent::FsmComponent() {
    // Freed FSMs leave empty handles; sweep them now and then, not on every construction.
    static std::size_t sweepAt = 64;
    AppendDroppingFreed(LiveFsms(), this, sweepAt, 64);
}

FsmComponent::~FsmComponent() = default;

// These strings are the keys that content uses, so renaming one breaks existing data.
// Restart-on-enable has no key here: it comes from the graph or from SetRestartOnEnable.
void FsmComponent::describe(TypeBuilder<FsmComponent>& b) {
    b.Name("FSM")
        .Field("fsmName", &FsmComponent::m_Name)
        .Field("graph", &FsmComponent::m_GraphPath)
        .Field("inline", &FsmComponent::m_Inline)
        .Field("variables", &FsmComponent::m_VariableValues)
        .Field("startState", &FsmComponent::m_StartStateField);
}

// Works before Load too. While m_Graph is unset, the name is taken from the graph asset, which may
// load it, or from the "name" key of the inline JSON without parsing the rest.
const std::string& FsmComponent::fsmName() const {
    if (!m_Name.empty()) return m_Name;
    if (m_Graph && !m_Graph->name.empty()) return m_Graph->name;
    if (!m_Graph && !m_GraphPath.value.empty()) {
        const GraphLoadResult& r = LoadGraph(m_GraphPath.value);
        if (r.graph && !r.graph->name.empty()) return r.graph->name;
    }
    if (!m_Graph && !m_Inline.empty() && m_Inline.value.is_object()) {
        auto it = m_Inline.value.find("name");
        if (it != m_Inline.value.end() && it->is_string()) return it->get_ref<const std::string&>();
    }
    return kDefaultName;
}

// Only stores the JSON, as SetVariableValues does. Load does its work once, so a call after it
// doesn't change the built FSM.
void FsmComponent::SetGraphJson(Json graph, std::string file, std::string path) {
    m_Inline = {std::move(graph), std::move(file), std::move(path)};
}

void FsmComponent::SetVariableValues(Json values, std::string file, std::string path) {
    m_VariableValues = {std::move(values), std::move(file), std::move(path)};
}

std::string FsmComponent::Label() const { return gameObject().Path() + " [" + fsmName() + "]"; }

void FsmComponent::LogWarning(std::string_view message) const {
    Log::Warning("FSM " + Label() + ": " + std::string(message));
}

void FsmComponent::Trace(const std::string& message) const {
    if (IsTraceOn()) Log::Info("fsm " + Label() + ": " + message);
}

// --- building ---

std::shared_ptr<const GraphDef> FsmComponent::ResolveGraph() {
    // A graph handed over with SetGraph comes first, then the inline one, then the resource path.
    if (m_Graph) return m_Graph;
    if (!m_Inline.empty()) {
        JsonReadContext ctx = QuietAt(m_Inline.file, m_Inline.path);
        std::shared_ptr<const GraphDef> g = ParseGraph(m_Inline.value, ctx);
        Keep(ctx);
        // Any error rejects the inline graph, even if the parser still produced one.
        return ctx.ok() ? g : nullptr;
    }
    // Messages about this FSM name where it is written (file and JSON path) and its object.
    auto here = [this](const LocatedString* field) {
        if (field && !field->file.empty()) return QuietAt(field->file, field->path);
        // With no source file recorded, the object's path takes the place of the file name in
        // messages.
        return QuietAt(m_SourceFile.empty() ? gameObject().Path() : m_SourceFile, m_SourcePath);
    };
    if (!m_GraphPath.value.empty()) {
        const GraphLoadResult& r = LoadGraph(m_GraphPath.value);  // reported when first loaded
        // Copied even when a graph comes back, because Build answers false if m_Errors holds
        // anything.
        m_Errors = r.errors;
        if (!r.graph && r.missing) {
            // The graph's own report names only the resource; each FSM using it says where.
            JsonReadContext ctx = here(&m_GraphPath);
            ctx.Error("FSM \"" + fsmName() + "\" on " + gameObject().Path() + " names the graph \"" + m_GraphPath.value +
                      "\", which does not exist");
            Keep(ctx);
        }
        return r.graph;
    }
    JsonReadContext ctx = here(nullptr);
    ctx.Error("FSM \"" + fsmName() + "\" on " + gameObject().Path() + " has no graph (set \"graph\" or \"inline\")");
    Keep(ctx);
    return nullptr;
}

// Tries once: later calls answer with the first outcome, so a broken graph isn't built and
// reported again on each use.
bool FsmComponent::Load() {
    if (m_Loaded) return !m_Failed;
    // Set before the work starts, so a call to Load from inside the build returns at once and
    // doesn't recurse.
    m_Loaded = true;
    m_Graph = ResolveGraph();
    if (!m_Graph || !Build()) {
        m_Failed = true;
        // Build may have filled some states before failing; dropping them frees their actions.
        m_States.clear();
        Log::Error("FSM " + Label() + " is inactive: its graph has errors (reported above)");
        return false;
    }
    return true;
}

// Goes on after an error, so one load reports as many problems as it can. Variables must be
// declared before the actions are made, because action parameters bind to them.
bool FsmComponent::Build() {
    const GraphDef& g = *m_Graph;

    // Variables: the graph's declarations and values, then this object's values. A value that
    // names a missing object is reported but doesn't stop the FSM (the forms were checked).
    for (const VariableDef& def : g.variables) {
        FsmVariable* v = m_Variables.Declare(def.name, def.type);
        if (!def.value.is_null()) {
            JsonReadContext resolve = QuietAt(g.file, def.location + "/value");
            ReadVariableValue(*v, def.value, resolve, &gameObject());
            ReportContentErrors(resolve);
        }
    }
    if (!m_VariableValues.empty()) {
        JsonReadContext at = QuietAt(m_VariableValues.file, m_VariableValues.path);
        if (!m_VariableValues.value.is_object()) {
            at.Error(std::string("expected an object of variable values, found ") + JsonKindName(m_VariableValues.value));
        } else {
            for (auto it = m_VariableValues.value.begin(); it != m_VariableValues.value.end(); ++it) {
                JsonReadContext::Scope s(at, it.key());
                FsmVariable* v = m_Variables.Find(it.key());
                if (!v) {
                    at.Error("the graph has no variable \"" + it.key() + "\"");
                    continue;
                }
                // Read twice on purpose. The first pass, without an object, checks the form, and
                // its errors go to `at`, which Keep stores, so they fail the build. The second
                // pass, with the object, has a context of its own whose errors are reported but
                // not stored.
                if (!ReadVariableValue(*v, it.value(), at, nullptr)) continue;
                JsonReadContext resolve = QuietAt(at.file(), at.Path());
                ReadVariableValue(*v, it.value(), resolve, &gameObject());
                ReportContentErrors(resolve);
            }
        }
        Keep(at);
    }

    // Actions, with their parameters bound to this FSM's variables.
    ParamContext params(m_Variables, &gameObject());
    // Sized once, so m_States[i] matches g.states[i] and the state indexes held by transitions
    // work on both.
    m_States.resize(g.states.size());
    for (std::size_t i = 0; i < g.states.size(); ++i) {
        RuntimeState& rs = m_States[i];
        // Points into the graph, which stays valid because m_Graph shares ownership of it.
        rs.def = &g.states[i];
        for (const ActionDef& ad : g.states[i].actions) {
            JsonReadContext at = QuietAt(g.file, ad.location);
            std::unique_ptr<StateAction> a = ActionRegistry::Get().Build(ad.params, at);
            Keep(at);
            // A bad action is left out and the loop goes on to the next; the error just kept makes
            // Build fail at the end.
            if (!a || !at.ok()) continue;
            a->m_Fsm = WeakRef<FsmComponent>(this);
            rs.actions.push_back(std::move(a));
        }
    }

    // A choice made through SetRestartOnEnable before the build wins over the graph's setting.
    if (!m_RestartSet) m_RestartOnEnable = g.restartOnEnable;
    // The component's own start state wins over the graph's. An unknown name still falls back to
    // the graph's index below, but the error kept here makes the build fail.
    if (m_StartIndex < 0 && !m_StartStateField.value.empty()) {
        m_StartIndex = g.FindState(m_StartStateField.value);
        if (m_StartIndex < 0) {
            JsonReadContext at = QuietAt(m_StartStateField.file.empty() ? gameObject().Path() : m_StartStateField.file,
                                         m_StartStateField.path);
            at.Error("unknown start state \"" + m_StartStateField.value + "\" for FSM \"" + fsmName() + "\"");
            Keep(at);
        }
    }
    if (m_StartIndex < 0) m_StartIndex = g.startIndex;
    return m_Errors.empty();
}

// Appends, so errors from resolving the graph and from building it add up. Use it only for errors
// that must stop the FSM; for others call ReportContentErrors alone.
void FsmComponent::Keep(const JsonReadContext& ctx) {
    ReportContentErrors(ctx);
    m_Errors.insert(m_Errors.end(), ctx.errors().begin(), ctx.errors().end());
}

int FsmComponent::StateIndex(std::string_view name) const { return m_Graph ? m_Graph->FindState(name) : -1; }

// Builds the FSM on first use. After a failed build the set is still returned, holding whatever
// was declared before the failure.
VariableSet& FsmComponent::variables() {
    Load();
    return m_Variables;
}

// --- queries ---

bool FsmComponent::running() const {
    // Each condition can change inside an action hook, so Update asks again after running one.
    return m_Initialized && !m_Stopped && !m_Failed && m_Current >= 0 && isActiveAndEnabled();
}

const std::string& FsmComponent::activeStateName() const {
    if (m_Current < 0 || m_Current >= static_cast<int>(m_States.size())) return kNoState;
    return m_States[m_Current].def->name;
}

const std::string& FsmComponent::startStateName() const {
    if (!m_Graph) return kNoState;
    // Before the build m_StartIndex is -1, and the graph's own start state is the answer.
    int i = m_StartIndex >= 0 ? m_StartIndex : m_Graph->startIndex;
    return m_Graph->states[i].name;
}

void FsmComponent::SetRestartOnEnable(bool on) {
    m_RestartOnEnable = on;
    m_RestartSet = true;
}

// Comparing by name calls fsmName(), which may load a graph asset for an FSM that isn't built yet.
FsmComponent* FsmComponent::Find(const GameObject& object, std::string_view name) {
    for (FsmComponent* f : object.GetComponents<FsmComponent>())
        if (name.empty() || f->fsmName() == name) return f;
    return nullptr;
}

// The pointers are good only until something destroys an FSM. A caller that runs hooks while
// walking the list should hold WeakRefs, as Deliver does.
std::vector<FsmComponent*> FsmComponent::All() {
    std::vector<FsmComponent*> out;
    for (auto& r : LiveFsms())
        if (FsmComponent* f = r.GetAlive()) out.push_back(f);
    return out;
}

// --- lifecycle ---

void FsmComponent::Start() {
    // An event may have started the FSM already; starting again would enter the start state twice.
    if (!m_Initialized && Load()) StartMachine();
}

void FsmComponent::OnEnable() {
    // Before the first start there is nothing to resume; Start or an event does that.
    if (!m_Initialized || m_Failed) return;
    int resume = m_ResumeIndex;
    // Cleared before switching, so the stored state is used for one enable only.
    m_ResumeIndex = -1;
    if (m_Stopped) {
        m_Stopped = false;
        Trace("restarts");
        // A state chosen while disabled takes the place of the start state for this restart.
        SwitchTo(resume >= 0 ? resume : m_StartIndex, "restart on enable");
    } else if (resume >= 0) {
        SwitchTo(resume, "state set while disabled");
    }
}

void FsmComponent::OnDisable() {
    if (!m_Initialized || m_Stopped) return;
    // Without restart-on-enable the FSM only pauses: its state, entered actions and delayed events
    // stay as they are. Destruction stops it regardless, so the actions get their OnExit.
    if (m_RestartOnEnable || IsDestroyed()) StopMachine();
}

void FsmComponent::OnDestroy() {
    if (m_Initialized && !m_Stopped) StopMachine();
    // Needed apart from StopMachine, since an FSM that never started or is already stopped can
    // still hold delayed events.
    m_Delayed.clear();
}

void FsmComponent::StartMachine() {
    // Set before entering the state, so an event sent from an action's OnEnter finds the FSM
    // started and doesn't start it again.
    m_Initialized = true;
    m_Stopped = false;
    Trace("starts in '" + startStateName() + "'");
    SwitchTo(m_StartIndex, "start");
}

void FsmComponent::StopMachine() {
    // Must come before m_Current is reset, because it uses m_Current to find the actions to leave.
    ExitCurrent();
    if (m_Current >= 0) Trace("stops in '" + activeStateName() + "'");
    m_Current = -1;
    // Drops a queued request, so a SwitchTo loop further up the stack doesn't enter another state
    // after the stop.
    m_PendingSwitch = -1;
    m_Stopped = true;
    m_Delayed.clear();
    // Tells SwitchTo, EnterState and TickDelayed, which may be running further up the stack, that
    // the FSM was stopped beneath them.
    ++m_StopSerial;
}

// --- states ---

bool FsmComponent::CountSwitch() {
    if (m_SwitchFrame != Time::frameCount()) {
        m_SwitchFrame = Time::frameCount();
        m_SwitchesThisFrame = 0;
        m_LoopReported = false;
    }
    if (++m_SwitchesThisFrame <= kMaxSwitchesPerFrame) return true;
    if (!m_LoopReported) {
        m_LoopReported = true;
        Log::Error("FSM " + Label() + ": more than " + std::to_string(kMaxSwitchesPerFrame) +
                   " state changes in one frame (a loop of transitions?); stopped in '" + activeStateName() + "'");
    }
    return false;
}

// True means that the name is known, not that the state was entered: a switch asked for while
// actions are exiting is ignored.
bool FsmComponent::SetState(std::string_view stateName) {
    if (!Load()) return false;
    int index = StateIndex(stateName);
    if (index < 0) {
        LogWarning("no state \"" + std::string(stateName) + "\"");
        return false;
    }
    if (!m_Initialized) {
        m_StartIndex = index;
        Trace("start state set to '" + std::string(stateName) + "'");
    } else if (!isActiveAndEnabled() || m_Stopped) {
        m_ResumeIndex = index;
        Trace("will enter '" + std::string(stateName) + "' when enabled");
    } else {
        SwitchTo(index, "set state");
    }
    return true;
}

void FsmComponent::SwitchTo(int state, std::string_view why) {
    if (m_Exiting) {
        Trace("ignores a switch to '" + m_States[state].def->name + "' while leaving its state");
        return;
    }
    // Holds one request, so a later one replaces an earlier one. If OnEnter in A asks for B and
    // then for C, the loop goes from A to C and never enters B.
    m_PendingSwitch = state;
    m_PendingWhy = std::string(why);
    if (m_InSwitch) return;  // the switch in progress goes on to it
    m_InSwitch = true;
    // Looping here, instead of calling SwitchTo from within itself, keeps the stack flat when
    // states pass straight through one another.
    while (m_PendingSwitch >= 0) {
        int next = m_PendingSwitch;
        std::string reason = std::move(m_PendingWhy);
        m_PendingSwitch = -1;
        // The request was already taken out, so breaking drops it and leaves the FSM in the state
        // it had reached.
        if (!CountSwitch()) break;
        std::uint64_t stops = m_StopSerial;
        const std::string from = activeStateName();
        ExitCurrent();
        if (stops != m_StopSerial) break;  // an exit hook stopped the FSM
        // Trace tests this too; testing first avoids building the text when tracing is off.
        if (IsTraceOn())
            Trace((from.empty() ? std::string("enters") : "'" + from + "' ->") + " '" + m_States[next].def->name + "' (" +
                  reason + ")");
        EnterState(next);
    }
    m_InSwitch = false;
}

// Only entered actions get OnExit. If the second of three actions switches state in its OnEnter,
// the first two are exited and the third is skipped. m_Current is left alone for the caller to
// change.
void FsmComponent::ExitCurrent() {
    if (m_Current < 0) return;
    m_Exiting = true;
    for (auto& a : m_States[m_Current].actions)
        if (a->m_Entered) {
            // Cleared before the hook, so a stop from inside OnExit can't exit the same action
            // twice.
            a->m_Entered = false;
            a->OnExit();
        }
    m_Exiting = false;
}

void FsmComponent::EnterState(int state) {
    m_Current = state;
    // Goes up on each entry, so re-entering the same state is noticed too, which comparing
    // m_Current would miss.
    const std::uint64_t serial = ++m_EntrySerial;
    const std::uint64_t stops = m_StopSerial;
    m_EnteredFrame = Time::frameCount();
    m_FinishedSent = false;
    RuntimeState& rs = m_States[state];
    // All flags are reset before the first OnEnter, so values from an earlier visit can't make the
    // state look finished or pass events to actions not yet entered.
    for (auto& a : rs.actions) {
        a->m_Entered = false;
        a->m_Finished = false;
    }
    // OnInit runs once per state, before its first OnEnter; a restart doesn't repeat it.
    if (!rs.initialised) {
        rs.initialised = true;
        for (auto& a : rs.actions) a->OnInit();
    }
    for (auto& a : rs.actions) {
        a->m_Entered = true;
        a->OnEnter();
        // An event or a stop during OnEnter leaves the rest of the state unentered.
        if (m_PendingSwitch >= 0 || serial != m_EntrySerial || stops != m_StopSerial) return;
    }
    CheckFinished();
}

// Sends the finished event at most once per entry, when each action has been entered and has
// finished. A state without actions passes the loop at once and so finishes as soon as it is
// entered.
void FsmComponent::CheckFinished() {
    if (m_FinishedSent || m_Current < 0) return;
    for (auto& a : m_States[m_Current].actions)
        if (!a->m_Entered || !a->m_Finished) return;
    m_FinishedSent = true;
    ProcessEvent(kFinishedEvent);
}

// --- events ---

bool FsmComponent::OnMessage(std::string_view message, const std::string& argument) {
    if (message != "SendEvent" || argument.empty()) return false;
    SendEvent(argument);
    // The message counts as handled even if the FSM then ignores the event, for example while
    // disabled.
    return true;
}

void FsmComponent::SendEvent(std::string_view event) {
    std::string name(event);
    if (!isActiveAndEnabled()) {
        Trace("ignores '" + name + "' (disabled)");
        return;
    }
    if (!m_Initialized) {
        if (!Load()) return;
        // The start state is entered first, so the event is handled by whatever state the FSM has
        // reached after that.
        StartMachine();  // an event may reach an FSM before its first Start
    }
    if (m_Failed || m_Stopped || m_Current < 0) return;
    if (m_Exiting) {
        Trace("ignores '" + name + "' while leaving its state");
        return;
    }
    ProcessEvent(name);
}

// Needs a current state; callers check m_Current first. Actions see the event in list order and
// the first to consume it ends the search. Then the state's own transitions are tried before the
// global ones, and the first match wins. True means that the event was used or that a hook changed
// the state.
bool FsmComponent::ProcessEvent(const std::string& event) {
    RuntimeState& rs = m_States[m_Current];
    Trace("event '" + event + "' in '" + rs.def->name + "'");
    const std::uint64_t serial = m_EntrySerial;
    for (auto& a : rs.actions) {
        if (!a->m_Entered) continue;
        if (a->OnEvent(event)) {
            Trace("'" + event + "' consumed by " + a->className());
            return true;
        }
        if (serial != m_EntrySerial || m_Current < 0) return true;  // the hook changed the state
    }
    for (const TransitionDef& t : rs.def->transitions)
        if (t.event == event) {
            SwitchTo(t.targetIndex, "on '" + event + "'");
            return true;
        }
    for (const TransitionDef& t : m_Graph->globalTransitions)
        if (t.event == event) {
            SwitchTo(t.targetIndex, "on '" + event + "', global");
            return true;
        }
    return false;
}

DelayedEventId FsmComponent::SendEvent(const EventTarget& target, std::string_view event, float delay) {
    if (delay <= 0) {
        Deliver(target, event, this);
        return 0;
    }
    DelayedEventId id = g_NextDelayedId++;
    // The frame is stored so that TickDelayed doesn't count the sending frame's time towards the
    // delay.
    m_Delayed.push_back({id, target, std::string(event), delay, Time::frameCount()});
    Trace("sends '" + std::string(event) + "' in " + std::to_string(delay) + " s");
    return id;
}

void FsmComponent::CancelDelayedEvent(DelayedEventId id) {
    std::erase_if(m_Delayed, [id](const Delayed& d) { return d.id == id; });
}

bool FsmComponent::HasDelayedEvent(DelayedEventId id) const {
    return std::any_of(m_Delayed.begin(), m_Delayed.end(), [id](const Delayed& d) { return d.id == id; });
}

void FsmComponent::TickDelayed() {
    const float dt = Time::deltaTime();
    const std::uint64_t frame = Time::frameCount();
    std::vector<Delayed> due;
    // Due events are moved out before delivery, since handling one may add to or clear m_Delayed.
    // With a delay of 0.1 s and steps of 0.05 s, an event sent in frame 10 has 0.05 left in frame
    // 11 and is due in frame 12. Events due together go out in the order they were sent, and can
    // no longer be cancelled.
    for (auto it = m_Delayed.begin(); it != m_Delayed.end();) {
        if (it->sentFrame != frame) it->remaining -= dt;
        if (it->remaining <= kDelayEpsilon) {
            due.push_back(std::move(*it));
            it = m_Delayed.erase(it);
        } else {
            ++it;
        }
    }
    const std::uint64_t stops = m_StopSerial;
    for (auto& d : due) {
        if (stops != m_StopSerial) break;  // delivering stopped this FSM: its events go with it
        Deliver(d.target, d.event, this);
    }
}

// Object and broadcast targets collect weak handles before sending, because a receiver may destroy
// other FSMs or create new ones; freed ones are skipped and new ones don't get this event. A
// target object that is gone is passed over silently.
void FsmComponent::Deliver(const EventTarget& target, std::string_view event, FsmComponent* sender) {
    switch (target.kind) {
        case EventTargetKind::Self:
            if (sender) sender->SendEvent(event);
            return;
        case EventTargetKind::GameObject: {
            GameObject* go = target.object.GetAlive();
            if (!go) return;
            std::vector<FsmComponent*> fsms;
            if (target.sendToChildren) go->GetComponentsInChildren(fsms, true);
            else go->GetComponents(fsms);
            std::vector<WeakRef<FsmComponent>> refs(fsms.begin(), fsms.end());
            for (auto& r : refs)
                if (FsmComponent* f = r.GetAlive()) f->SendEvent(event);
            return;
        }
        case EventTargetKind::GameObjectFsm: {
            GameObject* go = target.object.GetAlive();
            if (!go) return;
            // An empty name reaches the object's first FSM, by the rule in Find.
            FsmComponent* f = Find(*go, target.fsmName);
            if (f) f->SendEvent(event);
            else if (sender)
                sender->LogWarning("no FSM \"" + target.fsmName + "\" on " + go->Path() + " for event '" +
                                   std::string(event) + "'");
            return;
        }
        case EventTargetKind::Broadcast: {
            std::vector<WeakRef<FsmComponent>> refs;
            for (FsmComponent* f : All())
                if (!(target.excludeSelf && f == sender)) refs.emplace_back(f);
            for (auto& r : refs)
                if (FsmComponent* f = r.GetAlive()) f->SendEvent(event);
            return;
        }
    }
}

// --- frame ---

void FsmComponent::Update() {
    if (!running()) return;
    if (!m_Delayed.empty()) {
        TickDelayed();
        // A delivered event may have disabled or stopped this FSM.
        if (!running()) return;
    }
    // Actions entered this frame get their first OnUpdate in a later frame.
    if (m_EnteredFrame != Time::frameCount()) {
        const std::uint64_t serial = m_EntrySerial;
        for (auto& a : m_States[m_Current].actions) {
            // A finished action gets no more updates, but it still receives events and its OnExit.
            if (!a->m_Entered || a->m_Finished) continue;
            a->OnUpdate();
            // After a switch or a stop the loop must end, since the remaining actions belong to a
            // state that was left.
            if (serial != m_EntrySerial || !running()) return;
        }
    }
    CheckFinished();
}

}  // namespace engine::fsm
