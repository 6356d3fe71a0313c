// `lockwyn check` on the channel tables: every fault a designer can make is named with its file
// and JSON path before the game runs; the game's own tables pass.
#include "game/channels/ChannelTableCheck.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/content/ContentCheck.h"
#include "engine/content/ContentErrors.h"
#include "engine/core/Log.h"
#include "engine/resource/Resources.h"
#include "framework/data/TempFolder.h"
#include "game/channels/ChannelsInstall.h"

namespace lockwyn_test {
namespace {

using lockwyn::JVChannel::CheckChannelTables;

// "file-name at /json/path: message" of each error, the file without its folders.
std::vector<std::string> Findings(const std::string& assetsDir, const std::string& platformPath) {
    // ClassName and Info are checked against the installed channel classes, so these have to be in
    // place before the check.
    lockwyn::JVChannel::InstallChannels();
    // The root is shared by the whole process. It is put back at the end, and the cache is dropped
    // at both switches so that a table loaded under one root is not used under the other.
    std::string previous = engine::Resources::Root();
    engine::Resources::SetRoot(assetsDir);
    engine::Resources::UnloadAll();
    engine::ContentReport report;
    std::vector<std::string> out;
    {
        engine::LogCapture quiet;
        // Collects the errors raised while it is alive, so the check has to run inside this block
        // and the errors are copied out before it ends. The result is built from the collector,
        // not from `report`.
        engine::ContentErrorCollector collector;
        CheckChannelTables(platformPath, report);
        for (const auto& e : collector.errors())
            out.push_back(std::filesystem::path(e.file).filename().string() + " at " + e.path + ": " + e.message);
    }
    engine::Resources::SetRoot(previous);
    engine::Resources::UnloadAll();
    return out;
}

// Matches a part of a finding, so an expected text may stop before the message, as "Typo.json at
// /0/Type: " does.
bool Has(const std::vector<std::string>& findings, const std::string& part) {
    for (const auto& f : findings)
        if (f.find(part) != std::string::npos) return true;
    return false;
}

TEST(ChannelTableCheck, EveryFaultIsNamedWithItsFileAndField) {
    TempFolder assets("channel-check");
    auto write = [&](const std::string& path, const std::string& text) {
        std::filesystem::path file = assets / "Resources" / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    };
    // Row 1 has two faults, row 2 repeats the name of row 0, and row 4 lacks its class. Row 3 is
    // sound in itself but leads to a table with a mistyped field.
    write("Configs/Platforms", R"([
        {"Name": "oppo", "ClassName": "Oppo", "ChannelCfgPath": "Configs/OppoInfo"},
        {"Name": "vivo", "ClassName": "Vivo", "ChannelCfgPath": "Configs/Gone"},
        {"Name": "oppo", "ClassName": "Oppo", "ChannelCfgPath": "Configs/OppoInfo"},
        {"Name": "mi", "ClassName": "DefualtPlatform", "ChannelCfgPath": "Configs/Typo"},
        {"Name": "huawei", "ChannelCfgPath": "Configs/OppoInfo"}])");
    // The last two rows fail on a field, and their Info is then not looked up: neither
    // "NotChecked" name appears among the findings. The row with Type 9 gives no finding.
    write("Configs/OppoInfo", R"([
        {"ID": 1, "Type": 0, "Info": "RateOpenUrlScript", "Others": {"Key1": "file:///sdcard/x.html"}},
        {"ID": 2, "Type": 1, "Info": "Channels/Gone"},
        {"ID": 3, "Type": 0, "Info": "ChannelLink"},
        {"ID": 4, "Type": 0, "Info": "RateOpenUrlScript"},
        {"ID": 1, "Type": 0, "Info": "MoreGameBox"},
        {"ID": 5, "Type": 9, "Info": "anything"},
        {"Type": 0, "Info": "NotChecked"},
        {"ID": 6, "Type": "zero", "Info": "NotCheckedEither"}])");
    write("Configs/Typo", R"([{"ID": 1, "Type": "zero", "Info": "MoreGameBox"}])");

    const std::vector<std::string> found = Findings(assets.path().string(), "Configs/Platforms");
    // The missing "default" row belongs to the table as a whole, so its path is empty.
    const char* const expected[] = {
        "Platforms.json at /1/ClassName: \"Vivo\" names no channel platform class",
        "Platforms.json at /1/ChannelCfgPath: no table \"Configs/Gone\"",
        "Platforms.json at /2/Name: a second row named \"oppo\"",
        "Platforms.json at : no row named \"default\"",
        "OppoInfo.json at /0/Others/Key1: \"file:///sdcard/x.html\" is not an http, https or market link",
        "OppoInfo.json at /1/Info: no object template \"Channels/Gone\"",
        "OppoInfo.json at /2/Info: \"ChannelLink\" names no channel component",
        "OppoInfo.json at /3/Others: RateOpenUrlScript needs its URL",
        "OppoInfo.json at /4/ID: a second row with ID 1",
        "OppoInfo.json at /6/ID: missing field \"ID\"",
        "OppoInfo.json at /7/Type: ",
        "Typo.json at /0/Type: ",
        "Platforms.json at /4/ClassName: missing field \"ClassName\"",
    };
    for (const char* e : expected) EXPECT_TRUE(Has(found, e)) << e;
    // The count rules out extra findings. Three platform rows share OppoInfo, yet its faults are
    // expected once, which gives 13 in total: 5 in Platforms, 7 in OppoInfo and 1 in Typo.
    EXPECT_EQ(found.size(), std::size(expected)) << ::testing::PrintToString(found);
}

TEST(ChannelTableCheck, TheGamesChannelTablesPass) {
    // Uses the platform path constant from the game's code together with the real assets folder.
    const std::vector<std::string> found = Findings(LOCKWYN_ASSETS_DIR, lockwyn::JVChannel::ChannelPlatformCfgPath);
    EXPECT_TRUE(found.empty()) << ::testing::PrintToString(found);
}

}  // namespace
}  // namespace lockwyn_test
