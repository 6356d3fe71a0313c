/*
 * Keeps weak references to FSM components in a map and forwards state changes only to those
 * registered. Awake publishes the controller through s_SP, and OnDestroy withdraws it and empties
 * the map.
 */
#include "game/flow/LWFsmController.h"

#include "engine/core/Log.h"

namespace lockwyn {

void LWFsmController::Awake() {
    m_Maps.reserve(64);
    s_SP = engine::WeakRef<LWFsmController>(this);
}

// Packs the slot into the high 32 bits and the generation into the low ones: slot 3, generation 2
// gives 0x300000002.
std::uint64_t LWFsmController::keyOf(const engine::fsm::FsmComponent* fsm) {
    return (std::uint64_t{fsm->SlotIndex()} << 32) | fsm->SlotGeneration();
}

void LWFsmController::AddFsm(engine::fsm::FsmComponent* fsm) {
    if (!fsm) return;
    auto [it, inserted] = m_Maps.try_emplace(keyOf(fsm), fsm);
    if (!inserted) engine::Log::Error("LWFsmController: the FSM " + fsm->Label() + " is registered already");
}

void LWFsmController::RemoveFsm(engine::fsm::FsmComponent* fsm) {
    if (fsm) m_Maps.erase(keyOf(fsm));
}

bool LWFsmController::HasFsm(const engine::fsm::FsmComponent* fsm) const {
    return fsm && m_Maps.contains(keyOf(fsm));
}

void LWFsmController::ChangeFSMState(engine::fsm::FsmComponent* fsm, const std::string& stateName) {
    if (!HasFsm(fsm)) return;
    fsm->SetState(stateName);
}

void LWFsmController::OnDestroy() {
    // Another controller may have taken s_SP in its own Awake by now, so only the current holder
    // clears it.
    if (s_SP.Get() == this) s_SP.Reset();
    m_Maps.clear();
}

}  // namespace lockwyn
