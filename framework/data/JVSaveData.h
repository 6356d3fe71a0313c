#pragma once
// One enciphered text per file in the persistent data folder.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "framework/data/JVEncrypt.h"

namespace Jova {

class JVSaveData {
public:
    static JVSaveData& SP();

    // The key is the UTF-8 bytes of `key`; a later Init replaces it.
    void Init(std::string_view key);

    bool isExists(std::string_view name) const;

    // The file holds exactly JVEncrypt::Encrypt of the text's bytes (an empty text gives an
    // empty file) and is replaced atomically. File-system errors throw
    // std::filesystem::filesystem_error and leave the old file in place.
    void WriteData(std::string_view name, std::string_view data) const;

    // "" when the file does not exist; no value when it exists but does not decipher under
    // the key (wrong key, damaged or foreign file), with a warning naming the file.
    // Other file-system errors throw std::filesystem::filesystem_error.
    std::optional<std::string> ReadData(std::string_view name) const;

    // <persistent data folder>/<name>
    static std::filesystem::path PathOf(std::string_view name);

    // The same operations on an explicit path, for tools that take a data folder of their own.
    static void WriteFile(const std::filesystem::path& path, std::string_view data, JVByteSpan key);
    static std::optional<std::string> ReadFile(const std::filesystem::path& path, JVByteSpan key);

private:
    JVSaveData() = default;

    JVBytes m_bkey;
};

}  // namespace Jova
