#include "app/commands/CheckCommand.h"

#include <cstdio>

#include "app/AssetsOverlay.h"
#include "engine/content/ContentCheck.h"
#include "engine/core/Log.h"

void AddCheckCommand(CLI::App& app, RunOptions& run, int& exitCode) {
    CLI::App* check = app.add_subcommand("check", "Check the game's content: tables, scenes, templates, FSM graphs");
    check->callback([&run, &exitCode] {
        engine::ContentReport report;
        {
            // Each finding is printed once, from the report, not also from the log.
            engine::LogCapture quiet;
            engine::CheckContent(run.assets, report);
        }
        for (const auto& e : report.errors) std::fprintf(stderr, "%s\n", ShownAsSource(e).ToString().c_str());
        std::printf("checked %d files: %zu problem%s\n", report.filesChecked, report.errors.size(),
                    report.errors.size() == 1 ? "" : "s");
        exitCode = report.ok() ? 0 : 1;
    });
}
