#pragma once
// Registers the components that single levels place on their objects (brush pool, keypad grid
// and keys, hide-self, fall) for scenes and templates.
namespace lockwyn {

void InstallLevelBehaviours();

}  // namespace lockwyn
