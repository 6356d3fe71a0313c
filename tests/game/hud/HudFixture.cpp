#include "HudFixture.h"
#include "support/HeadlessGame.h"

#include <fstream>
#include <sstream>

#include "engine/app/Engine.h"
#include "engine/app/EngineSystems.h"
#include "engine/fsm/Variable.h"
#include "engine/platform/Platform.h"
#include "engine/resource/Resources.h"
#include "engine/scene/SceneManager.h"
#include "framework/core/JVDirector.h"
#include "framework/core/JVEventManager.h"
#include "framework/ui/JVUIEvent.h"
#include "framework/ui/dialog/IJVNativeDialogHost.h"
#include "framework/ui/dialog/JVDialogManager.h"
#include "game/GameModule.h"
#include "game/ads/AdsUtils.h"
#include "game/ads/LWADSManager.h"
#include "game/data/LWConfig.h"
#include "game/data/TableReset.h"
#include "game/data/progress/LWUserDataManager.h"
#include "game/data/tables/AnswerVoCfgMgr.h"
#include "game/data/tables/LevelImgVoCfgMgr.h"
#include "game/data/tables/LevelVoCfgMgr.h"
#include "game/data/tables/TipVoCfgMgr.h"
#include "game/flow/LevelManager.h"

namespace hud_test {

namespace {

// The stream's state is not checked, so a file that can't be opened yields empty text. SetUp
// asserts on what ReloadTable answers.
std::string testTable(const std::string& name) {
    std::ifstream in(std::string(LOCKWYN_TEST_DATA_DIR "/game/hud/") + name + ".json");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct RecordingDialogs : Jova::IJVNativeDialogHost {
    explicit RecordingDialogs(std::vector<std::string>* log) : m_Log(log) {}
    int ShowDialog(const std::string&, const std::string& msg) override { return note(msg); }
    int ShowDialogClose(const std::string&, const std::string& msg, const std::string& close) override {
        return note(msg + " [" + close + "]");
    }
    int ShowDialogOK(const std::string&, const std::string& msg, const std::string&, const std::string&) override {
        return note(msg);
    }
    void DissmissDialog(int) override {}
    // The handle is the log's size after the append, so the first dialog gets 1 and the second 2.
    // Clearing the log starts the numbering again.
    int note(const std::string& msg) {
        m_Log->push_back(msg);
        return static_cast<int>(m_Log->size());
    }
    std::vector<std::string>* m_Log;
};

}  // namespace

void RecordingAds::ShowBanner(const std::string& adsID) { calls->push_back("show " + adsID); }

void RecordingAds::ShowBanner(const std::string& adsID, engine::Vector2 pos, const engine::Camera*) {
    std::ostringstream s;
    s << "show " << adsID << "@" << pos.x << "," << pos.y;
    calls->push_back(s.str());
}

void RecordingAds::HideBanner(const std::string& adsID) { calls->push_back("hide " + adsID); }

// Only reports that the video started. Nothing ends it until the test calls VideoEnds.
Jova::JVAdsCode RecordingAds::ShowRewardedVideo() {
    calls->push_back("video");
    return Jova::JVAdsCode::OK;
}

void HudFixture::SetUp() {
    m_SaveDir = std::make_unique<lockwyn_test::TempFolder>("hud");
    engine::Platform::SetSystemLanguage("en");
    lockwyn_test::InstallHeadlessGame(LOCKWYN_ASSETS_DIR, m_SaveDir->path().string());
    // A fatal assertion leaves only the function it is in, so this wrapper is what stops SetUp
    // when the start fails.
    ASSERT_NO_FATAL_FAILURE(lockwyn_test::StartHeadlessGame());

    using lockwyn_test::ReloadTable;
    ASSERT_TRUE(ReloadTable(lockwyn::LevelVoCfgMgr::SP(), testTable("LevelCfg")));
    ASSERT_TRUE(ReloadTable(lockwyn::TipVoCfgMgr::SP(), testTable("TipCfg")));
    ASSERT_TRUE(ReloadTable(lockwyn::AnswerVoCfgMgr::SP(), testTable("AnswerCfg")));
    ASSERT_TRUE(ReloadTable(lockwyn::LevelImgVoCfgMgr::SP(), testTable("LevelImgCfg")));
    lockwyn::LWUserDataManager::SP().Init("HudTest");  // a first run over the test levels
    lockwyn::LevelManager::SP().Init();
    lockwyn::LevelManager::SP().LevelOverAction.Clear();

    // The launch starts the game's ads a tenth of a second in; the recording adapter comes after.
    Frames(12);
    if (RecordsAds()) {
        auto recording = std::make_unique<RecordingAds>();
        // Must be set before the adapter is handed over, since the recording methods write through
        // this pointer without a null check.
        recording->calls = &ads;
        lockwyn::LWADSManager::Init(std::move(recording));
    }
    Jova::JVDialogManager::SP().SetHost(std::make_unique<RecordingDialogs>(&dialogs));
}

void HudFixture::TearDown() {
    lockwyn::LWADSManager::Reset();
    lockwyn::AdsUtils::SP().Reset();
    lockwyn_test::StopHeadlessGame();
    // Tests may have switched the language, and the setting is global, so it goes back to the
    // default for the next one.
    engine::Platform::SetSystemLanguage("en");
    // The save folder goes last, after the game that was given its path has stopped.
    m_SaveDir.reset();
}

void HudFixture::Frames(int n) {
    for (int i = 0; i < n; ++i) engine::Engine::Get().RunFrame();
}

void HudFixture::post(const std::string& tag, const Jova::JVEventArgs& args) {
    Jova::JVEventManager::SP()->ExecuteEvent(tag, args);
}

void HudFixture::Post(const std::string& tag, const Jova::JVEventArgs& args) { post(tag, args); }

void HudFixture::Enter(const std::string& levelID) {
    lockwyn::LevelManager::SP().CreateLevel(levelID);
    Frames(1);
}

void HudFixture::Win(const std::string& levelID) { lockwyn::LWUserDataManager::SP().ChangeLevelDataType(levelID); }

void HudFixture::VideoEnds(bool rewarded) { post(lockwyn::LWADSManager::RewardedVideoOver_ADS, {rewarded}); }

// A null button records a failure and returns from here only, so the calling test carries on. The
// handler is invoked without a simulated touch, so neither the input module's ban nor a hidden
// button holds it back.
void HudFixture::Click(const engine::WeakRef<Jova::JVButtonScale>& button) {
    ASSERT_NE(button.Get(), nullptr);
    button.Get()->onClick.Invoke();
}

}  // namespace hud_test
