#pragma once
// Notices changed files under a folder by polling their modification times and sizes: no
// thread and no platform notifier, so it runs the same everywhere, on the caller's frame.
// Editors' scratch files (".name", "name~", "*.swp", "*.tmp") are left out.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace engine {

class FileWatcher {
public:
    FileWatcher() = default;
    explicit FileWatcher(std::string folder) : m_Folder(std::move(folder)) {}

    const std::string& folder() const { return m_Folder; }
    // Takes the current state as the base: later polls report what differs from it.
    void Snapshot();
    // Files changed, added or removed since the last poll (or snapshot), sorted; full paths.
    std::vector<std::string> Poll();
    std::size_t fileCount() const { return m_Files.size(); }

    static bool IsScratchFile(const std::filesystem::path& file);

private:
    struct Stamp {
        std::filesystem::file_time_type time;
        std::uintmax_t size = 0;
        bool operator==(const Stamp&) const = default;
    };
    std::map<std::string, Stamp> Scan() const;

    std::string m_Folder;
    std::map<std::string, Stamp> m_Files;
};

}  // namespace engine
