#pragma once
#include <CLI/CLI.hpp>

// `lockwyn cipher encrypt|decrypt --key KEY [--base64] IN OUT`
void AddCipherCommands(CLI::App& app, int& exitCode);
