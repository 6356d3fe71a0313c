/*
 * Adds the fsm-graph command, which turns a named scene into DOT text. The graph goes to stdout
 * and messages go to stderr, so the output can be piped straight into a renderer.
 */
#include "app/commands/FsmGraphCommand.h"

#include <cstdio>
#include <memory>
#include <vector>

#include "app/AssetsOverlay.h"
#include "engine/fsm/tools/FsmDot.h"

void AddFsmGraphCommand(CLI::App& app, int& exitCode) {
    CLI::App* cmd = app.add_subcommand("fsm-graph", "Print Graphviz DOT of every FSM in a scene");
    // Bound to the option and filled while parsing, after this function has ended; the callback's
    // copy keeps it alive.
    auto scene = std::make_shared<std::string>();
    cmd->add_option("SCENE", *scene, "Scene name, as under assets/Scenes/")->required();
    cmd->callback([scene, &exitCode] {
        std::string dot, error;
        std::vector<engine::ContentError> warnings;
        if (!engine::fsm::tools::SceneToDot(*scene, dot, error, &warnings)) {
            std::fprintf(stderr, "fsm-graph %s: %s\n", scene->c_str(), error.c_str());
            exitCode = 1;
            return;
        }
        // Drawn all the same, marked in the picture; the terminal says what and where.
        for (const engine::ContentError& w : warnings) std::fprintf(stderr, "warning: %s\n", ShownAsSource(w).ToString().c_str());
        std::fputs(dot.c_str(), stdout);
        exitCode = 0;
    });
}
