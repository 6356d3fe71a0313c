#include "framework/data/JVSaveData.h"

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "framework/data/JVFileIO.h"

namespace Jova {

JVSaveData& JVSaveData::SP() {
    static JVSaveData m_instance;
    return m_instance;
}

void JVSaveData::Init(std::string_view key) { m_bkey.assign(key.begin(), key.end()); }

std::filesystem::path JVSaveData::PathOf(std::string_view name) {
    return std::filesystem::path(engine::Platform::PersistentDataPath()) / std::filesystem::path(name);
}

bool JVSaveData::isExists(std::string_view name) const {
    std::error_code ec;
    return std::filesystem::is_regular_file(PathOf(name), ec);
}

void JVSaveData::WriteData(std::string_view name, std::string_view data) const {
    WriteFile(PathOf(name), data, m_bkey);
}

std::optional<std::string> JVSaveData::ReadData(std::string_view name) const {
    return ReadFile(PathOf(name), m_bkey);
}

void JVSaveData::WriteFile(const std::filesystem::path& path, std::string_view data, JVByteSpan key) {
    WriteFileAtomically(path, JVEncrypt::Encrypt(data, key));
}

std::optional<std::string> JVSaveData::ReadFile(const std::filesystem::path& path, JVByteSpan key) {
    const std::optional<JVBytes> raw = ReadWholeFile(path);
    if (!raw) return std::string();
    std::optional<std::string> text = JVEncrypt::DecryptToString(*raw, key);
    if (!text) engine::Log::Warning(path.string() + ": cannot be deciphered (wrong key or damaged file)");
    return text;
}

}  // namespace Jova
