/*
 * Adds the solve command, which runs the level solver and reports what it found. The callback
 * fills the solver's options, runs it in a scratch data folder, removes that folder, and then
 * writes the walkthrough and prints the report. Progress, tries and errors go to stderr, so stdout
 * carries only the report and perhaps the script. Exit status 0 means a good result, 1 that the
 * result is not ok, and 2 that the solver or the writing failed.
 */
#include "app/commands/SolveCommand.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <system_error>

#include "game/solver/LevelSolver.h"
#include "game/solver/SolverReport.h"

void AddSolveCommand(CLI::App& app, RunOptions& run, int& exitCode) {
    struct SolveArgs {
        std::string level, out;
        int maxStates = 5000;
        bool json = false;
        bool trace = false;
    };
    // Shared with the callback, as parsing fills the fields after this function has returned.
    auto args = std::make_shared<SolveArgs>();
    CLI::App* cmd = app.add_subcommand("solve", "Play a level headless through everything a player can do: a shortest win "
                                                "as a walkthrough script, dead ends, items never used");
    cmd->add_option("LEVEL", args->level, "Level ID, as in Configs/LevelCfg")->required();
    cmd->add_option("--out", args->out, "Write the winning walkthrough script to this file");
    cmd->add_option("--max-states", args->maxStates, "Stop after this many states")->check(CLI::Range(1, 1000000));
    cmd->add_flag("--json", args->json, "Print the findings as JSON");
    cmd->add_flag("--trace", args->trace, "Print every try (state, move, state it led to) on stderr");
    cmd->callback([args, &run, &exitCode] {
        namespace fs = std::filesystem;
        lockwyn::solver::SolveOptions options;
        options.level = args->level;
        // Read when the command runs, not when it is added: with --overlay the parse callback has
        // by then pointed run.assets at the combined folder.
        options.assetsDir = run.assets;
        options.maxStates = args->maxStates;
        // The solver's saves never touch the player's: a scratch folder of this run.
        const fs::path scratch = fs::temp_directory_path() / ("lockwyn-solve-" + std::to_string(::getpid()));
        // The process ID in the name keeps two solves running at the same time in separate
        // folders.
        options.dataDir = scratch.string();
        options.progress = [level = args->level](int states, int waiting, int tries) {
            std::fprintf(stderr, "%s: %d states explored, %d waiting, %d tries\n", level.c_str(), states, waiting, tries);
        };
        if (args->trace)
            options.trace = [](int from, const std::string& move, int to) {
                if (to < 0) std::fprintf(stderr, "state %d: %s: failed\n", from, move.c_str());
                else if (to == from) std::fprintf(stderr, "state %d: %s: no change\n", from, move.c_str());
                else std::fprintf(stderr, "state %d: %s -> state %d\n", from, move.c_str(), to);
            };
        lockwyn::solver::SolveResult result = lockwyn::solver::SolveLevel(options);
        std::error_code ec;
        // Done before the result is looked at, so the early returns below leave no folder behind.
        // A failed removal is ignored and does not alter the exit code.
        fs::remove_all(scratch, ec);

        if (!result.errors.empty()) {
            for (const auto& e : result.errors)
                std::fprintf(stderr, "solve %s: %s\n", args->level.c_str(),
                             (e.file.empty() ? e.message : e.ToString()).c_str());
            exitCode = 2;
            return;
        }
        // Only a notice: the report still follows, and the exit code still comes from the result.
        if (!args->out.empty() && !result.won)
            std::fprintf(stderr, "solve %s: no win found, %s is not written\n", args->level.c_str(), args->out.c_str());
        if (!args->out.empty() && result.won) {
            std::ofstream file(args->out, std::ios::binary | std::ios::trunc);
            file << lockwyn::solver::WalkthroughScript(args->level, result);
            // Flushing pushes the buffered text out, so a full disk shows here and not unnoticed
            // in the destructor. A file that could not be opened fails the same test.
            if (!file.flush()) {
                std::fprintf(stderr, "solve %s: %s: cannot write the walkthrough\n", args->level.c_str(), args->out.c_str());
                exitCode = 2;
                return;
            }
        }
        if (args->json) {
            std::fputs(lockwyn::solver::ReportJson(args->level, result).c_str(), stdout);
        } else {
            std::fputs(lockwyn::solver::ReportText(args->level, result).c_str(), stdout);
            // Without --out, the text report is followed by the script itself. JSON output leaves
            // the script out here, so that stdout is not mixed.
            if (result.won && args->out.empty()) {
                std::fputs("\n", stdout);
                std::fputs(lockwyn::solver::WalkthroughScript(args->level, result).c_str(), stdout);
            }
        }
        exitCode = result.ok() ? 0 : 1;
    });
}
