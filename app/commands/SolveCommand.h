#pragma once
#include <CLI/CLI.hpp>

#include "app/Options.h"

// lockwyn solve LEVEL: plays the level headless through everything a player can do and reports
// a shortest win (as a walkthrough script), the dead ends and the items never used.
void AddSolveCommand(CLI::App& app, RunOptions& run, int& exitCode);
