#pragma once
// One enciphered text per file in the persistent data folder.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "framework/data/JVEncrypt.h"

namespace Jova {

// Which copy of a save a read returned.
enum class JVSaveCopy {
    None,      // neither copy is there (the text is ""), or neither deciphers (no text)
    Main,      // <name> itself
    LastGood,  // <name>.bak, because <name> is missing or does not decipher
};

struct JVSaveRead {
    std::optional<std::string> text;
    JVSaveCopy copy = JVSaveCopy::None;
};

class JVSaveData {
public:
    static JVSaveData& SP();

    // The key is the UTF-8 bytes of `key`; a later Init replaces it.
    void Init(std::string_view key);

    // Whether anything stands at <name> or at its last good copy; a folder or FIFO there counts,
    // so that ReadData refuses it instead of the caller quietly starting over.
    bool isExists(std::string_view name) const;

    // The file holds exactly JVEncrypt::Encrypt of the text's bytes (an empty text gives an
    // empty file) and is replaced atomically. The copy it replaces is kept as <name>.bak when
    // it deciphers under the key, or as <name>.damaged when it does not.
    // File-system errors throw std::filesystem::filesystem_error and leave the old file in
    // place; so does a path that is not a regular file.
    void WriteData(std::string_view name, std::string_view data) const;

    // "" when no copy exists; the main file's text when it deciphers under the key, else the
    // last good copy's, with a warning naming both (the damaged file stays where it is); no
    // value when neither deciphers (wrong key, damaged or foreign files).
    // A path that is not a regular file, and other file-system errors, throw
    // std::filesystem::filesystem_error naming the path.
    std::optional<std::string> ReadData(std::string_view name) const;

    // <persistent data folder>/<name>
    static std::filesystem::path PathOf(std::string_view name);

    // The same operations on an explicit path, for tools that take a data folder of their own.
    static void WriteFile(const std::filesystem::path& path, std::string_view data, JVByteSpan key);
    static std::optional<std::string> ReadFile(const std::filesystem::path& path, JVByteSpan key);
    // As ReadFile, saying which copy it read, without logging.
    static JVSaveRead ReadFileCopy(const std::filesystem::path& path, JVByteSpan key);

    // <path>.bak: the text the last write replaced, when it was good.
    static std::filesystem::path LastGoodPathFor(const std::filesystem::path& path);
    // <path>.damaged: the undecipherable file a write replaced, kept for a look.
    static std::filesystem::path DamagedPathFor(const std::filesystem::path& path);

private:
    JVSaveData() = default;

    JVBytes m_bkey;
};

}  // namespace Jova
