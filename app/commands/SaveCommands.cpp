/*
 * Adds the save command, whose show and reset subcommands find the data folder and pass it to the
 * save tool together with the standard streams. The tool's result becomes the exit code. Option
 * values live in shared structs because parsing and the callbacks happen after AddSaveCommands
 * returns.
 */
#include "app/commands/SaveCommands.h"

#include <iostream>
#include <memory>
#include <string>

#include "engine/platform/Platform.h"
#include "framework/data/tools/SaveTool.h"

namespace {

// The subcommand's --data-dir, else the program's own --data-dir, else the platform's folder.
std::string DataFolder(CLI::App& root, const std::string& own) {
    if (!own.empty()) return own;
    // The count tells an option given on the command line from one merely declared. The no-throw
    // lookup yields null if the root has no such option, and the platform's folder is then used.
    if (const CLI::Option* global = root.get_option_no_throw("--data-dir"); global && global->count() > 0)
        return global->as<std::string>();
    return engine::Platform::PersistentDataPath();
}

}  // namespace

void AddSaveCommands(CLI::App& app, int& exitCode) {
    CLI::App* save = app.add_subcommand("save", "Look into or remove the player's save file (UserData.jova)");
    save->require_subcommand(1);

    struct ShowOptions {
        std::string dataDir;
        std::string key;
    };
    auto show = std::make_shared<ShowOptions>();
    CLI::App* showCmd = save->add_subcommand("show", "Print the deciphered JSON of the save file");
    showCmd->add_option("--data-dir", show->dataDir, "Folder holding the save file");
    CLI::Option* keyOption = showCmd->add_option("--key", show->key, "Key (default: the application identifier)");
    showCmd->callback([show, keyOption, &app, &exitCode] {
        // Decided when the command runs, since only then is it known whether --key was given.
        const std::string key = keyOption->count() > 0 ? show->key : engine::Platform::ApplicationIdentifier();
        exitCode = Jova::DataTools::ShowSave(DataFolder(app, show->dataDir), key, std::cout, std::cerr);
    });

    struct ResetOptions {
        std::string dataDir;
        bool yes = false;
    };
    auto reset = std::make_shared<ResetOptions>();
    CLI::App* resetCmd = save->add_subcommand("reset", "Remove the save file (asks first)");
    resetCmd->add_option("--data-dir", reset->dataDir, "Folder holding the save file");
    resetCmd->add_flag("--yes", reset->yes, "Remove without asking");
    resetCmd->callback([reset, &app, &exitCode] {
        // The folder is looked up inside the callback because the program's own --data-dir has not
        // been parsed when the command is set up.
        exitCode = Jova::DataTools::ResetSave(DataFolder(app, reset->dataDir), reset->yes, std::cin, std::cout, std::cerr);
    });
}
