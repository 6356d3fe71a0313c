#pragma once
namespace lockwyn {

// Adds the script command "play-level ID": the level comes up through the level manager, as
// from the level list, so a walkthrough can start a level without tapping its way there.
// Safe to call again.
void InstallSolver();

}  // namespace lockwyn
