/*
 * These tests cover start-up: where the key comes from, how controllers are built from a table,
 * and what the game looks like once the launch has run. The code under test works through
 * process-wide singletons, the resource root, the environment and the input settings. Each test
 * therefore puts that shared state into a known form first, and puts back what it changed at its
 * end. The last test runs the whole start-up through the launch registry and then reads the
 * results from the managers and from the save file.
 */
#include "game/flow/Launch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/input/Input.h"
#include "engine/resource/Resources.h"
#include "framework/core/JVExecuteMgr.h"
#include "framework/core/JVLaunchRegistry.h"
#include "framework/ui/JVUIMananger.h"
#include "framework/ui/drag/DragManager.h"
#include "game/data/InstallData.h"
#include "game/channels/ChannelManager.h"
#include "game/channels/ChannelsInstall.h"
#include "game/data/progress/LWUserDataManager.h"
#include "game/flow/LevelManager.h"
#include "game/data/tables/AchievementVoCfgMgr.h"
#include "game/data/tables/AnswerVoCfgMgr.h"
#include "game/data/tables/BagItemCombineVoCfgMgr.h"
#include "game/data/tables/BagItemVoCfgMgr.h"
#include "game/data/tables/LevelImgVoCfgMgr.h"
#include "game/data/tables/TipVoCfgMgr.h"
#include "game/flow/InstallLaunch.h"
#include "game/flow/LaunchControllers.h"
#include "game/flow/LaunchSettings.h"
#include "game/flow/registries/LWUIConfig.h"
#include "game/flow/registries/OrnUIConfig.h"
#include "game/flow/registries/UIConfig.h"
#include "game/data/UserDataTestSupport.h"  // test support

using namespace lockwyn;
using lockwyn_test::ProgressFixture;

namespace {

// Sets or clears an environment variable for one scope.
class ScopedEnv {
public:
    // The old value is copied into a string because the pointer from getenv may become invalid
    // once setenv or unsetenv runs. A null value removes the variable, while "" sets it to an
    // empty string, so a test can tell the two cases apart. Only the name's pointer is kept, so
    // the name must outlive this object.
    ScopedEnv(const char* name, const char* value) : m_Name(name) {
        if (const char* old = std::getenv(name)) m_Old = old;
        if (value) ::setenv(name, value, 1);
        else ::unsetenv(name);
    }
    // An empty optional means the variable did not exist before, so it is removed again rather
    // than left behind as an empty string.
    ~ScopedEnv() {
        if (m_Old) ::setenv(m_Name, m_Old->c_str(), 1);
        else ::unsetenv(m_Name);
    }

private:
    const char* m_Name;
    std::optional<std::string> m_Old;
};

// A controller that remembers the record it was made with.
class RecordingCtrl : public Jova::JVUIBaseCtrl {
public:
    // In the initializer the inner vo is the parameter, so the member becomes a copy of the record
    // and can still be read after registration is over.
    explicit RecordingCtrl(const Jova::JVUIVo& vo) : vo(vo) {}
    Jova::JVUIVo vo;
};

}  // namespace

// The sources are tried in order: a non-empty environment variable, then the settings asset, then
// a built-in default. The last two give the same text here, so the final step shows that a missing
// asset still yields a key.
TEST(LaunchTest, TheKeyComesFromTheEnvironmentThenTheSettings) {
    InstallLaunch();
    const std::string oldRoot = engine::Resources::Root();
    engine::Resources::SetRoot(LOCKWYN_ASSETS_DIR);
    {
        ScopedEnv env(LaunchSettings::kKeyVariable, "from-the-environment");
        EXPECT_EQ(Launch::Key(), "from-the-environment");
    }
    {
        ScopedEnv env(LaunchSettings::kKeyVariable, "");  // empty counts as unset
        EXPECT_EQ(Launch::Key(), "tkwuzemrp857962");
    }
    {
        ScopedEnv env(LaunchSettings::kKeyVariable, nullptr);
        EXPECT_EQ(Launch::Key(), "tkwuzemrp857962");
        // The root moves to a folder without settings, and the loaded assets are dropped so that
        // the settings read earlier cannot answer again.
        engine::Resources::SetRoot(LOCKWYN_TEST_DATA_DIR "/game/none");  // no settings asset: the default
        engine::Resources::UnloadAll();
        EXPECT_EQ(Launch::Key(), "tkwuzemrp857962");
    }
    // The root is shared by the whole process, so the old one must come back or later tests would
    // look for their assets in the wrong place.
    engine::Resources::UnloadAll();
    engine::Resources::SetRoot(oldRoot);
}

TEST(LaunchTest, ControllersAreRegisteredInTableOrderWithTheirRecords) {
    UIConfig::Init();
    // Controllers left in the shared manager by an earlier test would spoil the count of 3 below.
    Jova::JVUIMananger::SP().RemoveAllUICtrl();
    std::vector<int> made;
    // Each call notes the record's id, so the vector shows the order in which the makers ran. It
    // is captured by reference and must outlive every call of the maker.
    auto maker = [&made](const Jova::JVUIVo& vo) {
        made.push_back(vo.UIID);
        return std::make_unique<RecordingCtrl>(vo);
    };
    const std::vector<LaunchController> table = {
        {LWUIConfig::GameUI, maker}, {LWUIConfig::BagPanel, maker}, {OrnUIConfig::PickGOPanel, maker}};
    RegisterLaunchControllers(table);
    EXPECT_EQ(made, (std::vector<int>{LWUIConfig::GameUI, LWUIConfig::BagPanel, OrnUIConfig::PickGOPanel}));
    EXPECT_EQ(Jova::JVUIMananger::SP().CtrlCount(), 3u);
    auto* bag = Jova::JVUIMananger::SP().GetUICtrl<RecordingCtrl>(LWUIConfig::BagPanel);
    ASSERT_NE(bag, nullptr);
    EXPECT_EQ(bag->vo.Url, "BagPanel");
    EXPECT_TRUE(bag->vo.IsLink);
    EXPECT_EQ(bag->vo.Order, 0);
    Jova::JVUIMananger::SP().RemoveAllUICtrl();

    // The game's table follows the launch order, each id once.
    const std::span<const int> order = LaunchControllerOrder();
    EXPECT_EQ(std::vector<int>(order.begin(), order.end()),
              (std::vector<int>{LWUIConfig::GameUI, LWUIConfig::BagPanel, LWUIConfig::GameWinPanel,
                                LWUIConfig::GameLosePanel, LWUIConfig::BagItemPanel, LWUIConfig::TipPanel,
                                LWUIConfig::SetUpPanel, LWUIConfig::AnswerPanel, LWUIConfig::GuidePanel,
                                OrnUIConfig::PickGOPanel}));
    // The search resumes just after the previous match, so the table may leave out ids but may not
    // reorder or repeat them. If BagPanel came before GameUI, the search for GameUI would start
    // behind BagPanel and run to the end.
    auto next = order.begin();
    for (const LaunchController& entry : LaunchControllers()) {
        next = std::find(next, order.end(), entry.id);
        ASSERT_NE(next, order.end()) << "id " << entry.id << " is out of the launch order";
        ++next;
    }
}

TEST(LaunchTest, StartUpSetsUpTheGameBeforeTheFirstScene) {
    lockwyn_test::ProgressFixture env(LWLevelAddType::NextLevel);
    InstallData();
    InstallLaunch();
    JVChannel::InstallChannels();
    const std::string oldRoot = engine::Resources::Root();
    engine::Resources::SetRoot(LOCKWYN_ASSETS_DIR);
    engine::Resources::UnloadAll();
    // Other tests may have filled the tables; the launch loads them afresh.
    lockwyn_test::ResetTable(BagItemVoCfgMgr::SP());
    lockwyn_test::ResetTable(BagItemCombineVoCfgMgr::SP());
    lockwyn_test::ResetTable(LevelVoCfgMgr::SP());
    lockwyn_test::ResetTable(TipVoCfgMgr::SP());
    lockwyn_test::ResetTable(AnswerVoCfgMgr::SP());
    lockwyn_test::ResetTable(AchievementVoCfgMgr::SP());
    lockwyn_test::ResetTable(LevelImgVoCfgMgr::SP());
    LWConfig::SetSP(nullptr);  // the game's own asset
    Jova::JVUIMananger::SP().RemoveAllUICtrl();
    // Multi-touch is switched on beforehand, so finding it off later proves that the start-up
    // turned it off.
    engine::Input::SetMultiTouchEnabled(true);

    std::unique_ptr<Jova::JVLaunchApp> launch = Jova::JVLaunchRegistry::Create(Launch::kAssembly, Launch::kClass);
    ASSERT_NE(launch, nullptr);
    launch->StartUp();

    EXPECT_FALSE(engine::Input::multiTouchEnabled());
    // The count catches extra controllers and the loop below catches absent ones; together they
    // tie the manager to the launch table.
    EXPECT_EQ(Jova::JVUIMananger::SP().CtrlCount(), LaunchControllers().size());
    for (const LaunchController& entry : LaunchControllers())
        EXPECT_NE(Jova::JVUIMananger::SP().GetUICtrl(entry.id), nullptr) << entry.id;
    EXPECT_EQ(Jova::JVExecuteMgr::SP().Total(), 1);
    EXPECT_TRUE(Jova::DragManager::SP().IsInitialized());
    EXPECT_EQ(LevelManager::SP().LevelOverAction.Count(), 1u);  // back to the level select
    EXPECT_TRUE(JVChannel::ChannelManager::SP().IsInit());
    // The progress was made from the loaded level table and saved under its default name.
    EXPECT_EQ(LWUserDataManager::SP().DataName(), "UserData.jova");
    EXPECT_TRUE(std::filesystem::exists(env.SavePath()));
    // The whole text is compared, so key order and spacing matter as well as the values. Fresh
    // progress holds just the first level, with Type 1, and no achievements.
    EXPECT_EQ(ProgressFixture::SaveText(),
              R"({"IsFirst":true,"IsGuide":false,"SoundVolume":60,"IsSound":false,)"
              R"("Levels":{"s1":{"ID":"s1","Type":1,"IsTip":false,"IsAnswer":false}},"Achievements":[]})");
    // Every table loaded, in the chapter's size.
    EXPECT_EQ(LevelVoCfgMgr::SP().LevelVoLists.size(), 10u);
    EXPECT_EQ(AchievementVoCfgMgr::SP().AchievementVoLists.size(), 10u);
    EXPECT_EQ(LevelImgVoCfgMgr::SP().LevelVoLists.size(), 10u);
    EXPECT_EQ(TipVoCfgMgr::SP().ItemTable().size(), 10u);
    EXPECT_EQ(AnswerVoCfgMgr::SP().ItemTable().size(), 10u);
    EXPECT_FALSE(BagItemVoCfgMgr::SP().ItemTable().empty());
    EXPECT_FALSE(BagItemCombineVoCfgMgr::SP().ItemTable().empty());

    Jova::JVUIMananger::SP().RemoveAllUICtrl();
    engine::Resources::UnloadAll();
    engine::Resources::SetRoot(oldRoot);
}
