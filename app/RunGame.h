#pragma once
#include "app/Options.h"

// Starts the engine with the game and runs it until it quits; answers the exit status.
int RunGame(const RunOptions& options);
// Applies the options every command shares (data folder, language, assets, logging).
void ApplyCommonOptions(const RunOptions& options);
