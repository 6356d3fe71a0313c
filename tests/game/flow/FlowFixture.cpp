/*
 * Runs a headless game around each flow test and records what it sends. SetUp makes a save folder
 * and calls start, which installs the game, registers Launch, starts it and then puts the probe on
 * the bus. stop shuts the game down and clears the records, and Relaunch chains the two over the
 * same folder, so saved progress carries over. Launch refills singletons that outlive a test, so
 * it has to empty their tables before loading them. Ads calls land in one global list and bus
 * events in the probe's own.
 */
#include "FlowFixture.h"
#include "support/HeadlessGame.h"

#include "engine/fsm/FsmComponent.h"
#include "engine/object/World.h"
#include "engine/resource/TextAsset.h"
#include "framework/core/JVExecuteMgr.h"
#include "framework/core/JVLaunchApp.h"
#include "framework/ui/JVUIMananger.h"
#include "game/ads/IADSAdapter.h"
#include "game/ads/LWADSManager.h"
#include "game/data/LWConfig.h"
#include "game/data/TableReset.h"
#include "game/data/tables/AchievementVoCfgMgr.h"
#include "game/data/tables/LevelVoCfgMgr.h"
#include "game/data/progress/LWUserDataManager.h"
#include "game/flow/registries/LWEvent.h"
#include "game/flow/registries/LWExecuteTag.h"
#include "game/flow/LevelManager.h"

namespace flow_test {

namespace {

// Permission and readiness answer false and the shows return None, so no ad result reaches the
// flow. The positioned banner drops its position and camera and leaves " at" behind, which lets a
// test tell the two overloads apart.
struct RecordingAds : lockwyn::IADSAdapter {
    void ShowBanner(const std::string& id) override { g_AdsCalls.push_back("ShowBanner " + id); }
    void ShowBanner(const std::string& id, engine::Vector2, const engine::Camera*) override {
        g_AdsCalls.push_back("ShowBanner " + id + " at");
    }
    void HideBanner(const std::string& id) override { g_AdsCalls.push_back("HideBanner " + id); }
    void ForceUpdatePosition(const std::string&, int, int) override {}
    void PreLoadInterstitial() override {}
    void PreLoadRewardedVideo() override {}
    Jova::JVAdsCode ShowInterstitial() override {
        g_AdsCalls.push_back("ShowInterstitial");
        return Jova::JVAdsCode::None;
    }
    Jova::JVAdsCode ShowRewardedVideo() override { return Jova::JVAdsCode::None; }
    bool AdsIsPermission(const std::string&) override { return false; }
    bool AdsIsReady(const std::string&) override { return false; }
};

// An asset that does not load gives nullopt, which the table's Init receives as no text instead of
// as an empty one.
std::optional<std::string_view> tableText(const std::string& path) {
    auto text = engine::Resources::Load<engine::TextAsset>(path);
    if (!text) return std::nullopt;
    return std::string_view(text->text());
}

// What the game's launch sequence starts, cut to what the flow uses.
struct Launch : Jova::JVLaunchApp {
    void StartUp() override {
        Jova::JVUIMananger::SP().Rebind();
        lockwyn::LevelManager::SP().Init();
        // The level manager also lives for the process, so handlers left on this action by an
        // earlier launch would otherwise be called again.
        lockwyn::LevelManager::SP().LevelOverAction.Clear();
        Jova::JVExecuteMgr::SP().Init(lockwyn::LWExecuteTag::TagMaxNum);
        // The managers live for the process: each test's launch loads them afresh.
        lockwyn_test::ResetTable(lockwyn::LevelVoCfgMgr::SP());
        lockwyn::LevelVoCfgMgr::SP().Init(tableText("Configs/LevelCfg"));
        lockwyn_test::ResetTable(lockwyn::AchievementVoCfgMgr::SP());
        lockwyn::AchievementVoCfgMgr::SP().Init(tableText("Configs/AchievementCfg"));
        lockwyn::LWUserDataManager::SP().Init("");
        // The manager takes ownership of the recorder. stop() calls Reset, so each launch hands
        // over a new one.
        lockwyn::LWADSManager::Init(std::make_unique<RecordingAds>());
    }
};

// Turns an argument into text a test can compare literally: Int 1 is "1", Float 0.5 is "0.500000".
// A kind without a case here is reduced to its kind's name, so two different values of it look the
// same.
std::string text(const Jova::JVEventArg& a) {
    using K = Jova::JVEventArg::Kind;
    switch (a.kind()) {
        case K::Int: return std::to_string(a.AsInt());
        case K::Bool: return a.AsBool() ? "true" : "false";
        case K::String: return a.AsString();
        case K::Float: return std::to_string(a.AsFloat());
        default: return Jova::JVEventArg::KindName(a.kind());
    }
}

}  // namespace

// The handler is bound to this probe's address, so the probe must stay where it is while the bus
// can still call it.
void EventProbe::Listen(const std::vector<std::string>& tags) {
    for (const std::string& tag : tags)
        Jova::JVEventManager::SP()->AddEvent(tag, Jova::JVEventHandler::Of<&EventProbe::on>(this), this);
}

// Copies the tag and turns the arguments into text during the call, so the record does not depend
// on what the sender keeps alive afterwards.
void EventProbe::on(std::string_view tag, const Jova::JVEventArgs& args) {
    Posted p{std::string(tag), {}};
    for (std::size_t i = 0; i < args.Count(); ++i) p.args.push_back(text(args[i]));
    posted.push_back(std::move(p));
}

// A post without arguments still adds an empty entry, so the size of the result is the number of
// posts.
std::vector<std::vector<std::string>> EventProbe::Of(const std::string& tag) const {
    std::vector<std::vector<std::string>> out;
    for (const Posted& p : posted)
        if (p.tag == tag) out.push_back(p.args);
    return out;
}

void FlowFixture::SetUp() {
    static int counter = 0;
    // The process id keeps parallel test runs apart and the static counter keeps the tests of one
    // process apart, as in "lockwyn-flow-4711-2".
    saveDir = fs::temp_directory_path() / ("lockwyn-flow-" + std::to_string(getpid()) + "-" + std::to_string(++counter));
    fs::create_directories(saveDir);
    start();
}

void FlowFixture::start() {
    lockwyn_test::InstallHeadlessGame(LOCKWYN_TEST_DATA_DIR "/game/flow", saveDir.string());
    Jova::JVLaunchRegistry::Register<Launch>("FlowTest", "FlowTest.Launch");
    // A failed start returns from here, before the probe listens.
    ASSERT_NO_FATAL_FAILURE(lockwyn_test::StartHeadlessGame());
    probe.Listen({Jova::JVUIEvent::UIShow, Jova::JVUIEvent::UIDestory, lockwyn::LWEvent::LWUI_GameUI_UpdateStageBtn,
                  lockwyn::LWEvent::LWUI_GameUI_VisbleStageBtnBox});
}

void FlowFixture::stop() {
    lockwyn_test::StopHeadlessGame();
    lockwyn::LWADSManager::Reset();
    // Cleared after the shutdown, so calls made while the game goes down do not show up in the
    // next launch's list.
    g_AdsCalls.clear();
    probe.Clear();
}

void FlowFixture::TearDown() {
    stop();
    std::error_code ec;
    // With an error code the removal does not throw, so a folder that cannot be deleted does not
    // fail the test.
    fs::remove_all(saveDir, ec);
}

void FlowFixture::Relaunch() {
    stop();
    start();
}

void FlowFixture::Frames(int n) {
    for (int i = 0; i < n; ++i) engine::Engine::Get().RunFrame();
}

void FlowFixture::Load(const std::string& scene) {
    Jova::JVDirector::SP()->LoadScene(scene);
    Frames(1);
}

void FlowFixture::Post(const std::string& tag, const Jova::JVEventArgs& args) {
    Jova::JVEventManager::SP()->ExecuteEvent(tag, args);
}

int FlowFixture::GlobalStage() {
    engine::fsm::FsmVariable* v =
        engine::fsm::GlobalVariables::Get().Find("LWGlobalCurStage", engine::fsm::VarType::Int);
    return v ? v->GetInt() : -1;
}

}  // namespace flow_test
