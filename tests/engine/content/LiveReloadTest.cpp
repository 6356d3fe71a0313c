/*
 * Drives LiveReload against a small assets folder on disk: write a file, hand its path to Reload,
 * then look at the pending scene load, the world's texts and sprites and the overlay. A clean
 * reload returns true and asks for the active scene again, unless just another scene changed or a
 * load is already pending; the new content shows once that load is applied. A failed one returns
 * false, leaves the running scene alone and lists its problems. The last test goes through Start
 * and Step instead, where polling finds the changes itself.
 */
#include "engine/content/LiveReload.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/content/ReloadOverlay.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/object/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/FixtureTypes.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Text.h"
#include "framework/data/TempFolder.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr const char* kWatchRoom = R"({"objects": [
  {"name": "Label", "rectTransform": {}, "components": [{"type": "Text", "m_Text": "one"}]},
  {"template": "Sign", "name": "Sign"}
]})";
constexpr const char* kWatchSign = R"({"name": "Sign", "rectTransform": {}, "components": [{"type": "Text", "m_Text": "sign"}]})";

// The text to replace must occur: a failed find gives npos, and replace then throws. The first
// match is taken and case counts, so a search for "sign" in the template finds the text value and
// not the name "Sign".
std::string EditedText(std::string text, const std::string& from, const std::string& to) {
    return text.replace(text.find(from), from.size(), to);
}

// A writable assets folder with a room scene that places a template; the room is loaded.
class LiveReloadTest : public fixture::AssetsTest {
protected:
    // LoadScene just records a request, so the files and the resource root must be in place before
    // ApplyPendingLoad builds the room.
    void SetUp() override {
        AssetsTest::SetUp();
        SceneLoader::Install();
        Write("Scenes/Room.json", kWatchRoom);
        Write("Scenes/Hall.json", R"({"objects": []})");
        Write("Resources/Sign.json", kWatchSign);
        Resources::SetRoot(dir.path().string());
        SceneManager::LoadScene("Room");
        ASSERT_TRUE(SceneManager::ApplyPendingLoad());
    }
    // LiveReload is one shared object, and callbacks set by a test hold references to its locals,
    // so it is reset before anything else. The scene manager's two hooks are emptied so that later
    // tests do not inherit them.
    void TearDown() override {
        LiveReload::Get().Reset();
        AssetsTest::TearDown();
        SceneManager::SetBuilder({});
        SceneManager::SetExistsQuery({});
    }
    void Write(const std::string& rel, const std::string& text) {
        fs::create_directories((dir / rel).parent_path());
        std::ofstream(dir / rel, std::ios::binary | std::ios::trunc) << text;
    }
    std::string File(const std::string& rel) const { return (dir / rel).generic_string(); }
    static std::string TextOf(const std::string& path) {
        GameObject* go = GameObject::Find(path, true);
        Text* text = go ? go->GetComponent<Text>() : nullptr;
        return text ? text->text() : "<none>";
    }
    // Applies the reload's scene load, as the next frame would.
    static bool Reloaded() { return SceneManager::HasPendingLoad() && SceneManager::ApplyPendingLoad(); }

    lockwyn_test::TempFolder dir{"live-reload"};
    LogCapture log;  // content errors are expected here
};

TEST_F(LiveReloadTest, ACleanEditBringsTheSceneUpAgainWithTheNewContent) {
    Write("Scenes/Room.json", EditedText(kWatchRoom, "\"one\"", "\"two\""));
    Write("Resources/Sign.json", EditedText(kWatchSign, "\"sign\"", "\"sign2\""));
    Resources::Load<ObjectTemplate>("Sign");  // cached before the edit: must be read again
    EXPECT_TRUE(LiveReload::Get().Reload({File("Resources/Sign.json"), File("Scenes/Room.json")}));
    ASSERT_TRUE(Reloaded());
    EXPECT_EQ(TextOf("Label"), "two");
    EXPECT_EQ(TextOf("Sign"), "sign2");
    EXPECT_TRUE(LiveReload::Get().problems().empty());
    EXPECT_EQ(LiveReload::Get().cleanReloads(), 1);

    // A scene already asked for is not replaced by the reload.
    SceneManager::LoadScene("Hall");
    // Reload returns true because the content is clean, yet the request for Hall stays in place.
    EXPECT_TRUE(LiveReload::Get().Reload({File("Scenes/Room.json")}));
    ASSERT_TRUE(Reloaded());
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Hall");
}

TEST_F(LiveReloadTest, ABrokenFileKeepsTheRunningSceneAndShowsWhyUntilItIsFixed) {
    struct Case {
        const char* file;
        std::string text;
        const char* message;  // part of the reason shown
    };
    // The three cases fail at different stages: JSON syntax, an unknown component type in the
    // scene, and an unknown action in a graph inside a template. The last two are well-formed
    // JSON, so parsing alone would let them through.
    const Case cases[] = {
        {"Resources/Sign.json", R"({"name": "Sign", "components": [)", "syntax error"},
        {"Scenes/Room.json", R"({"objects": [{"name": "Label", "components": [{"type": "Txet"}]}]})", "Txet"},
        {"Resources/Sign.json", R"({"name": "Sign", "components": [{"type": "FSM", "inline": {"states": [{"name": "A", "actions": [{"action": "NoSuchAction"}]}]}}]})",
         "NoSuchAction"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // The weak reference tells this very object from a rebuilt one, which would also be called
        // Label.
        WeakRef<GameObject> label(GameObject::Find("Label", true));
        Write(c.file, c.text);
        EXPECT_FALSE(LiveReload::Get().Reload({File(c.file)}));
        EXPECT_FALSE(SceneManager::HasPendingLoad());
        EXPECT_TRUE(label);  // the running scene is left alone
        // And what it loads from now on is the old content.
        EXPECT_TRUE(Resources::Load<ObjectTemplate>("Sign"));
        ASSERT_FALSE(LiveReload::Get().problems().empty());
        const ContentError& first = LiveReload::Get().problems().front();
        EXPECT_EQ(first.file, File(c.file));
        GameObject* overlay = ReloadOverlay::Object();
        ASSERT_TRUE(overlay && overlay->activeSelf());
        const std::string shown = TextOf("LiveReloadOverlay/Panel/Message");
        EXPECT_EQ(shown.rfind(c.file, 0), 0u) << shown;  // named inside the assets folder
        EXPECT_NE(shown.find(c.message), std::string::npos) << shown;
        EXPECT_EQ(TextOf("LiveReloadOverlay/Panel/Title"), "Live reload failed: Room keeps running");

        // Fixed: the scene comes back and the notice goes.
        Write("Scenes/Room.json", kWatchRoom);
        Write("Resources/Sign.json", kWatchSign);
        EXPECT_TRUE(LiveReload::Get().Reload({File(c.file)}));
        ASSERT_TRUE(Reloaded());
        EXPECT_FALSE(ReloadOverlay::Object()->activeSelf());
        EXPECT_TRUE(LiveReload::Get().problems().empty());
    }
    // One failure per case; the clean reloads in between do not set the count back.
    EXPECT_EQ(LiveReload::Get().failedReloads(), 3);
}

TEST_F(LiveReloadTest, ReloadersGetTheFilesAndTheirProblemsKeepTheScene) {
    std::vector<std::string> seen;
    bool fail = true;
    // The callback gets the changed files and reports through the second list; one entry there is
    // enough to fail the reload. It captures locals by reference, so they must live as long as
    // LiveReload may call it.
    LiveReload::Get().AddReloader("tables", [&](const std::vector<std::string>& files, std::vector<ContentError>& problems) {
        seen = files;
        if (fail) problems.push_back({files.front(), "/0/Order", "expected an integer"});
    });
    // The table itself is an empty array, valid JSON, so the failure comes from the callback
    // alone.
    Write("Resources/Configs/LevelCfg.json", "[]");
    const std::vector<std::string> files = {File("Resources/Configs/LevelCfg.json")};
    EXPECT_FALSE(LiveReload::Get().Reload(files));
    EXPECT_EQ(seen, files);
    EXPECT_FALSE(SceneManager::HasPendingLoad());
    EXPECT_EQ(TextOf("LiveReloadOverlay/Panel/Message"), "Resources/Configs/LevelCfg.json at /0/Order: expected an integer");

    // Another file changing does not hide that the table still fails: it is taken again.
    EXPECT_FALSE(LiveReload::Get().Reload({File("Resources/Sign.json")}));
    // The failed file is kept and handed over again, ahead of the newly changed one.
    EXPECT_EQ(seen, (std::vector<std::string>{files.front(), File("Resources/Sign.json")}));

    fail = false;
    std::string reloadedScene;
    LiveReload::Get().SetSceneReloader([&](const std::string& scene) { reloadedScene = scene; });
    EXPECT_TRUE(LiveReload::Get().Reload(files));
    EXPECT_EQ(reloadedScene, "Room");
    EXPECT_TRUE(LiveReload::Get().Reload({File("Resources/Sign.json")}));
    EXPECT_EQ(seen, std::vector<std::string>{File("Resources/Sign.json")});  // clean: nothing left to retry
}

TEST_F(LiveReloadTest, SpritesAndAtlasSpritesComeBackFromTheirNewFiles) {
    const fs::path fixtures = fs::path(fixture::Assets()) / "Resources";
    auto copy = [&](const fs::path& from, const std::string& to) {
        fs::create_directories((dir / to).parent_path());
        // Pic.png is written three times in this test, and without this option the second copy
        // would fail with an exception.
        fs::copy_file(from, dir / to, fs::copy_options::overwrite_existing);
    };
    copy(fixtures / "Sprites/dot.png", "Resources/Pic.png");  // 4 x 2
    copy(fixtures / "Atlas/items.png", "Resources/Atlas/items.png");
    copy(fixtures / "Atlas/Items.json", "Resources/Atlas/Items.json");
    Write("Scenes/Room.json", R"({"objects": [
      {"name": "Pic", "components": [{"type": "SpriteRenderer", "m_Sprite": "Pic"}]},
      {"name": "Key", "components": [{"type": "SpriteRenderer", "m_Sprite": "Atlas/Items#key"}]}]})");
    ASSERT_TRUE(LiveReload::Get().Reload({File("Scenes/Room.json")}));
    ASSERT_TRUE(Reloaded());
    auto size = [](const char* object) {
        GameObject* go = GameObject::Find(object, true);
        SpriteRenderer* r = go ? go->GetComponent<SpriteRenderer>() : nullptr;
        return r && r->sprite() ? std::to_string(int(r->sprite()->rect.width)) + "x" + std::to_string(int(r->sprite()->rect.height))
                                : std::string("none");
    };
    EXPECT_EQ(size("Pic"), "4x2");
    EXPECT_EQ(size("Key"), "2x2");

    copy(fixtures / "Sprites/pivoted.png", "Resources/Pic.png");  // 8 x 8
    // The sheet picture is unchanged; the new rect, 1 wide and 2 high, is what turns 2x2 into 1x2.
    Write("Resources/Atlas/Items.json", R"({"sheet": "items.png", "sprites": {"key": {"rect": [0, 0, 1, 2]}}})");
    ASSERT_TRUE(LiveReload::Get().Reload({File("Resources/Pic.png"), File("Resources/Atlas/Items.json")}));
    ASSERT_TRUE(Reloaded());
    EXPECT_EQ(size("Pic"), "8x8");
    EXPECT_EQ(size("Key"), "1x2");

    // A picture that does not decode keeps the running one.
    copy(fixtures / "Sprites/broken.png", "Resources/Pic.png");
    EXPECT_FALSE(LiveReload::Get().Reload({File("Resources/Pic.png")}));
    EXPECT_FALSE(SceneManager::HasPendingLoad());
    EXPECT_EQ(size("Pic"), "8x8");
    EXPECT_EQ(LiveReload::Get().problems().front().file, File("Resources/Pic.png"));
    // A fresh load by name must also give the old 8-pixel sprite, though the file on disk is now
    // broken.
    auto kept = Resources::Load<Sprite>("Pic");
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->rect.width, 8);
}

TEST_F(LiveReloadTest, AnotherSceneChangingLeavesTheActiveOneRunning) {
    Write("Scenes/Hall.json", R"({"objects": [{"name": "Door"}]})");
    // True with no pending load: the file is fine, but the active Room does not depend on it.
    EXPECT_TRUE(LiveReload::Get().Reload({File("Scenes/Hall.json")}));
    EXPECT_FALSE(SceneManager::HasPendingLoad());
    // Unless it does not parse: that is shown, though the room runs on.
    Write("Scenes/Hall.json", R"({"objects": [)");
    EXPECT_FALSE(LiveReload::Get().Reload({File("Scenes/Hall.json")}));
    EXPECT_EQ(LiveReload::Get().problems().front().file, File("Scenes/Hall.json"));
}

TEST_F(LiveReloadTest, PollingReloadsOnceTheChangesHaveSettled) {
    Time::Reset();
    LiveReload& reload = LiveReload::Get();
    reload.Start(0.25f);
    // Plays frames at 60 per second and stops as soon as a load is pending, so the result tells
    // whether a reload came within the given time. The load itself is left for the test to apply.
    auto frames = [&](float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60) {
            Time::Advance(1.0f / 60);
            reload.Step();
            if (SceneManager::HasPendingLoad()) return true;
        }
        return false;
    };
    EXPECT_FALSE(frames(1));  // nothing changed
    Write("Scenes/Room.json", EditedText(kWatchRoom, "\"one\"", "\"three\""));
    Write("Scripts/notes.txt", "not content");  // not watched
    // 0.6 seconds spans two polls 0.25 apart wherever the last one fell: the first comes within
    // 0.25 seconds and the second within 0.5.
    EXPECT_TRUE(frames(0.6f));  // seen at one poll, settled at the next
    ASSERT_TRUE(SceneManager::ApplyPendingLoad());
    EXPECT_EQ(TextOf("Label"), "three");
    // Files outside the content are left alone.
    Write("Scripts/notes.txt", "still not content");
    EXPECT_FALSE(frames(1));
    reload.Stop();
    // Step still runs each frame after Stop, so this edit shows that polling itself has ended.
    Write("Scenes/Room.json", kWatchRoom);
    EXPECT_FALSE(frames(1));
}

}  // namespace
