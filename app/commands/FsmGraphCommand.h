#pragma once
#include <CLI/CLI.hpp>

#include "app/Options.h"

// `lockwyn fsm-graph SCENE`: prints Graphviz DOT of every FSM in a scene.
void AddFsmGraphCommand(CLI::App& app, int& exitCode);
