#pragma once
#include <CLI/CLI.hpp>

// `lockwyn save show [--data-dir DIR] [--key KEY]` and `lockwyn save reset [--yes] [--data-dir DIR]`
void AddSaveCommands(CLI::App& app, int& exitCode);
