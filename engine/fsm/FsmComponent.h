#pragma once
// The FSM component: one state machine on a scene object (an object may carry several, each
// with its own name). Its graph comes from a graph asset ("graph": resource path) or is
// written inline in the scene ("inline"); see docs/fsm.md.
//
// Life: the graph is built when first needed (start, or a call that needs it). The FSM starts
// (is initialised) at its first Start, or earlier when an event reaches it while enabled; it
// then enters its start state. Disabled, it pauses; with restart-on-enable (the default) it
// leaves its state instead and enters the start state again when enabled. A graph with
// errors is reported with file and location, and its FSM stays inactive.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/fsm/EventTarget.h"
#include "engine/fsm/Graph.h"
#include "engine/fsm/RawJson.h"
#include "engine/fsm/StateAction.h"
#include "engine/fsm/Variable.h"
#include "engine/object/Behaviour.h"
#include "engine/reflect/JsonCodec.h"

namespace engine::fsm {

using DelayedEventId = std::uint64_t;

class FsmComponent final : public Behaviour {
public:
    FsmComponent();
    ~FsmComponent() override;
    const char* TypeName() const override { return "FSM"; }
    static void describe(TypeBuilder<FsmComponent>& b);

    // --- set up (before the FSM is built) ---
    // The FSM's name; when unset, the graph's name, else "FSM".
    const std::string& fsmName() const;
    void SetFsmName(std::string name) { m_Name = std::move(name); }
    void SetGraphPath(std::string resourcePath) { m_GraphPath = {std::move(resourcePath), {}, {}}; }
    const std::string& graphPath() const { return m_GraphPath.value; }
    // An inline graph; `file` and `path` say where it was written, for messages.
    void SetGraphJson(Json graph, std::string file = {}, std::string path = {});
    void SetGraph(std::shared_ptr<const GraphDef> graph) { m_Graph = std::move(graph); }
    // Values for some of the graph's variables on this object: {"name": value, ...}.
    void SetVariableValues(Json values, std::string file = {}, std::string path = {});

    const RawJson& inlineGraph() const { return m_Inline; }
    const RawJson& variableValues() const { return m_VariableValues; }
    const LocatedString& graphField() const { return m_GraphPath; }
    void SetSourceLocation(const std::string& file, const std::string& path) override {
        m_SourceFile = file;
        m_SourcePath = path;
    }
    const std::string& sourceFile() const { return m_SourceFile; }
    const std::string& sourcePath() const { return m_SourcePath; }
    const LocatedString& startStateField() const { return m_StartStateField; }

    // Builds the FSM from its graph if not done yet; false when that failed (FSM inactive).
    bool Load();
    bool loaded() const { return m_Loaded; }
    bool failed() const { return m_Failed; }
    const std::vector<ContentError>& loadErrors() const { return m_Errors; }
    const GraphDef* graph() const { return m_Graph.get(); }

    // --- running ---
    bool initialized() const { return m_Initialized; }
    // Started, enabled and in a state.
    bool running() const;
    bool restartOnEnable() const { return m_RestartOnEnable; }
    void SetRestartOnEnable(bool on);

    // "" when in no state.
    const std::string& activeStateName() const;
    int activeStateIndex() const { return m_Current; }
    const std::string& startStateName() const;

    // Before initialisation this sets the start state; while disabled, the state the FSM goes
    // to when enabled; otherwise the FSM switches now. False (with a warning) for an unknown
    // state.
    bool SetState(std::string_view stateName);

    // Sends an event to this FSM now. Ignored while it is disabled or failed.
    void SendEvent(std::string_view event);
    // The message "SendEvent" (an animation event, SendMessage) sends its argument as an event.
    bool OnMessage(std::string_view message, const std::string& argument) override;
    // Sends to a target now (delay <= 0; answers 0) or after `delay` seconds of game time. A
    // delayed event belongs to this FSM: it is dropped when this FSM is destroyed or
    // restarted, and waits while it is disabled.
    DelayedEventId SendEvent(const EventTarget& target, std::string_view event, float delay = 0);
    void CancelDelayedEvent(DelayedEventId id);
    bool HasDelayedEvent(DelayedEventId id) const;
    std::size_t delayedEventCount() const { return m_Delayed.size(); }
    // Delivers an event to a target now, on behalf of `sender` (may be null, except for Self).
    static void Deliver(const EventTarget& target, std::string_view event, FsmComponent* sender);

    // The FSM's own variables (the graph's, built on first use).
    VariableSet& variables();
    FsmVariable* FindVariable(std::string_view name) { return variables().Find(name); }
    FsmVariable* FindVariable(std::string_view name, VarType type) { return variables().Find(name, type); }

    // The FSM named `name` on an object (the first FSM when `name` is empty); null if none.
    static FsmComponent* Find(const GameObject& object, std::string_view name);
    // Every FSM component that exists now.
    static std::vector<FsmComponent*> All();

    // The FSM's warning log.
    void LogWarning(std::string_view message) const;
    // "Room/Door [Lock]" for messages.
    std::string Label() const;

    int stateCount() const { return static_cast<int>(m_States.size()); }
    const std::vector<std::unique_ptr<StateAction>>& actionsOf(int stateIndex) const {
        return m_States[stateIndex].actions;
    }

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct RuntimeState {
        const StateDef* def = nullptr;
        std::vector<std::unique_ptr<StateAction>> actions;
        bool initialised = false;
    };
    struct Delayed {
        DelayedEventId id;
        EventTarget target;
        std::string event;
        float remaining;
        std::uint64_t sentFrame;
    };

    std::shared_ptr<const GraphDef> ResolveGraph();
    bool Build();
    void Keep(const JsonReadContext& ctx);  // reports its errors and keeps them
    void StartMachine();
    void StopMachine();
    void SwitchTo(int state, std::string_view why);
    void ExitCurrent();
    void EnterState(int state);
    bool ProcessEvent(const std::string& event);
    void CheckFinished();
    void TickDelayed();
    bool CountSwitch();
    int StateIndex(std::string_view name) const;
    void Trace(const std::string& message) const;

    // Set up.
    std::string m_Name;
    LocatedString m_GraphPath;
    std::string m_SourceFile, m_SourcePath;  // the component's entry, when read from a file
    RawJson m_Inline;
    RawJson m_VariableValues;
    LocatedString m_StartStateField;

    // Built.
    std::shared_ptr<const GraphDef> m_Graph;
    std::vector<RuntimeState> m_States;
    VariableSet m_Variables;
    std::vector<ContentError> m_Errors;
    bool m_Loaded = false;
    bool m_Failed = false;

    // Running.
    int m_Current = -1;
    int m_StartIndex = -1;     // -1: the graph's
    int m_ResumeIndex = -1;    // state set while disabled
    int m_PendingSwitch = -1;  // a switch asked for during a switch
    std::string m_PendingWhy;
    bool m_Initialized = false;
    bool m_Stopped = false;    // left its state on disable; restarts on enable
    bool m_RestartOnEnable = true;
    bool m_RestartSet = false;
    bool m_InSwitch = false;
    bool m_Exiting = false;
    bool m_FinishedSent = false;
    std::uint64_t m_EntrySerial = 0;
    std::uint64_t m_EnteredFrame = 0;
    std::uint64_t m_SwitchFrame = 0;
    int m_SwitchesThisFrame = 0;
    bool m_LoopReported = false;
    std::vector<Delayed> m_Delayed;
    std::uint64_t m_StopSerial = 0;
};

}  // namespace engine::fsm
