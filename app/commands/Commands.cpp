#include "app/commands/Commands.h"

#include "app/AssetsOverlay.h"
#include "app/RunGame.h"
#include "app/commands/CheckCommand.h"
#include "app/commands/CipherCommands.h"
#include "app/commands/FsmGraphCommand.h"
#include "app/commands/SaveCommands.h"
#include "app/commands/SolveCommand.h"
#include "engine/platform/Platform.h"

void AddAllCommands(CLI::App& app, RunOptions& run, int& exitCode) {
    // Subcommands see the program's options (data folder, language, assets) applied.
    app.parse_complete_callback([&app, &run] {
        // The game and every command play the level folder on top of the assets.
        if (!run.overlay.empty()) {
            std::string error;
            if (!AssetsOverlay::Install().Build(run.assets, run.overlay, error)) throw CLI::ValidationError(error);
            run.assets = AssetsOverlay::Current()->folder();
        }
        if (!app.get_subcommands().empty()) ApplyCommonOptions(run);
    });
    AddCheckCommand(app, run, exitCode);
    AddFsmGraphCommand(app, exitCode);
    AddCipherCommands(app, exitCode);
    AddSaveCommands(app, exitCode);
    AddSolveCommand(app, run, exitCode);
}
