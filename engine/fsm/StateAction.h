#pragma once
// The base of every state action. A state runs its actions in order: OnInit once before the
// state is first entered, OnEnter on each entry, OnUpdate each frame after the entry frame
// while the action is unfinished, OnExit when the state is left (or the FSM stops). OnEvent
// sees every event that reaches the state and answers true to consume it.
//
//   class Blink : public engine::fsm::StateAction {
//   public:
//       engine::fsm::FsmFloat period{0.5f};
//       static void describe(engine::TypeBuilder<Blink>& b) { b.Field("period", &Blink::period); }
//       void OnUpdate() override { ... if (done) Finish(); }
//   };
//   engine::fsm::ActionRegistry::Get().Register<Blink>("Blink");
#include <string>
#include <string_view>

#include "engine/fsm/EventTarget.h"
#include "engine/fsm/Params.h"
#include "engine/object/GameObject.h"

namespace engine::fsm {

class FsmComponent;

class StateAction {
public:
    StateAction() = default;
    virtual ~StateAction();
    StateAction(const StateAction&) = delete;
    StateAction& operator=(const StateAction&) = delete;

    virtual void OnInit() {}
    virtual void OnEnter() {}
    virtual void OnUpdate() {}
    virtual void OnExit() {}
    virtual bool OnEvent(const std::string& event) {
        (void)event;
        return false;
    }

    // Tells the state this action is done: no more updates; FINISHED follows once all are.
    void Finish() { m_Finished = true; }
    bool finished() const { return m_Finished; }
    // Between OnEnter and OnExit.
    bool entered() const { return m_Entered; }

    // The FSM running this action (null once it is gone) and its scene object.
    FsmComponent* fsm() const;
    GameObject* owner() const;
    // The object an owner-or-object parameter means.
    GameObject* Resolve(const FsmOwnerDefault& target) const { return target.Value(); }

    // Sends to the FSM running this action, now.
    void SendEvent(const FsmEvent& event) const;
    // Sends to a target, now (delay <= 0) or after `delay` seconds of game time.
    void SendEvent(const FsmEventTarget& target, const FsmEvent& event, float delay = 0) const;

    const std::string& className() const { return m_ClassName; }
    // File and JSON path of the action in its graph.
    const std::string& location() const { return m_Location; }
    // The FSM's warning log: names the FSM, its object and this action.
    void LogWarning(std::string_view message) const;

private:
    friend class FsmComponent;
    friend class ActionRegistry;
    WeakRef<FsmComponent> m_Fsm;
    std::string m_ClassName;
    std::string m_Location;
    bool m_Entered = false;
    bool m_Finished = false;
};

}  // namespace engine::fsm
