#pragma once
namespace lockwyn {

// The script command "play-level ID": starts a level as the level list does (the level
// manager's CreateLevel), whether the player has opened it or not. Walkthroughs of a level that
// no chapter lists yet start with it.
void RegisterLevelScriptCommands();

}  // namespace lockwyn
