#pragma once
#include <CLI/CLI.hpp>

#include "app/Options.h"

// Adds every subcommand; each sets exitCode when it runs.
void AddAllCommands(CLI::App& app, RunOptions& run, int& exitCode);
