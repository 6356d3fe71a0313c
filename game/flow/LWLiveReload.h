#pragma once
// The game's side of live reload (`lockwyn --watch`): a changed table is read again through
// its manager (a table that fails to load keeps its rows), the item atlas is registered again,
// and after a clean reload the level
// in play is entered again as the same level (its scene, FSMs and bag start over, as in a
// replay); any other scene is loaded again. The player's progress, in memory and in the save,
// is left alone.
#include <string>
#include <vector>

#include "engine/reflect/JsonReadContext.h"

namespace lockwyn {

// Starts watching the assets folder in use with the game's reloaders.
void StartLiveReload();

// Reloads the game tables among `files` (full paths); what failed goes to `problems`.
void ReloadChangedTables(const std::vector<std::string>& files, std::vector<engine::ContentError>& problems);
// Registers the item atlas again when it or a sheet changed (a damaged one keeps the old).
void ReloadItemAtlas(const std::vector<std::string>& files, std::vector<engine::ContentError>& problems);
// Brings `scene` up again: the level in play through the level manager, else by name.
void ReloadScene(const std::string& scene);

}  // namespace lockwyn
