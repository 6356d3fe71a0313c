// The level manager over the test level table (s1 .. s12, s12 the last of the chain).
#include "FlowFixture.h"

#include "engine/core/Log.h"
#include "game/data/progress/LWUserDataManager.h"
#include "game/data/tables/LevelVoCfgMgr.h"
#include "game/flow/registries/LWEvent.h"
#include "game/flow/LevelManager.h"
#include "game/flow/LevelTransitionSceneCommand.h"

namespace flow_test {
namespace {

using lockwyn::LevelManager;

// The tests run against the shared manager, and overCalls counts how often the end-of-chain
// handler was called.
class LevelManagerTest : public FlowFixture {
public:
    // This must be public: each TEST_F body belongs to a derived class, and C++ does not let it
    // form &LevelManagerTest::onOver from a protected member of the base.
    void onOver() { ++overCalls; }

protected:
    LevelManager& manager = LevelManager::SP();
    int overCalls = 0;
};

TEST_F(LevelManagerTest, CreateLevelLoadsItsSceneAndKeepsACopyOfItsRecord) {
    manager.CreateLevel("s2");
    Frames(1);
    EXPECT_EQ(ActiveScene(), "ThreeStages");
    ASSERT_NE(manager.CurLevelVo(), nullptr);
    EXPECT_EQ(manager.CurLevelVo()->ID, "s2");
    EXPECT_EQ(manager.CurLevelVo()->NextID, "s3");
    EXPECT_EQ(manager.CurLevelVo()->Order, 1);
    // The contents match but the addresses differ, so the manager holds its own record rather than
    // a pointer into the table.
    EXPECT_NE(manager.CurLevelVo(), lockwyn::LevelVoCfgMgr::SP().GetConfig("s2"));

    // An id the table lacks is reported and changes nothing.
    engine::LogCapture cap;
    manager.CreateLevel("s99");
    Frames(1);
    EXPECT_TRUE(cap.Contains("no level \"s99\""));
    EXPECT_EQ(manager.CurLevelVo()->ID, "s2");
    EXPECT_EQ(ActiveScene(), "ThreeStages");
}

// From s1 the chain leads to s2 without calling the handler. From s12, which has no successor, the
// handler runs once and both the current level and its scene stay.
TEST_F(LevelManagerTest, NextLevelFollowsTheChainAndCallsTheEndHandlersAfterTheLast) {
    manager.LevelOverAction += LevelManager::LevelOverHandle::Of<&LevelManagerTest::onOver>(this);
    manager.CreateLevel("s1");
    manager.NextLevel();
    Frames(1);
    EXPECT_EQ(manager.CurLevelVo()->ID, "s2");
    EXPECT_EQ(ActiveScene(), "ThreeStages");
    EXPECT_EQ(overCalls, 0);

    manager.CreateLevel("s12");
    Frames(1);
    manager.NextLevel();
    Frames(1);
    EXPECT_EQ(overCalls, 1);
    EXPECT_EQ(manager.CurLevelVo()->ID, "s12");
    EXPECT_EQ(ActiveScene(), "OneStage");
    manager.LevelOverAction.Clear();
    manager.NextLevel();  // without handlers: nothing
    EXPECT_EQ(overCalls, 1);
}

// With no current level, each move has to leave the scene alone, and a win event must not reach
// the end handlers either.
TEST_F(LevelManagerTest, LevelMovesBeforeAnyLevelAreReportedAndIgnored) {
    manager.LevelOverAction += LevelManager::LevelOverHandle::Of<&LevelManagerTest::onOver>(this);
    const std::string before = ActiveScene();
    engine::LogCapture cap;
    manager.NextLevel();
    manager.ResetLevel();
    manager.LoadLevel();
    Post(lockwyn::LWEvent::LevelWin);
    Frames(1);
    EXPECT_TRUE(cap.Contains("NextLevel before any level was created"));
    EXPECT_TRUE(cap.Contains("ResetLevel before any level was created"));
    EXPECT_EQ(overCalls, 0);
    EXPECT_EQ(ActiveScene(), before);
    EXPECT_EQ(manager.CurLevelVo(), nullptr);
}

// With the transition command, CreateLevel stops at the "Fsms" scene and LoadLevel then goes on to
// the level's own scene. ResetLevel skips the detour and loads the level directly.
TEST_F(LevelManagerTest, ATransitionSceneComesBeforeTheLevelButNotBeforeAReplay) {
    manager.Init(std::make_unique<lockwyn::LevelTransitionSceneCommand>("Fsms"));
    manager.CreateLevel("s2");
    Frames(1);
    EXPECT_EQ(ActiveScene(), "Fsms");
    manager.LoadLevel();
    Frames(1);
    EXPECT_EQ(ActiveScene(), "ThreeStages");
    // Another scene is loaded first; otherwise "ThreeStages" would already be active and the
    // replay would prove nothing.
    Load("OneStage");
    manager.ResetLevel();
    Frames(1);
    EXPECT_EQ(ActiveScene(), "ThreeStages");

    // The base command reloads the level the same way.
    manager.Init();
    manager.CreateLevel("s1");
    Frames(1);
    Load("Fsms");
    manager.ResetLevel();
    Frames(1);
    EXPECT_EQ(ActiveScene(), "OneStage");
    manager.BackLevelScene();
    Frames(1);
    EXPECT_EQ(ActiveScene(), "StageScene");
}

TEST_F(LevelManagerTest, AWinIsRecordedOnceAndOpensTheNextLevel) {
    lockwyn::LWUserDataManager& user = lockwyn::LWUserDataManager::SP();
    // The test needs a fresh save in which s1 is open and s2 has no data yet, so that the entry
    // for s2 can only come from the win.
    ASSERT_TRUE(user.GetLevelData("s1"));
    ASSERT_FALSE(user.GetLevelData("s2"));
    manager.CreateLevel("s1");
    Frames(1);
    Post(lockwyn::LWEvent::LevelWin);
    // The second win must change nothing: s1 goes from Type 1 to 2, s2 appears with Type 1, and s3
    // stays closed.
    Post(lockwyn::LWEvent::LevelWin);
    EXPECT_EQ(user.GetLevelData("s1")->Type, 2);
    ASSERT_TRUE(user.GetLevelData("s2"));
    EXPECT_EQ(user.GetLevelData("s2")->Type, 1);
    EXPECT_FALSE(user.GetLevelData("s3"));
    EXPECT_EQ(user.CurLevelWinAnimate(), "s1");
}

}  // namespace
}  // namespace flow_test
