/*
 * Detects changed files under a folder by comparing two scans of it. Scan maps the path of each
 * listed file to its modification time and size, Snapshot stores such a map as the base, and Poll
 * compares a new scan with the stored one and then keeps the new one. Without a Snapshot first the
 * base is empty, so the first Poll reports all files it lists.
 */
#include "engine/resource/FileWatcher.h"

namespace engine {

namespace fs = std::filesystem;

bool FileWatcher::IsScratchFile(const fs::path& file) {
    const std::string name = file.filename().string();
    // The empty test has to come first: front and back are undefined on an empty string.
    if (name.empty() || name.front() == '.' || name.back() == '~') return true;
    const std::string ext = file.extension().string();
    return ext == ".swp" || ext == ".swx" || ext == ".tmp";
}

std::map<std::string, FileWatcher::Stamp> FileWatcher::Scan() const {
    std::map<std::string, Stamp> files;
    std::error_code ec;
    // A file that vanishes while the walk runs is simply not listed; the next poll settles it.
    for (auto it = fs::recursive_directory_iterator(m_Folder, fs::directory_options::skip_permission_denied, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        std::error_code fileEc;
        if (!it->is_regular_file(fileEc) || IsScratchFile(it->path())) continue;
        Stamp stamp;
        stamp.time = it->last_write_time(fileEc);
        // A file whose time or size can't be read is left out, so one known before counts as
        // removed in this poll and as added once it is readable again.
        if (fileEc) continue;
        stamp.size = it->file_size(fileEc);
        if (fileEc) continue;
        files.emplace(it->path().generic_string(), stamp);
    }
    return files;
}

void FileWatcher::Snapshot() { m_Files = Scan(); }

std::vector<std::string> FileWatcher::Poll() {
    std::map<std::string, Stamp> now = Scan();
    std::vector<std::string> changed;
    auto a = m_Files.begin();
    auto b = now.begin();
    // Both maps are sorted by path: one merge walk finds removed, added and changed files.
    while (a != m_Files.end() || b != now.end()) {
        // With old {a, c} and new {b, c}, a is reported as removed, b as added, and c only if its
        // stamp differs.
        if (b == now.end() || (a != m_Files.end() && a->first < b->first)) {
            changed.push_back(a->first);
            ++a;
        } else if (a == m_Files.end() || b->first < a->first) {
            changed.push_back(b->first);
            ++b;
        } else {
            if (!(a->second == b->second)) changed.push_back(a->first);
            ++a;
            ++b;
        }
    }
    m_Files = std::move(now);
    return changed;
}

}  // namespace engine
