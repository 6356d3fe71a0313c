#pragma once
#include <CLI/CLI.hpp>

#include "app/Options.h"

// `lockwyn check`: loads every table, scene, template and FSM graph and lists each broken
// reference with its file and location; exit status 1 when there is one.
void AddCheckCommand(CLI::App& app, RunOptions& run, int& exitCode);
