// The level scene over real scenes: stage changes and their clamping, the single-stage level,
// the FSM-played transition, the guide on a fresh save, and the clearing after "GameOver".
#include "FlowFixture.h"

#include "engine/core/Log.h"
#include "engine/fsm/FsmComponent.h"
#include "framework/ui/JVUICanvas.h"
#include "game/data/progress/LWUserDataManager.h"
#include "game/flow/registries/LWEvent.h"
#include "game/flow/registries/LWUIConfig.h"
#include "game/flow/LevelScene.h"

namespace flow_test {
namespace {

using lockwyn::LWEvent;

class LevelSceneTest : public FlowFixture {
protected:
    float CameraX() const { return MainCamera()->transform().position().x; }
    // Returns the arguments of the latest button update, or an empty list if none was sent since
    // the probe was last cleared.
    std::vector<std::string> LastStageBtn() const {
        auto all = probe.Of(LWEvent::LWUI_GameUI_UpdateStageBtn);
        return all.empty() ? std::vector<std::string>{} : all.back();
    }
};

// Stages count from 1 and the camera stands at (stage - 1) * 20, so stage 3 is at x = 40. A change
// with one argument is a relative step; with a leading 0 the second argument names the target
// stage. The button state is "0" on the first stage, "1" in between and "2" on the last.
TEST_F(LevelSceneTest, StagesLieTwentyApartAndChangesAreClamped) {
    Load("ThreeStages");
    ASSERT_EQ(ActiveScene(), "ThreeStages");
    EXPECT_EQ(probe.Of(Jova::JVUIEvent::UIShow).front(), (std::vector<std::string>{"1"}));  // the HUD
    EXPECT_FLOAT_EQ(CameraX(), 0);
    EXPECT_FLOAT_EQ(MainCamera()->transform().position().y, 3);  // y and z are kept
    EXPECT_EQ(LastStageBtn(), (std::vector<std::string>{"0"}));
    EXPECT_EQ(probe.Of(LWEvent::LWUI_GameUI_VisbleStageBtnBox).back(), (std::vector<std::string>{"true", "1"}));
    EXPECT_EQ(GlobalStage(), 1);
    EXPECT_EQ(g_AdsCalls, (std::vector<std::string>{"ShowBanner banner", "ShowInterstitial"}));

    struct Step {
        Jova::JVEventArgs args;
        float x;
        std::string state;
        int stage;
    };
    // The steps build on one another, so their order matters. From stage 1, two steps of +1 reach
    // stage 3 and a third stays there. The absolute targets 9 and -4 are clamped to 3 and 1.
    const Step steps[] = {
        {{1}, 20, "1", 2},     {{1}, 40, "2", 3},  {{1}, 40, "2", 3},  // beyond the last: stays, re-sent
        {{0, 1}, 0, "0", 1},   {{-1}, 0, "0", 1},                     // before the first: stays
        {{0, 3}, 40, "2", 3},  {{0, 9}, 40, "2", 3}, {{0, -4}, 0, "0", 1},
    };
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        // Clearing before each post lets the size check below prove that one change sends exactly
        // one update, even when the stage stays the same.
        probe.Clear();
        Post(LWEvent::ChangeStage, steps[i].args);
        EXPECT_FLOAT_EQ(CameraX(), steps[i].x) << "step " << i;
        EXPECT_EQ(LastStageBtn(), (std::vector<std::string>{steps[i].state})) << "step " << i;
        EXPECT_EQ(probe.Of(LWEvent::LWUI_GameUI_UpdateStageBtn).size(), 1u) << "step " << i;
        EXPECT_EQ(GlobalStage(), steps[i].stage) << "step " << i;
        EXPECT_EQ(Find("Level")->GetComponent<lockwyn::LevelScene>()->CurStage(), steps[i].stage) << "step " << i;
    }
}

TEST_F(LevelSceneTest, ASingleStageLevelIgnoresStageChanges) {
    Load("OneStage");
    // "-1" is the button state of a level with a single stage, where there is nowhere to move.
    EXPECT_EQ(LastStageBtn(), (std::vector<std::string>{"-1"}));
    probe.Clear();
    Post(LWEvent::ChangeStage, {1});
    Post(LWEvent::ChangeStage, {0, 2});
    EXPECT_TRUE(probe.Of(LWEvent::LWUI_GameUI_UpdateStageBtn).empty());
    EXPECT_FLOAT_EQ(CameraX(), 0);
    EXPECT_EQ(GlobalStage(), 1);
}

// The stage number changes as soon as the event is posted, while the camera and the buttons wait
// until the graph receives "COVERED". Code that reads the stage during a transition therefore sees
// the target before the picture does.
TEST_F(LevelSceneTest, TheFsmTransitionMovesTheCameraOnlyAtItsMiddle) {
    Load("FsmStages");
    Frames(1);
    auto* fsm = engine::fsm::FsmComponent::Find(*Find("Level"), "Fade");
    ASSERT_NE(fsm, nullptr);
    ASSERT_EQ(fsm->activeStateName(), "Idle");
    probe.Clear();

    Post(LWEvent::ChangeStage, {1});
    EXPECT_EQ(GlobalStage(), 2);
    EXPECT_EQ(fsm->activeStateName(), "StartStageTransform");
    EXPECT_FLOAT_EQ(CameraX(), 0);
    EXPECT_TRUE(probe.Of(LWEvent::LWUI_GameUI_UpdateStageBtn).empty());
    Frames(3);
    EXPECT_FLOAT_EQ(CameraX(), 0);  // waits for its graph

    fsm->SendEvent("COVERED");
    // No frame runs between sending the event and this check, so the camera has to move within the
    // SendEvent call itself.
    EXPECT_FLOAT_EQ(CameraX(), 20);
    EXPECT_EQ(LastStageBtn(), (std::vector<std::string>{"2"}));
    EXPECT_EQ(probe.Of(LWEvent::LWUI_GameUI_VisbleStageBtnBox).back(), (std::vector<std::string>{"true", "1"}));
    Frames(2);
    EXPECT_EQ(fsm->activeStateName(), "Idle");
}

TEST_F(LevelSceneTest, StagesOutOfRangeAndAMissingTransitionFsmAreReportedAndTheLevelStillPlays) {
    engine::LogCapture cap;
    Load("BadStages");
    EXPECT_TRUE(cap.Contains("stages 5 of 2 are out of range"));
    EXPECT_TRUE(cap.Contains("has no FSM to play the transition"));
    // The level asks for stage 5 but has only 2, so it starts on stage 2, which puts the camera at
    // (2 - 1) * 20 = 20.
    EXPECT_EQ(Find("Level")->GetComponent<lockwyn::LevelScene>()->CurStage(), 2);
    EXPECT_FLOAT_EQ(CameraX(), 20);
    // Without its graph the change jumps.
    Post(LWEvent::ChangeStage, {-1});
    EXPECT_FLOAT_EQ(CameraX(), 0);
    EXPECT_EQ(LastStageBtn(), (std::vector<std::string>{"0"}));
}

TEST_F(LevelSceneTest, TheGuideShowsAtTheFirstLevelStartOfAFreshSaveOnly) {
    // Counts the show events whose only argument is the guide panel's id, so the HUD's own show
    // event is left out.
    auto guideShows = [&] {
        int n = 0;
        for (const auto& args : probe.Of(Jova::JVUIEvent::UIShow))
            if (args == std::vector<std::string>{std::to_string(lockwyn::LWUIConfig::GuidePanel)}) ++n;
        return n;
    };
    Load("OneStage");
    EXPECT_EQ(guideShows(), 1);
    EXPECT_TRUE(lockwyn::LWUserDataManager::SP().IsGuide());
    Frames(1);  // the save is written
    Load("ThreeStages");
    EXPECT_EQ(guideShows(), 1);

    // After the relaunch the guide has to stay away because of what was saved, which is why a
    // frame ran earlier to let the save be written.
    Relaunch();
    Load("OneStage");
    EXPECT_EQ(guideShows(), 0);
}

TEST_F(LevelSceneTest, GameOverClearsTheSceneAFrameLaterSparingTheMainCamera) {
    Load("ThreeStages");
    Frames(1);
    probe.Clear();
    // Posted in the middle of a frame, as the level's win and lose actions do.
    auto& hook = engine::Engine::Get().Hooks(engine::FramePhase::Physics);
    // The callback runs inside the physics phase, so both posts arrive while the frame is still
    // under way.
    auto id = hook.Add([this] {
        Post(LWEvent::GameOver);
        Post(LWEvent::GameOver);  // a second end changes nothing
    });
    Frames(1);
    // The hook must go before the next frame, or it would post "GameOver" again while the clearing
    // is being checked.
    hook.Remove(id);
    // Everything is still alive at the end of the frame that posted the event, so code running
    // later in that frame can go on using these objects.
    for (const char* name : {"Level", "Room", "Room/Lamp", "Door", "Main Camera"}) {
        ASSERT_NE(Find(name), nullptr) << name;
        EXPECT_FALSE(Find(name)->IsDestroyed()) << name;
    }
    EXPECT_TRUE(probe.Of(Jova::JVUIEvent::UIDestory).empty());

    Frames(1);
    for (const char* name : {"Level", "Room", "Room/Lamp", "Door"}) EXPECT_EQ(Find(name), nullptr) << name;
    ASSERT_NE(Find("Main Camera"), nullptr);
    EXPECT_EQ(MainCamera(), Find("Main Camera")->GetComponent<engine::Camera>());
    // The director's object and the UI canvas survive; the HUD's view went with the scene.
    EXPECT_NE(Jova::JVDirector::SP()->Root(), nullptr);
    EXPECT_NE(Jova::JVDirector::SP()->JVUICanvas(), nullptr);
    // A single entry shows that the two "GameOver" posts led to one clearing: the HUD, id 1, was
    // destroyed once.
    EXPECT_EQ(probe.Of(Jova::JVUIEvent::UIDestory), (std::vector<std::vector<std::string>>{{"1"}}));
    EXPECT_EQ(ActiveScene(), "ThreeStages");
}

}  // namespace
}  // namespace flow_test
