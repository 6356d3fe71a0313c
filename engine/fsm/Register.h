#pragma once
// Start-up registration: the "FSM" component type and the standard actions.

namespace engine::fsm {

// Registers the FSM component under "FSM" in the component registry and every standard action
// in the action registry. Safe to call more than once.
void RegisterFsmTypes();
void RegisterStandardActions();

}  // namespace engine::fsm
