// lockwyn: plays the game in a window; subcommands for content checks, saves, ciphers, graphs.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <iostream>

#include "app/Options.h"
#include "app/RunGame.h"
#include "app/commands/Commands.h"

// Declares the program's options, lets the command line choose between playing and a subcommand,
// and returns the exit status. Options are parsed into run, which AddAllCommands and its callbacks
// hold by reference. A subcommand does its work inside parse and leaves its status in exitCode;
// with no subcommand, RunGame plays the game after parsing.
int main(int argc, char** argv) {
    CLI::App app{"Lockwyn: a 2D escape-room puzzle game"};
    app.set_help_all_flag("--help-all", "Show help for every subcommand");
    RunOptions run;
    app.add_flag("--headless", run.headless, "Run without a window (software rendering, fixed 1/60 s steps)");
    app.add_option("--script", run.script, "Run an automation script")->check(CLI::ExistingFile);
    app.add_option("--data-dir", run.dataDir, "Folder for the save file and other persistent data");
    app.add_option("--lang", run.lang, "Language code (en, zh-cn, zh-hk, jp, ko)");
    app.add_option("--screen", run.screen, "Screen size WxH in pixels")->default_val("640x1136");
    app.add_option("--assets", run.assets, "Assets folder (holding Resources/ and Scenes/)");
    app.add_option("--overlay", run.overlay, "A folder laid out like the assets folder, played on top of it (a level in the making)")
        ->check(CLI::ExistingDirectory);
    app.add_option("--scene", run.scene, "Start in this scene instead of the game's first one");
    app.add_option("--channel", run.channel, "Store channel the desktop SDK reports (default, oppo, ...)");
    app.add_option("--frames", run.frames, "Stop after this many frames");
    app.add_flag("--verbose", run.verbose, "Log more, including missing resources");
    app.add_flag("--trace-fsm", run.traceFsm, "Log every FSM state change and event");
    app.add_flag("--watch", run.watch,
                 "Live reload: bring the scene up again when content under the assets folder changes");

    // Must outlive the parse call, since the subcommands' callbacks write to it by reference. It
    // stays 0 unless one of them sets it.
    int exitCode = 0;
    AddAllCommands(app, run, exitCode);

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // Prints the message or the help text and gives the matching code. Asking for help arrives
        // here too, with code 0, which is passed on unchanged even for solve.
        const int code = app.exit(e);
        // The solver's findings use 1: its usage errors answer 2, so scripts tell them apart.
        return code != 0 && app.got_subcommand("solve") ? 2 : code;
    }
    if (app.get_subcommands().empty()) return RunGame(run);
    return exitCode;
}
