#pragma once
// A per-scene registry of FSM components, so game code can switch another FSM's state by the
// component alone. One per scene that uses it; SP is the one of the current scene and reads
// null once that scene is gone.
#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/fsm/FsmComponent.h"
#include "engine/object/Behaviour.h"
#include "engine/reflect/JsonCodec.h"

namespace lockwyn {

class LWFsmController : public engine::Behaviour {
public:
    const char* TypeName() const override { return "LWFsmController"; }
    static void describe(engine::TypeBuilder<LWFsmController>& b) { b.Name("LWFsmController"); }

    static LWFsmController* SP() { return s_SP.Get(); }

    // Each component at most once: a second add is the caller's error, logged and ignored.
    void AddFsm(engine::fsm::FsmComponent* fsm);
    void RemoveFsm(engine::fsm::FsmComponent* fsm);
    bool HasFsm(const engine::fsm::FsmComponent* fsm) const;
    // Switches a registered FSM to the state now; an unregistered one is left alone.
    void ChangeFSMState(engine::fsm::FsmComponent* fsm, const std::string& stateName);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static std::uint64_t keyOf(const engine::fsm::FsmComponent* fsm);

    static inline engine::WeakRef<LWFsmController> s_SP;
    // Keyed by slot and generation: a freed component's key is never reused by another one.
    std::unordered_map<std::uint64_t, engine::WeakRef<engine::fsm::FsmComponent>> m_Maps;
};

}  // namespace lockwyn
