/*
 * Runs the content check over asset folders and compares the reported faults, by file and place,
 * with the expected ones. One test uses the shared fixture assets, one writes a small folder with
 * font faults, and one adds a check of its own through ContentCheck::Register. CheckContent fills
 * a ContentReport, which the tests turn into plain strings to compare. The tests also look at what
 * the check leaves behind: the resource root, the scene and the events.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/content/ContentCheck.h"
#include "engine/content/ContentErrors.h"
#include "engine/core/Log.h"
#include "engine/reflect/EngineTypes.h"
#include "engine/render/Font.h"
#include "engine/scene/FixtureTypes.h"

using namespace engine;

namespace {

// Adds nothing to the fixture it derives from; it gives these tests their own suite name.
class ContentCheckTest : public fixture::AssetsTest {};

std::string Relative(const std::string& file) {
    std::string root = fixture::Assets() + "/";
    // rfind with position 0 matches at the start alone, so this is a prefix test; a path outside
    // the assets comes back unchanged.
    return file.rfind(root, 0) == 0 ? file.substr(root.size()) : file;
}

TEST_F(ContentCheckTest, FindsEveryFaultOfTheFixtureAssetsWithFileAndPlace) {
    // A root other than the checked folder, so the later comparison proves that the check puts the
    // caller's root back.
    Resources::SetRoot("/elsewhere");
    ContentReport report;
    {
        LogCapture quiet;
        EXPECT_FALSE(CheckContent(fixture::Assets(), report));
    }
    std::vector<std::string> found;
    for (const ContentError& e : report.errors) found.push_back(Relative(e.file) + " " + e.path);
    // Sorted so that the order in which folders are walked doesn't matter.
    std::sort(found.begin(), found.end());
    // Entries are "file place"; a trailing space means an empty place, where the fault concerns
    // the file as a whole.
    EXPECT_EQ(found, (std::vector<std::string>{
                         "Resources/Atlas/Odd.json /sprites/huge/rect",
                         "Resources/Config/BadJson.json ",
                         "Resources/Config/Game.json /bogus",
                         "Resources/Config/Unknown.json /type",
                         "Resources/Sprites/broken.png ",
                         "Resources/Templates/Loop.json /children/0/template",
                         "Scenes/Bad/BrokenRef.json /objects/0/components/0/target",
                         "Scenes/Bad/Syntax.json ",
                         "Scenes/Bad/UnknownField.json /objects/0/components/0/lable",
                         "Scenes/Bad/UnknownType.json /objects/0/components/0",
                     }));
    // A lower bound, so adding sound fixture files doesn't break the test.
    EXPECT_GE(report.filesChecked, 15);
    // The check leaves the resources where they were and nothing built behind.
    EXPECT_EQ(Resources::Root(), "/elsewhere");
    EXPECT_EQ(World::Get().ActiveScene().rootCount(), 0);
    EXPECT_TRUE(fixture::Events().empty());  // nothing was woken up
}

TEST_F(ContentCheckTest, FontsAreCheckedAsDrawingWouldUseThem) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / ("lockwyn-fonts-" + std::to_string(::getpid()));
    fs::create_directories(dir / "Resources/Fonts");
    fs::create_directories(dir / "Scenes");
    std::ofstream(dir / "Resources/Fonts/Broken.ttf") << "not a font at all";
    // Three texts: one with a missing font, one that names no font and must raise no error, and
    // one whose font file exists but can't be read as a font.
    std::ofstream(dir / "Scenes/Signs.json") << R"({"objects": [
        {"name": "Canvas", "rectTransform": {}, "children": [
          {"name": "Title", "rectTransform": {}, "components": [{"type": "Text", "m_Font": "Missing"}]},
          {"name": "Plain", "rectTransform": {}, "components": [{"type": "Text"}]}]},
        {"name": "Sign", "components": [{"type": "TextMesh", "m_Font": "Broken"}]}]})";
    RegisterEngineTypes();
    ContentReport report;
    {
        LogCapture quiet;
        CheckContent(dir.string(), report);
    }
    std::vector<std::string> found;
    // Cut at the message's first colon, which leaves the font and the object using it; the reason
    // after it is checked separately below.
    for (const ContentError& e : report.errors) found.push_back(e.file + ": " + e.message.substr(0, e.message.find(':')));
    const std::string scene = (dir / "Scenes/Signs.json").string();
    EXPECT_EQ(found, (std::vector<std::string>{scene + ": font \"Broken\" (used by content check/Sign)",
                                               scene + ": font \"Missing\" (used by content check/Canvas/Title)"}));
    for (const ContentError& e : report.errors) {
        // The unreadable font must name its file, while the missing one must say that there is
        // none.
        if (e.message.find("Broken") != std::string::npos) EXPECT_NE(e.message.find("Broken.ttf"), std::string::npos) << e.message;
        else EXPECT_NE(e.message.find("no such file"), std::string::npos) << e.message;
    }
    fs::remove_all(dir);
    // Fonts are cached for the whole process, so nothing from the deleted folder may stay for
    // later tests.
    Font::ClearAll();
}

TEST_F(ContentCheckTest, RegisteredChecksAddTheirFindings) {
    ContentCheck::Register("fixture graphs", [](const std::string& assetsDir, ContentReport& report) {
        ++report.filesChecked;
        // Takes no report argument: the error reaches the report because CheckContent collects
        // what is reported while it runs.
        ReportContentError(assetsDir + "/Graphs/door.json", "/states/2", "unknown event \"OPEN\"");
    });
    ContentReport report;
    LogCapture quiet;
    CheckContent(fixture::Assets(), report);
    // The registration outlives this test, so an empty check is registered under the same name to
    // keep the made-up fault out of later runs.
    ContentCheck::Register("fixture graphs", [](const std::string&, ContentReport&) {});
    auto hit = std::find_if(report.errors.begin(), report.errors.end(),
                            [](const ContentError& e) { return e.path == "/states/2"; });
    // Must stop the test here, since the next line dereferences the iterator.
    ASSERT_NE(hit, report.errors.end());
    EXPECT_EQ(Relative(hit->file), "Graphs/door.json");
    EXPECT_EQ(std::count_if(report.errors.begin(), report.errors.end(),
                            [](const ContentError& e) { return e.path == "/states/2"; }),
              1);
}

}  // namespace
