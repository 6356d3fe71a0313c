/*
 * Registers the "ads" automation command, whose handler passes its action word to the active
 * network and returns the reply.
 */
#include "sdk/desktop/DesktopAdsScript.h"

#include "engine/automation/ScriptRunner.h"
#include "sdk/desktop/DesktopAdNetwork.h"

namespace Jova {

void RegisterDesktopAdsScriptCommand() {
    static bool done = false;
    if (done) return;
    done = true;
    engine::ScriptRunner::AddCommand("ads", [](engine::ScriptRunner&, const engine::ScriptLine& line) -> std::string {
        // The two arguments include the command word itself, so args[1] is the action.
        if (line.args.size() != 2) return "usage: ads reward|close|fail";
        DesktopAdNetwork* network = DesktopAdNetwork::Active();
        if (!network) return "ads " + line.args[1] + ": the desktop SDK's ads have not started";
        return network->RunScriptCommand(line.args[1]);
    });
}

}  // namespace Jova
