#pragma once
// Script commands that edit content while the game runs with live reload, so that a script can
// test it: `copy-file FROM TO` and `edit-file FILE OLD NEW`. They write only inside the assets
// folder in use, and only while live reload is watching it (a plain run never changes content).
#include <string>

namespace engine {

void RegisterContentEditCommands();
// The folder the commands write in; empty (the default): the assets folder in use. A run that
// plays a level folder over the game's assets edits the level folder, as its designer would.
void SetContentEditFolder(const std::string& folder);

// The file a script names inside the assets folder (a relative path without ".." parts that
// stays inside the folder, symbolic links resolved); empty with the reason otherwise.
std::string ContentFileForEdit(const std::string& assetsDir, const std::string& path, std::string& reason);

}  // namespace engine
