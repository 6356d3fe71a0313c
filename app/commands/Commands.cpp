#include "app/commands/Commands.h"

void AddAllCommands(CLI::App& app, RunOptions& run, int& exitCode) {
    (void)app;
    (void)run;
    (void)exitCode;
}
