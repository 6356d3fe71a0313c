#include "app/commands/CheckCommand.h"

#include <cstdio>
#include <memory>

#include "app/AssetsOverlay.h"
#include "engine/content/ContentCheck.h"
#include "engine/core/Log.h"

void AddCheckCommand(CLI::App& app, RunOptions& run, int& exitCode) {
    CLI::App* check = app.add_subcommand("check", "Check the game's content: tables, scenes, templates, FSM graphs");
    auto json = std::make_shared<bool>(false);
    check->add_flag("--json", *json, "Print the findings as a JSON array (file, location, message, kind) for editors");
    check->callback([&run, &exitCode, json] {
        engine::ContentReport report;
        {
            // Each finding is printed once, from the report, not also from the log.
            engine::LogCapture quiet;
            engine::CheckContent(run.assets, report);
        }
        // Against the level folder's own files when one is played over the assets (--overlay).
        for (auto& e : report.errors) e = ShownAsSource(e);
        if (*json) {
            std::printf("%s\n", engine::FindingsJson(report.errors).dump(2, ' ', false, engine::Json::error_handler_t::replace).c_str());
        } else {
            for (const auto& e : report.errors) std::fprintf(stderr, "%s\n", e.ToString().c_str());
            std::printf("checked %d files: %zu problem%s\n", report.filesChecked, report.errors.size(),
                        report.errors.size() == 1 ? "" : "s");
        }
        exitCode = report.ok() ? 0 : 1;
    });
}
