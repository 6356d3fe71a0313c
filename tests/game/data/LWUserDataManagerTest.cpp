#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "framework/audio/JVAudioManager.h"
#include "framework/data/JVEncrypt.h"
#include "framework/data/JVFileIO.h"
#include "game/ads/LWAnalysis.h"
#include "game/flow/registries/LWEvent.h"
#include "game/data/UserDataTestSupport.h"

using namespace lockwyn;
using lockwyn_test::ProgressFixture;
namespace fs = std::filesystem;

namespace {

constexpr const char* kFirstRunNextLevel =
    R"({"IsFirst":true,"IsGuide":false,"SoundVolume":60,"IsSound":false,)"
    R"("Levels":{"s1":{"ID":"s1","Type":1,"IsTip":false,"IsAnswer":false}},"Achievements":[]})";

std::string Level(const char* id, int type, bool tip = false, bool answer = false) {
    return std::string("\"") + id + "\":{\"ID\":\"" + id + "\",\"Type\":" + std::to_string(type) +
           ",\"IsTip\":" + (tip ? "true" : "false") + ",\"IsAnswer\":" + (answer ? "true" : "false") + "}";
}

// Records the analytics events the progress sends.
struct AnalysisLog : IAnalysisAdapter {
    std::vector<std::string>* events;
    explicit AnalysisLog(std::vector<std::string>* e) : events(e) {}
    void CustomEvent(const std::string& eventID, const Jova::JVAnalysisParameters* parameters) override {
        events->push_back(eventID + (parameters ? " +parameters" : ""));
    }
};

std::vector<std::string> OpenIds(const LWUserDataManager& progress) {
    std::vector<std::string> ids;
    for (const UserLevelData& level : progress.Data().Levels) ids.push_back(level.ID);
    return ids;
}

Jova::JVBytes FileBytes(const fs::path& path) { return Jova::ReadWholeFile(path).value_or(Jova::JVBytes{}); }

void WriteBytes(const fs::path& path, const Jova::JVBytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

TEST(LWUserDataManagerTest, FirstRunWritesTheExactSaveTextInEachMode) {
    {
        ProgressFixture env(LWLevelAddType::NextLevel);
        ProgressFixture::Progress().Init();
        EXPECT_EQ(ProgressFixture::Progress().DataName(), "UserData.jova");
        EXPECT_EQ(ProgressFixture::SaveText(), kFirstRunNextLevel);  // written at once, no frame needed
    }
    {
        // The first three by Order, the forced-unlock level among them.
        ProgressFixture env(LWLevelAddType::FixedNum, 3);
        ProgressFixture::Progress().Init();
        EXPECT_EQ(ProgressFixture::SaveText(), R"({"IsFirst":true,"IsGuide":false,"SoundVolume":60,"IsSound":false,"Levels":{)" +
                                                   Level("s1", 1) + "," + Level("s2", 1) + "," + Level("x1", 1) +
                                                   R"(},"Achievements":[]})");
        EXPECT_TRUE(ProgressFixture::Progress().LevelLockAnimates().empty());
    }
    {
        // Asking for more levels than there are opens them all.
        ProgressFixture env(LWLevelAddType::FixedNum, 9);
        ProgressFixture::Progress().Init("Other");
        EXPECT_EQ(ProgressFixture::Progress().DataName(), "Other.jova");
        EXPECT_EQ(OpenIds(ProgressFixture::Progress()), (std::vector<std::string>{"s1", "s2", "x1", "s3", "s4"}));
    }
}

TEST(LWUserDataManagerTest, WinsInNextLevelModeOpenTheChainInOrder) {
    ProgressFixture env(LWLevelAddType::NextLevel);
    LWUserDataManager& progress = ProgressFixture::Progress();
    progress.Init();
    std::vector<std::string> events;
    LWAnalysis::Init(std::make_unique<AnalysisLog>(&events));

    progress.ChangeLevelDataType("s1");
    EXPECT_EQ(events, std::vector<std::string>{"解锁关卡 s1"});
    EXPECT_EQ(progress.GetLevelData("s1")->Type, UserLevelData::kWon);
    EXPECT_EQ(progress.GetLevelData("s2")->Type, UserLevelData::kOpen);
    EXPECT_EQ(progress.CurLevelWinAnimate(), "s1");
    EXPECT_EQ(progress.LevelLockAnimates(), std::vector<std::string>{"s2"});
    env.Frame();
    EXPECT_EQ(ProgressFixture::SaveText(), R"({"IsFirst":true,"IsGuide":false,"SoundVolume":60,"IsSound":false,"Levels":{)" +
                                               Level("s1", 2) + "," + Level("s2", 1) + R"(},"Achievements":[]})");

    // Winning s2 takes it off the list of openings still to show and puts s3 there.
    progress.ChangeLevelDataType("s2");
    EXPECT_EQ(progress.LevelLockAnimates(), std::vector<std::string>{"s3"});
    progress.ClearCurLevelWinAnimate();
    EXPECT_EQ(progress.CurLevelWinAnimate(), "");

    // A second win of the same level, a win of a locked level: nothing changes, nothing is saved.
    env.Frame();
    progress.ChangeLevelDataType("s2");
    progress.ChangeLevelDataType("s4");
    EXPECT_EQ(progress.CurLevelWinAnimate(), "");
    EXPECT_FALSE(Jova::JVExecuteMgr::SP().IsRequested(LWExecuteTag::SaveUserData));
    EXPECT_FALSE(progress.GetLevelData("s4").has_value());
    EXPECT_EQ(events, (std::vector<std::string>{"解锁关卡 s1", "解锁关卡 s2"}));  // none for the repeat

    // The last level opens nothing.
    progress.ChangeLevelDataType("s3");
    progress.ChangeLevelDataType("s4");
    EXPECT_EQ(progress.GetLevelData("s4")->Type, UserLevelData::kWon);
    EXPECT_EQ(OpenIds(progress), (std::vector<std::string>{"s1", "s2", "s3", "s4"}));
    EXPECT_EQ(progress.CurLevelWinAnimate(), "s4");
    LWAnalysis::Init(nullptr);
}

TEST(LWUserDataManagerTest, WinsInFixedNumModeOpenTheFirstUnopenedNormalLevel) {
    ProgressFixture env(LWLevelAddType::FixedNum, 1);
    LWUserDataManager& progress = ProgressFixture::Progress();
    progress.Init();
    EXPECT_EQ(OpenIds(progress), std::vector<std::string>{"s1"});
    progress.ChangeLevelDataType("s1");
    progress.ChangeLevelDataType("s2");  // skips x1 (a forced-unlock level)
    EXPECT_EQ(OpenIds(progress), (std::vector<std::string>{"s1", "s2", "s3"}));
    progress.ChangeLevelDataType("s3");
    progress.ChangeLevelDataType("s4");
    EXPECT_EQ(OpenIds(progress), (std::vector<std::string>{"s1", "s2", "s3", "s4"}));
    EXPECT_EQ(progress.LevelLockAnimates(), std::vector<std::string>{});

    // x1 opens only by force; once every level is open, wins open nothing.
    progress.ForceUnlockLevelData("s1");       // LockType 0: nothing
    progress.ForceUnlockLevelData("missing");  // not in the table: nothing
    EXPECT_EQ(progress.Data().Levels.size(), 4u);
    progress.ForceUnlockLevelData("x1");
    EXPECT_EQ(progress.GetLevelData("x1")->Type, UserLevelData::kOpen);
    EXPECT_EQ(progress.LevelLockAnimates(), std::vector<std::string>{"x1"});
    env.Frame();
    ASSERT_TRUE(ProgressFixture::SaveText().has_value());
    EXPECT_NE(ProgressFixture::SaveText()->find(Level("x1", 1)), std::string::npos);  // the unlock was saved
    progress.ChangeLevelDataType("x1");
    EXPECT_EQ(progress.Data().Levels.size(), 5u);
}

TEST(LWUserDataManagerTest, SoundSettingsAreClampedAndReachTheAudioOnTheNextLaunch) {
    ProgressFixture env(LWLevelAddType::NextLevel);
    LWUserDataManager& progress = ProgressFixture::Progress();
    progress.Init();
    struct Case {
        int written;
        int stored;
        bool off;
    } cases[] = {{0, 0, true}, {45, 45, false}, {-5, 0, true}, {150, 100, false}, {100, 100, false}, {1, 1, false}};
    for (const Case& c : cases) {
        progress.SetSoundVolume(c.written);
        EXPECT_EQ(progress.SoundVolume(), c.stored) << c.written;
        EXPECT_EQ(progress.IsSound(), c.off) << c.written;
    }
    EXPECT_FALSE(Jova::JVExecuteMgr::SP().IsRequested(LWExecuteTag::SaveUserData));  // the panel asks for saves

    engine::GameObject& root = engine::GameObject::Create("AudioRoot");
    Jova::JVAudioManager audio(root);
    Jova::JVAudioManager::SetSP(&audio);
    // Switched off with a volume kept: both volumes 0 on the next launch.
    progress.SetSoundVolume(70);
    progress.SetIsSound(true);
    Jova::JVExecuteMgr::SP().ExecuteImmediateHandler(LWExecuteTag::SaveUserData);
    progress.Init();
    EXPECT_EQ(audio.MusicVolume(), 0);
    EXPECT_EQ(audio.SoundVolume(), 0);
    EXPECT_EQ(progress.SoundVolume(), 70);
    progress.SetIsSound(false);
    Jova::JVExecuteMgr::SP().ExecuteImmediateHandler(LWExecuteTag::SaveUserData);
    progress.Init();
    EXPECT_EQ(audio.MusicVolume(), 70);
    EXPECT_EQ(audio.SoundVolume(), 70);

    // A volume outside 0..100 in a save is clamped when read.
    WriteBytes(env.SavePath(), Jova::JVEncrypt::Encrypt(std::string(R"({"SoundVolume":250,"Levels":{}})"),
                                                        engine::Platform::ApplicationIdentifier()));
    progress.Init();
    EXPECT_EQ(progress.SoundVolume(), 100);
    EXPECT_EQ(audio.MusicVolume(), 100);
    Jova::JVAudioManager::SetSP(nullptr);
    engine::World::Get().Clear();
}

TEST(LWUserDataManagerTest, OneTimeFlagsAndChangesInOneFrameGiveOneWrite) {
    ProgressFixture env(LWLevelAddType::NextLevel);
    LWUserDataManager& progress = ProgressFixture::Progress();
    progress.Init();
    int tipEvents = 0;
    struct Counter {
        int* n;
        void on(std::string_view, const Jova::JVEventArgs&) { ++*n; }
    } counter{&tipEvents};
    env.Bus().AddEvent(LWEvent::LWUI_GameUI_UpdateTipBtn, Jova::JVEventHandler::Of<&Counter::on>(&counter), &counter);

    // A tip, an answer, an achievement and both flags in one frame: one write, at its end.
    fs::remove(env.SavePath());
    progress.ChangeLevelDataTip("s1");
    progress.ChangeLevelDataAnswer("s1");
    progress.ChangeLevelDataTip("s2");  // locked: ignored, no event
    progress.SetAchievement(3);
    progress.SetIsFrist(false);
    progress.SetIsGuide(true);
    EXPECT_EQ(tipEvents, 2);
    EXPECT_FALSE(fs::exists(env.SavePath()));
    env.Frame();
    EXPECT_EQ(ProgressFixture::SaveText(), R"({"IsFirst":false,"IsGuide":true,"SoundVolume":60,"IsSound":false,"Levels":{)" +
                                               Level("s1", 1, true, true) + R"(},"Achievements":[3]})");
    EXPECT_TRUE(progress.IsAchievement(3));
    EXPECT_FALSE(progress.IsAchievement(4));

    // The flags change once: writing them again asks for no save.
    fs::remove(env.SavePath());
    progress.SetIsFrist(false);
    progress.SetIsFrist(true);
    progress.SetIsGuide(true);
    progress.SetIsGuide(false);
    EXPECT_FALSE(progress.IsFrist());
    EXPECT_TRUE(progress.IsGuide());
    env.Frame();
    EXPECT_FALSE(fs::exists(env.SavePath()));
    env.Bus().RemoveAllEvent(&counter);
}

TEST(LWUserDataManagerTest, GetLevelDataHandsOutCopies) {
    ProgressFixture env(LWLevelAddType::NextLevel);
    LWUserDataManager& progress = ProgressFixture::Progress();
    progress.Init();
    EXPECT_FALSE(progress.GetLevelData("s2").has_value());
    std::optional<UserLevelData> copy = progress.GetLevelData("s1");
    ASSERT_TRUE(copy.has_value());
    copy->Type = UserLevelData::kWon;
    copy->IsTip = true;
    EXPECT_EQ(progress.GetLevelData("s1")->Type, UserLevelData::kOpen);
    EXPECT_FALSE(progress.GetLevelData("s1")->IsTip);
}

TEST(LWUserDataManagerTest, AFailedWriteIsRetriedNextFrameWithNothingLost) {
    ProgressFixture env(LWLevelAddType::NextLevel);
    LWUserDataManager& progress = ProgressFixture::Progress();
    progress.Init();
    // A folder where the save goes makes every write fail.
    fs::remove(env.SavePath());
    fs::create_directory(env.SavePath());
    engine::LogCapture log;
    progress.ChangeLevelDataType("s1");
    env.Frame();
    EXPECT_TRUE(log.Contains("could not write the save")) << log.Text();
    EXPECT_TRUE(progress.IsSavePending());
    env.Frame();  // fails again, still pending
    EXPECT_TRUE(progress.IsSavePending());

    progress.SetAchievement(5);
    fs::remove(env.SavePath());
    env.Frame();
    EXPECT_FALSE(progress.IsSavePending());
    ASSERT_TRUE(ProgressFixture::SaveText().has_value());
    EXPECT_NE(ProgressFixture::SaveText()->find(Level("s1", 2) + "," + Level("s2", 1)), std::string::npos);
    EXPECT_NE(ProgressFixture::SaveText()->find(R"("Achievements":[5])"), std::string::npos);
}

TEST(LWUserDataManagerTest, ADamagedSaveIsKeptAsideAndTheLastGoodCopyTakesOver) {
    ProgressFixture env(LWLevelAddType::NextLevel);
    LWUserDataManager& progress = ProgressFixture::Progress();
    const fs::path lastGood = Jova::JVSaveData::LastGoodPathFor(env.SavePath());
    const std::string key = engine::Platform::ApplicationIdentifier();
    // Three writes: first run, a win (the first run becomes the last good copy), a tip (the win
    // becomes the last good copy).
    progress.Init();
    progress.ChangeLevelDataType("s1");
    env.Frame();
    progress.ChangeLevelDataTip("s2");
    env.Frame();
    const Jova::JVBytes good = FileBytes(env.SavePath());
    const Jova::JVBytes goodCopy = FileBytes(lastGood);
    ASSERT_GT(good.size(), 16u);
    const std::string afterWin = R"({"IsFirst":true,"IsGuide":false,"SoundVolume":60,"IsSound":false,"Levels":{)" +
                                 Level("s1", 2) + "," + Level("s2", 1) + R"(},"Achievements":[]})";

    Jova::JVBytes flipped = good;
    flipped[flipped.size() / 2] ^= 0x10;
    struct Damage {
        const char* name;
        Jova::JVBytes bytes;
    };
    const std::vector<Damage> damages = {
        {"bit flip", flipped},
        {"truncated", Jova::JVBytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2))},
        {"zeros", Jova::JVBytes(good.size(), 0)},
        {"empty", {}},
        // Deciphers, but is no save record.
        {"not a record", Jova::JVEncrypt::Encrypt(std::string_view("[1,2,3]"), key)},
        // A record with a member nested far too deep to build, copy or write back.
        {"too deep", Jova::JVEncrypt::Encrypt(R"({"IsFirst":false,"Deep":)" + std::string(200000, '[') +
                                                  std::string(200000, ']') + "}",
                                              key)},
    };
    std::vector<fs::path> kept;
    for (const Damage& d : damages) {
        WriteBytes(env.SavePath(), d.bytes);
        WriteBytes(lastGood, goodCopy);
        engine::LogCapture log;
        progress.Init();
        // Progress goes on from the last good copy (the win), and the save is whole again.
        EXPECT_EQ(ProgressFixture::SaveText(), afterWin) << d.name;
        EXPECT_EQ(OpenIds(progress), (std::vector<std::string>{"s1", "s2"})) << d.name;
        // The damaged file sits beside the save under a name of its own, byte for byte, and
        // the warning names both.
        fs::path keptAs = env.SavePath();
        keptAs += ".damaged-" + std::to_string(kept.size() + 1);
        EXPECT_EQ(FileBytes(keptAs), d.bytes) << d.name;
        EXPECT_TRUE(log.Contains(env.SavePath().string() + " cannot be read")) << d.name << ": " << log.Text();
        EXPECT_TRUE(log.Contains(keptAs.string())) << d.name << ": " << log.Text();
        kept.push_back(keptAs);
    }
    // Every damaged copy is still there: none was written over.
    for (std::size_t i = 0; i < kept.size(); ++i) EXPECT_EQ(FileBytes(kept[i]), damages[i].bytes) << kept[i];

    // Without a usable last good copy the game starts from first-run values.
    for (const bool withCopy : {false, true}) {
        WriteBytes(env.SavePath(), flipped);
        fs::remove(lastGood);
        if (withCopy) WriteBytes(lastGood, Jova::JVBytes(goodCopy.size(), 0));
        progress.Init();
        EXPECT_EQ(ProgressFixture::SaveText(), kFirstRunNextLevel) << withCopy;
    }
}

TEST(LWUserDataManagerTest, MissingMembersReadAsFirstRunValuesAndUnknownOnesAreKept) {
    ProgressFixture env(LWLevelAddType::NextLevel);
    LWUserDataManager& progress = ProgressFixture::Progress();
    const std::string key = engine::Platform::ApplicationIdentifier();
    // No IsGuide, no Achievements; a member and a level member this version doesn't know;
    // members in another order.
    WriteBytes(env.SavePath(),
               Jova::JVEncrypt::Encrypt(std::string(R"({"Levels":{"s2":{"Type":2,"Stars":3,"ID":"s2"},"s1":{"ID":"s1","Type":2}},)"
                                                    R"("Coins":[1,2],"IsFirst":false,"SoundVolume":"loud"})"),
                                        key));
    engine::LogCapture log;
    progress.Init();
    EXPECT_TRUE(log.Contains("/SoundVolume")) << log.Text();
    EXPECT_FALSE(progress.IsFrist());
    EXPECT_FALSE(progress.IsGuide());
    EXPECT_EQ(progress.SoundVolume(), 60);
    EXPECT_EQ(OpenIds(progress), (std::vector<std::string>{"s2", "s1"}));  // the order of the file
    progress.ChangeLevelDataTip("s2");
    env.Frame();
    EXPECT_EQ(ProgressFixture::SaveText(),
              R"({"IsFirst":false,"IsGuide":false,"SoundVolume":60,"IsSound":false,"Levels":{)"
              R"("s2":{"ID":"s2","Type":2,"IsTip":true,"IsAnswer":false,"Stars":3},)" +
                  Level("s1", 2) + R"(},"Achievements":[],"Coins":[1,2]})");

    // Without Levels the first-run levels are open.
    WriteBytes(env.SavePath(), Jova::JVEncrypt::Encrypt(std::string(R"({"IsFirst":false})"), key));
    progress.Init();
    EXPECT_EQ(OpenIds(progress), std::vector<std::string>{"s1"});
    EXPECT_FALSE(progress.IsFrist());
}
