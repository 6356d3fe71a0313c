#pragma once
namespace lockwyn {

// Registers the item actions (pick up, drop, delete) and the game-state actions (win, lose,
// final piece, stage, touch ban, stage buttons, click event, FSM state) with the FSM runtime
// under their class names, so level graphs can name them and the content check knows their
// parameters.
void InstallItemAndStateActions();

}  // namespace lockwyn
