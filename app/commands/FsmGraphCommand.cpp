#include "app/commands/FsmGraphCommand.h"

#include <cstdio>
#include <memory>

#include "engine/fsm/tools/FsmDot.h"

void AddFsmGraphCommand(CLI::App& app, int& exitCode) {
    CLI::App* cmd = app.add_subcommand("fsm-graph", "Print Graphviz DOT of every FSM in a scene");
    auto scene = std::make_shared<std::string>();
    cmd->add_option("SCENE", *scene, "Scene name, as under assets/Scenes/")->required();
    cmd->callback([scene, &exitCode] {
        std::string dot, error;
        if (!engine::fsm::tools::SceneToDot(*scene, dot, error)) {
            std::fprintf(stderr, "fsm-graph %s: %s\n", scene->c_str(), error.c_str());
            exitCode = 1;
            return;
        }
        std::fputs(dot.c_str(), stdout);
        exitCode = 0;
    });
}
