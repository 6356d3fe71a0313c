#pragma once
namespace lockwyn {

// Registers the bag's components (slots, the bag view, drag entries, drop targets, drag
// triggers) with the engine, for scenes and templates, and the bag's content check.
void InstallBag();

}  // namespace lockwyn
