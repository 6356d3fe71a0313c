/*
 * Adds the cipher command with its encrypt and decrypt subcommands, built by one loop because they
 * differ only in mode and wording. Parsing fills a request, and the callback hands it to
 * CipherFile, whose result becomes the exit code.
 */
#include "app/commands/CipherCommands.h"

#include <iostream>
#include <memory>

#include "framework/data/tools/CipherTool.h"

void AddCipherCommands(CLI::App& app, int& exitCode) {
    CLI::App* cipher = app.add_subcommand("cipher", "Encipher or decipher a file in the game's XXTEA format");
    cipher->require_subcommand(1);

    struct Mode {
        const char* name;
        const char* help;
        Jova::DataTools::CipherMode mode;
    };
    for (const Mode& m : {Mode{"encrypt", "Encipher IN into OUT", Jova::DataTools::CipherMode::Encrypt},
                          Mode{"decrypt", "Decipher IN into OUT", Jova::DataTools::CipherMode::Decrypt}}) {
        // Each mode has its own request. The options write into its fields during parsing, after
        // this function has returned, so the callback's shared pointer keeps it alive.
        auto request = std::make_shared<Jova::DataTools::CipherRequest>();
        request->mode = m.mode;
        CLI::App* sub = cipher->add_subcommand(m.name, m.help);
        sub->add_option("--key", request->key, "Key text (UTF-8; fitted to 16 bytes)")->required();
        sub->add_flag("--base64", request->base64,
                      m.mode == Jova::DataTools::CipherMode::Encrypt ? "Write OUT as Base64 text" : "Read IN as Base64 text");
        sub->add_option("IN", request->input, "Input file")->required();
        sub->add_option("OUT", request->output, "Output file (replaced)")->required();
        sub->callback([request, &exitCode] { exitCode = Jova::DataTools::CipherFile(*request, std::cerr); });
    }
}
