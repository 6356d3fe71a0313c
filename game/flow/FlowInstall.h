#pragma once
namespace lockwyn {

// Registers the level flow's components by name (level scene, stage transitions, FSM
// controller, the front-end scenes' components) for scenes and templates. Safe to call again.
void InstallFlow();

}  // namespace lockwyn
