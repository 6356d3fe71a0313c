/*
 * Gives a test its own directory for as long as the object lives, named from the tag, the process
 * id and a counter shared by the whole process.
 */
#pragma once
// A fresh folder under the system temp folder, removed with everything in it afterwards.
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>

namespace lockwyn_test {

class TempFolder {
public:
    explicit TempFolder(const std::string& tag) {
        static std::atomic<int> counter{0};
        m_Path = std::filesystem::temp_directory_path() /
                 ("lockwyn-" + tag + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // A killed process leaves its folder behind and its id can be reused, so leftovers are
        // cleared first.
        std::filesystem::remove_all(m_Path);
        std::filesystem::create_directories(m_Path);
    }
    ~TempFolder() {
        std::error_code ec;
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::filesystem::remove_all(m_Path, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return m_Path; }
    std::filesystem::path operator/(const std::string& name) const { return m_Path / name; }

private:
    std::filesystem::path m_Path;
};

}  // namespace lockwyn_test
