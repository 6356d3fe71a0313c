// Channels: the row chosen by the SDK's channel name, the platform object, and what the
// ChannelLink placeholders become.
#include "game/channels/ChannelManager.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/reflect/EngineTypes.h"
#include "engine/resource/Resources.h"
#include "engine/ui/Button.h"
#include "framework/data/TempFolder.h"
#include "game/ads/GameSdkFake.h"
#include "game/channels/ChannelInfoVoCfgMgr.h"
#include "game/channels/ChannelLink.h"
#include "game/channels/ChannelUrl.h"
#include "game/channels/ChannelsInstall.h"
#include "game/channels/DefualtPlatform.h"
#include "game/channels/MoreGameBox.h"
#include "game/channels/Oppo.h"
#include "game/channels/OppoJumpLeisureSubjectScript.h"
#include "game/channels/RateOpenUrlScript.h"

namespace lockwyn_test {
namespace {

using namespace lockwyn::JVChannel;
using Texts = std::vector<std::string>;

// Fixture with its own assets folder holding two platform rows, "default" and "oppo", and an info
// table for each. The fake SDK supplies the channel name and the URL opener records links in
// `opened` instead of opening them. A test calls Start to choose the channel, makes placeholders,
// and runs Frame where it depends on starts or destruction. A test that needs other tables
// overwrites them with Write before Init.
class ChannelTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RegisterEngineTypes();
        InstallChannels();
        // Write puts its files under this root. The cache is dropped as well, since a table loaded
        // by an earlier test could have the same resource path.
        engine::Resources::SetRoot(assets.path().string());
        engine::Resources::UnloadAll();
        Write("Configs/Platforms", R"([
            {"Name": "default", "ClassName": "DefualtPlatform", "ChannelCfgPath": "Configs/DefaultInfo"},
            {"Name": "oppo", "ClassName": "Oppo", "ChannelCfgPath": "Configs/OppoInfo"}])");
        Write("Configs/DefaultInfo", R"([
            {"ID": 1, "Type": 0, "Info": "RateOpenUrlScript", "Others": {"Key1": "market://details?id=default"}}])");
        // The literal uses the delimiter j because row 8 contains a parenthesis followed by a
        // quote, which would end a plain raw string. Rows 1, 2, 3 and 8 can be applied; rows 4 to
        // 7 each have a Type or Info that leads to nothing.
        Write("Configs/OppoInfo", R"j([
            {"ID": 1, "Type": 0, "Info": "RateOpenUrlScript", "Others": {"Key1": "https://oppo.example/rate"}},
            {"ID": 2, "Type": 1, "Info": "Channels/Leisure"},
            {"ID": 3, "Type": 0, "Info": "MoreGameBox", "Others": {"Key1": "https://ignored.example"}},
            {"ID": 4, "Type": 0, "Info": "NoSuchScript"},
            {"ID": 5, "Type": 7, "Info": "RateOpenUrlScript"},
            {"ID": 6, "Type": 0, "Info": ""},
            {"ID": 7, "Type": 1, "Info": "Channels/Missing"},
            {"ID": 8, "Type": 0, "Info": "RateOpenUrlScript", "Others": {"Key1": "javascript:alert(1)"}}])j");
        Write("Channels/Leisure", R"({"name": "Leisure", "transform": {"position": [5, 6]},
            "components": [{"type": "Button"}, {"type": "OppoJumpLeisureSubjectScript"}]})");
        sdk = &InstallGameSdk();
        ChannelUrl::SetOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    void TearDown() override {
        // The manager is shared by the whole process and keeps its first choice, so without the
        // reset the next test would run on this test's channel.
        ChannelManager::SP().Reset();
        // The opener holds a pointer to this fixture, so it has to be removed before the fixture
        // is destroyed.
        ChannelUrl::SetOpener(nullptr);
        engine::World::Get().Clear();
        engine::Resources::UnloadAll();
    }

    void Write(const std::string& path, const std::string& text) {
        // A resource path becomes a file by adding the folder and extension: "Configs/Platforms"
        // is written to Resources/Configs/Platforms.json. An existing file is replaced, and the
        // temporary stream closes at the end of its statement, so the text is on disk when Write
        // returns.
        std::filesystem::path file = assets / "Resources" / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    void Start(const std::string& channel) {
        // The name has to be set before Init, which picks the row from it.
        sdk->channel = channel;
        ChannelManager::SP().Init("Configs/Platforms");
    }

    // A placeholder with `id` on a new object under `parent`, created as a scene creates it.
    engine::GameObject& Placeholder(int id, engine::Transform* parent = nullptr, engine::GameObject* go = nullptr) {
        engine::GameObject& obj = engine::GameObject::Create("Placeholder" + std::to_string(id), parent);
        // The object stays inactive until ID and Go are set, so the link acts on its final values
        // when SetActive(true) wakes it. That happens inside this function: tests find the added
        // component before they run any Frame.
        obj.SetActive(false);
        obj.AddComponent<engine::Button>();
        auto& link = obj.AddComponent<ChannelLink>();
        link.ID = id;
        // Without `go` the field stays unset and the link acts on the placeholder itself.
        if (go) link.Go = engine::WeakRef<engine::GameObject>(go);
        obj.SetActive(true);
        return obj;
    }

    // Runs one frame by hand: starts, then updates, then the removal of destroyed objects. A
    // placeholder replaced by a template is gone once the last step has run.
    void Frame() {
        engine::World& world = engine::World::Get();
        world.RunStarts();
        world.RunUpdates();
        world.FlushDestroyed();
    }

    TempFolder assets{"channels"};
    GameSdk* sdk = nullptr;
    // Links that reached the opener, in order. A refused link leaves no entry here.
    Texts opened;
};

TEST_F(ChannelTest, TheChannelNamePicksItsRowAndAnyOtherNameTheDefault) {
    struct Case {
        const char* channel;
        const char* row;
        bool oppo;
    };
    // "huawei" and the empty name have no row and fall back to "default", while "default" matches
    // its own row.
    for (const Case& c : {Case{"oppo", "oppo", true}, Case{"huawei", "default", false}, Case{"", "default", false},
                          Case{"default", "default", false}}) {
        SCOPED_TRACE(c.channel);
        // Needed on each pass, or the row "oppo" chosen by the first case would stay for the other
        // three.
        ChannelManager::SP().Reset();
        Start(c.channel);
        ASSERT_NE(ChannelManager::SP().Channel(), nullptr);
        EXPECT_EQ(ChannelManager::SP().Channel()->Name, c.row);
        ChannelPlatform* platform = ChannelManager::Platform();
        ASSERT_NE(platform, nullptr);
        EXPECT_EQ(dynamic_cast<Oppo*>(platform) != nullptr, c.oppo);
        // Together with the cast above, this requires exactly one of the two classes. It would
        // also fail if an Oppo object were a DefualtPlatform by inheritance.
        EXPECT_EQ(dynamic_cast<DefualtPlatform*>(platform) != nullptr, !c.oppo);
        // The default channel's info table has only the rating link.
        EXPECT_EQ(ChannelInfoVoCfgMgr::SP().ItemTable().size(), c.oppo ? 8u : 1u);
    }
}

TEST_F(ChannelTest, TheChannelIsFixedAtTheFirstInit) {
    Start("oppo");
    // The name changes between the two Inits, so a second choice would show up as the row
    // "default".
    sdk->channel = "default";
    engine::LogCapture log;
    ChannelManager::SP().Init("Configs/Platforms");
    EXPECT_EQ(ChannelManager::SP().Channel()->Name, "oppo");
    EXPECT_TRUE(log.Contains("already chosen"));
}

TEST_F(ChannelTest, ATableWithoutADefaultRowOrWithAnUnknownClassIsReportedWithItsPathAndRow) {
    Write("Configs/NoDefault", R"([{"Name": "oppo", "ClassName": "Oppo", "ChannelCfgPath": "Configs/OppoInfo"}])");
    {
        engine::LogCapture log;
        // "huawei" has no row here and neither has the fallback "default", so there is no platform
        // and no info table to load, although the "oppo" row itself is usable.
        sdk->channel = "huawei";
        ChannelManager::SP().Init("Configs/NoDefault");
        EXPECT_EQ(ChannelManager::Platform(), nullptr);
        EXPECT_TRUE(ChannelInfoVoCfgMgr::SP().ItemTable().empty());
        EXPECT_TRUE(log.Contains("\"Configs/NoDefault\" has no row \"default\""));
    }
    ChannelManager::SP().Reset();
    // The second row names a class that exists but is a channel component, not a platform. Being a
    // known type is not enough for ClassName.
    Write("Configs/BadClass", R"([
        {"Name": "default", "ClassName": "system", "ChannelCfgPath": "Configs/DefaultInfo"},
        {"Name": "x", "ClassName": "RateOpenUrlScript", "ChannelCfgPath": "Configs/DefaultInfo"}])");
    for (const char* channel : {"default", "x"}) {
        SCOPED_TRACE(channel);
        ChannelManager::SP().Reset();
        engine::LogCapture log;
        sdk->channel = channel;
        ChannelManager::SP().Init("Configs/BadClass");
        EXPECT_EQ(ChannelManager::Platform(), nullptr);
        EXPECT_TRUE(log.Contains("\"Configs/BadClass\", row \"" + std::string(channel) + "\": ClassName"));
        // The info table is still the channel's.
        EXPECT_EQ(ChannelInfoVoCfgMgr::SP().ItemTable().size(), 1u);
    }
}

TEST_F(ChannelTest, AMistypedFieldLeavesTheTableEmptyAndNamesTheTableRowAndField) {
    // Replaces the table from SetUp, so it has to come before Start. The first row is well formed;
    // the second has a string where Type needs a number.
    Write("Configs/OppoInfo", R"([{"ID": 1, "Type": 0, "Info": "MoreGameBox"}, {"ID": 2, "Type": "one"}])");
    engine::LogCapture log;
    Start("oppo");
    EXPECT_TRUE(ChannelInfoVoCfgMgr::SP().ItemTable().empty());
    // Row indexes in the path count from zero, so /1/Type is the row with ID 2.
    EXPECT_TRUE(log.Contains("ChannelInfoVoCfgMgr, line:1, at /1/Type"));
    const std::string file = (assets / "Resources/Configs/OppoInfo.json").string();
    EXPECT_TRUE(log.Contains("channel table \"Configs/OppoInfo\" (" + file + ") was not loaded"));
    // ID 1 is the well-formed row, yet its component is not added: one bad row discards the whole
    // table.
    engine::GameObject& p = Placeholder(1);
    EXPECT_EQ(p.GetComponent<MoreGameBox>(), nullptr);
}

TEST_F(ChannelTest, ARateLinkOpensItsUrlFromTheButtonOfThePlaceholder) {
    Start("oppo");
    engine::GameObject& p = Placeholder(1);
    auto* rate = p.GetComponent<RateOpenUrlScript>();
    ASSERT_NE(rate, nullptr);
    EXPECT_EQ(rate->m_URL, "https://oppo.example/rate");
    // The script takes its button during the frame, so the click below has to come after it.
    Frame();
    EXPECT_EQ(rate->m_Btn.Get(), p.GetComponent<engine::Button>());
    p.GetComponent<engine::Button>()->onClick().Invoke();
    EXPECT_EQ(opened, Texts{"https://oppo.example/rate"});
}

TEST_F(ChannelTest, ALinkToAnotherObjectActsOnItAndLeavesItsOwn) {
    Start("oppo");
    engine::GameObject& target = engine::GameObject::Create("Target");
    // With Go set, the box from row 3 lands on the target and the placeholder gets nothing.
    engine::GameObject& p = Placeholder(3, nullptr, &target);
    EXPECT_NE(target.GetComponent<MoreGameBox>(), nullptr);
    EXPECT_EQ(p.GetComponent<MoreGameBox>(), nullptr);
}

TEST_F(ChannelTest, AComponentThatIsNotAChannelLinkIsAddedAndGetsNothing) {
    Start("oppo");
    engine::GameObject& p = Placeholder(3);
    ASSERT_NE(p.GetComponent<MoreGameBox>(), nullptr);
    EXPECT_EQ(p.ComponentCount(), 4);  // transform, button, link, box
    // Its links come from scenes, not from the row's Others.
    p.SendMessage("ClickRate", "market://details?id=more");
    // Exactly one entry, the link sent with the message. Key1 of row 3 was not opened.
    EXPECT_EQ(opened, Texts{"market://details?id=more"});
}

TEST_F(ChannelTest, ATemplateRowReplacesThePlaceholderUnderTheSameParent) {
    Start("oppo");
    engine::GameObject& parent = engine::GameObject::Create("Parent");
    engine::GameObject::Create("Before", &parent.transform());
    // Held weakly because Frame destroys the placeholder; a plain reference would dangle
    // afterwards.
    engine::WeakRef<engine::GameObject> placeholder(Placeholder(2, &parent.transform()));
    engine::GameObject::Create("After", &parent.transform());
    Frame();
    EXPECT_EQ(placeholder.Get(), nullptr);
    // One child left and one came, so the count is still 3, and index 1 shows that the copy took
    // the placeholder's place between "Before" and "After".
    ASSERT_EQ(parent.transform().childCount(), 3);
    engine::GameObject& copy = parent.transform().GetChild(1)->gameObject();
    EXPECT_EQ(copy.name(), "Leisure");
    // The position is the template's own.
    EXPECT_EQ(copy.transform().localPosition().xy(), (engine::Vector2{5, 6}));
    // The copy's own channel component works.
    auto* leisure = copy.GetComponent<OppoJumpLeisureSubjectScript>();
    ASSERT_NE(leisure, nullptr);
}

TEST_F(ChannelTest, RowsThatSayNothingUsableLeaveThePlaceholderAsItIs) {
    Start("oppo");
    engine::LogCapture log;
    // In order: an unknown component name, an unknown Type, an empty Info, a missing template, and
    // an ID that has no row.
    for (int id : {4, 5, 6, 7, 99}) {
        SCOPED_TRACE(id);
        // A weak reference lets a wrongly destroyed placeholder show up as null instead of a
        // dangling object.
        engine::WeakRef<engine::GameObject> p(Placeholder(id));
        Frame();
        ASSERT_NE(p.Get(), nullptr);
        EXPECT_EQ(p->ComponentCount(), 3);  // transform, button, link
    }
    // Unknown names and missing templates are reported with the table and the row.
    EXPECT_TRUE(log.Contains("\"Configs/OppoInfo\", row ID 4: Info \"NoSuchScript\" names no channel component"));
    EXPECT_TRUE(log.Contains("\"Configs/OppoInfo\", row ID 7: no object template \"Channels/Missing\""));
}

TEST_F(ChannelTest, ALinkThatIsNotHttpHttpsOrMarketIsRefused) {
    Start("oppo");
    engine::GameObject& p = Placeholder(8);
    Frame();
    // Capturing starts after the frame, so the refusal has to come from the click. Linking row 8
    // still adds the script with its bad URL; the check is made on opening.
    engine::LogCapture log;
    p.GetComponent<engine::Button>()->onClick().Invoke();
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(log.Contains("refused to open URL \"javascript:alert(1)\""));
}

TEST(ChannelUrl, OnlyHttpHttpsAndMarketLinksAreAllowed) {
    struct Case {
        const char* url;
        bool allowed;
    };
    // The scheme is compared without regard to case, and two slashes and a non-empty host must
    // follow it. A space or a newline anywhere in the link also rules it out.
    const Case cases[] = {
        {"https://play.example/app?id=1", true},
        {"http://example.com", true},
        {"HTTPS://EXAMPLE.COM/x", true},
        {"market://details?id=com.lockwyn.escape", true},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"intent://x#Intent;end", false},
        {"https:/example.com", false},
        {"https://", false},
        {"https:///path", false},
        {"market:", false},
        {"https://a.example/x y", false},
        {"https://a.example/\n", false},
        {"example.com", false},
        {"", false},
    };
    std::vector<std::string> opened;
    // This test has no fixture, so it installs its own opener and has to remove it at the end,
    // because the lambda refers to the local `opened`.
    ChannelUrl::SetOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(ChannelUrl::IsAllowed(c.url), c.allowed);
        opened.clear();
        // For an allowed link the result is the opener's true. For a refused one Open returns
        // false without calling the opener, which the size check confirms.
        EXPECT_EQ(ChannelUrl::Open(c.url), c.allowed);
        EXPECT_EQ(opened.size(), c.allowed ? 1u : 0u);
    }
    ChannelUrl::SetOpener(nullptr);
}

TEST_F(ChannelTest, TheOppoFunctionsGoToItsGameCentre) {
    Start("oppo");
    sdk->InitOtherSDK("cfg");
    ChannelManager::Platform()->VerifiedInfo();
    engine::GameObject& parent = engine::GameObject::Create("Parent");
    // Row 2 swaps the placeholder for the Leisure template, so after the frame child 0 is the
    // copy, with its button already connected.
    Placeholder(2, &parent.transform());
    Frame();
    engine::GameObject& copy = parent.transform().GetChild(0)->gameObject();
    ASSERT_NE(copy.GetComponent<engine::Button>(), nullptr);
    copy.GetComponent<engine::Button>()->onClick().Invoke();
    // The calls appear in the order made: the platform's VerifiedInfo first, then the click on the
    // copied button.
    EXPECT_EQ(sdk->other.calls, (Texts{"OppoGameCenter.DoGetVerifiedInfo", "OppoGameCenter.JumpLeisureSubject"}));
}

}  // namespace
}  // namespace lockwyn_test
