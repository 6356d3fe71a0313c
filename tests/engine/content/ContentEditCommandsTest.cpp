/*
 * Feeds a table of requested paths to ContentFileForEdit and checks which ones it accepts. An
 * accepted path must come back under the canonical assets folder, even for a file not yet made; a
 * refused one must give an empty result and a reason.
 */
#include "engine/content/ContentEditCommands.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "framework/data/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// Scripts edit content only inside the assets folder under test.
TEST(ContentEditCommandsTest, FilesAreConfinedToTheAssetsFolder) {
    lockwyn_test::TempFolder dir("edit");
    fs::create_directories(dir / "assets/Scenes");
    fs::create_directories(dir / "outside");
    fs::create_directory_symlink(dir / "outside", dir / "assets/Link");
    const std::string assets = (dir / "assets").string();
    struct Case {
        const char* path;
        bool allowed;
    };
    const Case cases[] = {
        {"Scenes/Room.json", true},
        {"Resources/New/Folder/Sign.json", true},  // a file that does not exist yet
        {"./Scenes//Room.json", true},
        {"../outside/x.json", false},
        {"Scenes/../../outside/x.json", false},
        {"/etc/passwd", false},
        {"Link/x.json", false},  // a link inside that leads out
        {"", false},
        {".", false},
    };
    for (const Case& c : cases) {
        std::string reason;
        const std::string file = engine::ContentFileForEdit(assets, c.path, reason);
        EXPECT_EQ(!file.empty(), c.allowed) << c.path << ": " << reason;
        // Finding the prefix at position 0 is a starts-with test. The root is canonicalised first,
        // and the added slash keeps a sibling such as assets2 from passing.
        if (c.allowed) EXPECT_EQ(file.rfind(fs::weakly_canonical(assets).string() + "/", 0), 0u) << file;
        else EXPECT_FALSE(reason.empty()) << c.path;
    }
}

}  // namespace
