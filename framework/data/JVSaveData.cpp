/*
 * Keeps an enciphered text in up to three files: the current one, the last good one and a damaged
 * one set aside. A write first judges the file it is about to replace, saves it under the fitting
 * suffix, and only then writes the new text. A read tries the current file and falls back to the
 * last good one. The methods that take a name add the data folder and the key from Init, so Init
 * has to come before them.
 */
#include "framework/data/JVSaveData.h"

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "framework/data/JVFileIO.h"

namespace Jova {

namespace fs = std::filesystem;

namespace {

fs::path WithSuffix(const fs::path& path, const char* suffix) {
    fs::path p = path;
    p += suffix;
    return p;
}

// Looks at the entry itself without following links, so a dangling symbolic link counts as
// present.
bool SomethingAt(const fs::path& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

}  // namespace

JVSaveData& JVSaveData::SP() {
    static JVSaveData m_instance;
    return m_instance;
}

void JVSaveData::Init(std::string_view key) { m_bkey.assign(key.begin(), key.end()); }

fs::path JVSaveData::PathOf(std::string_view name) {
    return fs::path(engine::Platform::PersistentDataPath()) / fs::path(name);
}

fs::path JVSaveData::LastGoodPathFor(const fs::path& path) { return WithSuffix(path, ".bak"); }
fs::path JVSaveData::DamagedPathFor(const fs::path& path) { return WithSuffix(path, ".damaged"); }

bool JVSaveData::isExists(std::string_view name) const {
    const fs::path path = PathOf(name);
    return SomethingAt(path) || SomethingAt(LastGoodPathFor(path));
}

void JVSaveData::WriteData(std::string_view name, std::string_view data) const {
    WriteFile(PathOf(name), data, m_bkey);
}

std::optional<std::string> JVSaveData::ReadData(std::string_view name) const {
    return ReadFile(PathOf(name), m_bkey);
}

void JVSaveData::WriteFile(const fs::path& path, std::string_view data, JVByteSpan key) {
    RefuseIfNotRegular(path);
    // Each step is an atomic replace, so a kill anywhere leaves the main file old or new and
    // the last good copy old or newer, never torn.
    if (const std::optional<JVBytes> old = ReadWholeFile(path)) {
        // Writing A, B and C in turn leaves C in the file and B in .bak. If C is then damaged,
        // writing D puts the damaged bytes in .damaged, and B stays in .bak.
        if (JVEncrypt::DecryptToString(*old, key)) {
            // An empty text is no progress to fall back to; keep the older copy then.
            if (!old->empty()) WriteFileAtomically(LastGoodPathFor(path), *old);
        } else {
            WriteFileAtomically(DamagedPathFor(path), *old);
            engine::Log::Warning(path.string() + ": does not decipher; kept as " + DamagedPathFor(path).string());
        }
    }
    WriteFileAtomically(path, JVEncrypt::Encrypt(data, key));
}

std::optional<std::string> JVSaveData::ReadFile(const fs::path& path, JVByteSpan key) {
    JVSaveRead read = ReadFileCopy(path, key);
    if (read.copy == JVSaveCopy::LastGood)
        engine::Log::Warning(path.string() + ": missing or cannot be deciphered; read the last good copy " +
                             LastGoodPathFor(path).string());
    else if (!read.text)
        engine::Log::Warning(path.string() + ": cannot be deciphered (wrong key or damaged file)");
    // text is a member of a local, so without the move the return would copy it.
    return std::move(read.text);
}

JVSaveRead JVSaveData::ReadFileCopy(const fs::path& path, JVByteSpan key) {
    const std::optional<JVBytes> main = ReadWholeFile(path);
    if (main) {
        if (std::optional<std::string> text = JVEncrypt::DecryptToString(*main, key)) return {std::move(text), JVSaveCopy::Main};
    }
    const std::optional<JVBytes> backup = ReadWholeFile(LastGoodPathFor(path));
    // Empty text and no text differ: the first means there is nothing saved yet, the second that a
    // file exists which the key does not open.
    if (!main && !backup) return {std::string(), JVSaveCopy::None};
    if (backup) {
        if (std::optional<std::string> text = JVEncrypt::DecryptToString(*backup, key)) return {std::move(text), JVSaveCopy::LastGood};
    }
    return {std::nullopt, JVSaveCopy::None};
}

}  // namespace Jova
