/*
 * Checks a polling file watcher on real temporary folders. Snapshot records the files present as
 * the baseline; Poll returns the paths that differ from the last recorded state and then records
 * the new one. The tests therefore call Snapshot before they change anything, and mostly compare
 * Poll's whole result, so an extra path fails as well as a missing one.
 */
#include "engine/resource/FileWatcher.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "framework/data/TempFolder.h"

using engine::FileWatcher;
namespace fs = std::filesystem;

namespace {

// Creates the parent folders, so a test can add a file in a new one. Binary mode keeps the size
// equal to the text's on all platforms, and the size is one sign of a change.
void WriteWatched(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

// Moves the file's time on by a second: a rewrite within the clock's tick looks the same.
void TouchLater(const fs::path& file) { fs::last_write_time(file, fs::last_write_time(file) + std::chrono::seconds(1)); }

TEST(FileWatcherTest, ReportsChangedAddedAndRemovedFilesOncePerChange) {
    lockwyn_test::TempFolder dir("watcher");
    WriteWatched(dir / "Scenes/Room.json", "{}");
    WriteWatched(dir / "Resources/Configs/LevelCfg.json", "[]");
    WriteWatched(dir / "Resources/Fsm/Door.json", "{}");
    FileWatcher watcher(dir.path().string());
    watcher.Snapshot();
    EXPECT_EQ(watcher.fileCount(), 3u);
    EXPECT_TRUE(watcher.Poll().empty());

    WriteWatched(dir / "Scenes/Room.json", "{\"objects\": []}");         // size changed
    TouchLater(dir / "Resources/Fsm/Door.json");                       // same size, newer time
    WriteWatched(dir / "Resources/Watch/Sign.json", "{}");               // new, in a new folder
    fs::remove(dir / "Resources/Configs/LevelCfg.json");          // gone
    // In path order, not in the order of the changes above.
    const std::vector<std::string> expected = {
        (dir / "Resources/Configs/LevelCfg.json").generic_string(),
        (dir / "Resources/Fsm/Door.json").generic_string(),
        (dir / "Resources/Watch/Sign.json").generic_string(),
        (dir / "Scenes/Room.json").generic_string(),
    };
    EXPECT_EQ(watcher.Poll(), expected);
    // Reported once: the next poll starts from what this one saw.
    EXPECT_TRUE(watcher.Poll().empty());
}

TEST(FileWatcherTest, LeavesEditorScratchFilesOut) {
    lockwyn_test::TempFolder dir("watcher-scratch");
    FileWatcher watcher(dir.path().string());
    watcher.Snapshot();
    for (const char* name : {".Room.json.swp", "Room.json~", "Room.swp", "Room.tmp", ".Room.json.edit"})
        WriteWatched(dir / "Scenes" / name, "x");
    EXPECT_TRUE(watcher.Poll().empty());
    // An ordinary file in the same folder is still reported, so the empty poll before was due to
    // the names.
    WriteWatched(dir / "Scenes/Room.json", "{}");
    EXPECT_EQ(watcher.Poll(), std::vector<std::string>{(dir / "Scenes/Room.json").generic_string()});
}

TEST(FileWatcherTest, AMissingFolderIsEmptyUntilItAppears) {
    lockwyn_test::TempFolder dir("watcher-missing");
    FileWatcher watcher((dir / "assets").string());
    watcher.Snapshot();
    EXPECT_EQ(watcher.fileCount(), 0u);
    EXPECT_TRUE(watcher.Poll().empty());
    WriteWatched(dir / "assets/Scenes/A.json", "{}");
    // The folder did not exist at Snapshot, so its first file counts as added.
    EXPECT_EQ(watcher.Poll().size(), 1u);
}

}  // namespace
