#pragma once

namespace lockwyn::check {

// Registers the game's cross-content checks (levels, scenes, FSM references) with
// `lockwyn check`.
void InstallCheck();

}  // namespace lockwyn::check
