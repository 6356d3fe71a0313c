#pragma once
// Registers the general-purpose state actions (animator, destroy, distance, string switch,
// sprite rotation, keypads) with the FSM runtime by class name.
namespace lockwyn {

void InstallGeneralActions();

}  // namespace lockwyn
