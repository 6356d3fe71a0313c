/*
 * Drives the level's HUD from outside, by posting events and invoking button clicks, and checks
 * the widgets, the controller's visibility tag and the shared drag layer afterwards. A test first
 * enters a level and then shows the HUD, because the picture, level number and tip state it checks
 * belong to the current level. Posted events are expected to take effect before Post returns, so
 * most checks follow at once. A frame is run only after a HUD was destroyed and before another one
 * is built.
 */
#include <string>
#include <vector>

#include "HudFixture.h"
#include "engine/ui/Image.h"
#include "framework/ui/JVUIEvent.h"
#include "game/data/LWHelpUtils.h"
#include "game/data/progress/LWUserDataManager.h"
#include "game/flow/registries/LWEvent.h"
#include "game/flow/registries/LWUIConfig.h"
#include "game/gameplay/hud/GameUICtrl.h"
#include "game/gameplay/panels/AnswerPanelCtrl.h"

namespace hud_test {

using lockwyn::GameUI;
using lockwyn::GameUICtrl;
using lockwyn::LWEvent;
using lockwyn::LWUIConfig;

class GameUITest : public HudFixture {
protected:
    // Enter comes first, so the level is current and its scene loaded before the controller builds
    // the view.
    GameUI* ShowHud(const std::string& level = "s1") {
        Enter(level);
        return Show<GameUICtrl>(LWUIConfig::GameUI);
    }
    static bool Shows(const engine::WeakRef<Jova::JVButtonScale>& b) { return Active(b); }
};

// The position counts from zero and -1 means there is nothing to switch between. With three
// stages, position 0 offers only next, 1 offers both and 2 offers only previous. The closing -1
// repeats the first case to show that a button already visible is switched off again.
TEST_F(GameUITest, StageButtonsFollowTheStagePosition) {
    GameUI* hud = ShowHud();
    ASSERT_NE(hud, nullptr);
    struct Case {
        int position;
        bool pre, next;
    };
    // One stage (-1), then stages 1, 2 and 3 of three.
    for (Case c : {Case{-1, false, false}, Case{0, false, true}, Case{1, true, true}, Case{2, true, false}, Case{-1, false, false}}) {
        Post(LWEvent::LWUI_GameUI_UpdateStageBtn, {c.position});
        EXPECT_EQ(Shows(hud->PreStageBtn), c.pre) << c.position;
        EXPECT_EQ(Shows(hud->NextStageBtn), c.next) << c.position;
    }
}

// The tag holds one bit per reason to hide the box: posting false with a mask sets that reason,
// posting true clears it, and the box shows only when the tag is 0.
TEST_F(GameUITest, TheStageBoxShowsOnlyWhileNoReasonHidesIt) {
    GameUI* hud = ShowHud();
    auto* ctrl = Ctrl<GameUICtrl>(LWUIConfig::GameUI);
    Post(LWEvent::LWUI_GameUI_UpdateStageBtn, {0});

    // The next button hides the box for the switch and asks for the next stage; no level scene
    // answers here, so the box stays hidden until the camera "arrives".
    Click(hud->NextStageBtn);
    EXPECT_FALSE(Active(hud->StageBtnBox.Get()));
    EXPECT_EQ(ctrl->VisbleTag(), lockwyn::LWHelpUtils::StageVisbleBox_Switch_Mask);
    Post(LWEvent::LWUI_GameUI_VisbleStageBtnBox, {true, lockwyn::LWHelpUtils::StageVisbleBox_Switch_Mask});
    EXPECT_TRUE(Active(hud->StageBtnBox.Get()));

    // While the level's FSM hides the buttons (bit 2), a finished switch doesn't bring them back.
    Post(LWEvent::LWUI_GameUI_VisbleStageBtnBox, {false, lockwyn::LWHelpUtils::StageVisbleBox_Camera_Mask});
    // Click invokes onClick directly, so this works although position 0 leaves the previous button
    // inactive. The tag now holds both the camera and the switch reason, and the next post clears
    // only the latter.
    Click(hud->PreStageBtn);
    Post(LWEvent::LWUI_GameUI_VisbleStageBtnBox, {true, lockwyn::LWHelpUtils::StageVisbleBox_Switch_Mask});
    EXPECT_FALSE(Active(hud->StageBtnBox.Get()));
    Post(LWEvent::LWUI_GameUI_VisbleStageBtnBox, {true, lockwyn::LWHelpUtils::StageVisbleBox_Camera_Mask});
    EXPECT_TRUE(Active(hud->StageBtnBox.Get()));
    EXPECT_EQ(ctrl->VisbleTag(), 0);
}

TEST_F(GameUITest, TheStageButtonsPostTheMoveAndTheTouchBanStopsThemWhileTheyStayVisible) {
    GameUI* hud = ShowHud();
    std::vector<int> moves;
    struct Probe {
        std::vector<int>* moves;
        void on(std::string_view, const Jova::JVEventArgs& a) { moves->push_back(a.Int(0)); }
    } probe{&moves};
    // The probe serves as both the handler's target and the key for removal. It is a local, so
    // RemoveAllEvent must run before the test returns, or the event manager would keep a pointer
    // to a dead object.
    Jova::JVEventManager::SP()->AddEvent(LWEvent::ChangeStage, Jova::JVEventHandler::Of<&Probe::on>(&probe), &probe);
    Post(LWEvent::LWUI_GameUI_UpdateStageBtn, {1});
    Click(hud->NextStageBtn);
    Click(hud->PreStageBtn);
    // The argument is a step relative to the current stage, not a stage number: next posts 1 and
    // previous posts -1.
    EXPECT_EQ(moves, (std::vector<int>{1, -1}));
    Jova::JVEventManager::SP()->RemoveAllEvent(&probe);

    // The argument tells whether touch is allowed, so false starts the ban and true lifts it.
    Post(LWEvent::GameTouchBan, {false});
    EXPECT_FALSE(hud->NextStageBtn.Get()->enabled());
    EXPECT_FALSE(hud->PreStageBtn.Get()->enabled());
    EXPECT_TRUE(Shows(hud->NextStageBtn));
    EXPECT_TRUE(Shows(hud->PreStageBtn));
    EXPECT_TRUE(hud->TipBtn.Get()->enabled());  // the ban leaves the other buttons alone
    Post(LWEvent::GameTouchBan, {true});
    EXPECT_TRUE(hud->NextStageBtn.Get()->enabled());
}

TEST_F(GameUITest, ShowsTheLevelNumberAndPictureAndLendsItsLayerWhileItLives) {
    GameUI* hud = ShowHud("s1");
    EXPECT_EQ(hud->LevelTxt.Get()->text(), "1");  // Order 0 is level 1 on screen
    ASSERT_NE(hud->ItemImg.Get()->sprite(), nullptr);
    EXPECT_EQ(hud->ItemImg.Get()->sprite()->path, "Hud/btn_video");
    EXPECT_EQ(lockwyn::LWHelpUtils::ItemDragLayer.Get(), &hud->transform());

    Post(Jova::JVUIEvent::UIDestory, {LWUIConfig::GameUI});
    // No frame has run yet, so the layer must be given up while the destroy event is handled, not
    // at the end of the frame.
    EXPECT_EQ(lockwyn::LWHelpUtils::ItemDragLayer.Get(), nullptr);
    // Without a view nothing listens any more.
    Post(LWEvent::LWUI_GameUI_UpdateStageBtn, {0});
    Frames(1);

    // A level whose picture names nothing shows none, not a blank box.
    Win("s1");
    hud = ShowHud("s2");
    EXPECT_EQ(hud->LevelTxt.Get()->text(), "2");
    EXPECT_FALSE(hud->ItemImg.Get()->enabled());
}

TEST_F(GameUITest, TheTipButtonLightsUpOnAnUnlockAndOnLaterVisits) {
    GameUI* hud = ShowHud("s1");
    // Captures hud by reference, so after the reassignment below it reads the button of the new
    // HUD.
    auto tipImage = [&] { return hud->TipBtn.Get()->gameObject().GetComponent<engine::Image>()->sprite(); };
    EXPECT_NE(tipImage(), hud->TipLight);
    lockwyn::LWUserDataManager::SP().ChangeLevelDataTip("s1");
    EXPECT_EQ(tipImage(), hud->TipLight);

    // The next visit of the level builds a new HUD, lit from the start.
    Post(Jova::JVUIEvent::UIDestory, {LWUIConfig::GameUI});
    Frames(1);
    hud = ShowHud("s1");
    EXPECT_EQ(tipImage(), hud->TipLight);
}

TEST_F(GameUITest, AddedPanelsBecomeTheHudsLastChildrenKeepingTheirPlacement) {
    GameUI* hud = ShowHud();
    lockwyn::AnswerPanel* answer = Show<lockwyn::AnswerPanelCtrl>(LWUIConfig::AnswerPanel);
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer->transform().parent(), &hud->transform());
    EXPECT_EQ(answer->transform().GetSiblingIndex(), hud->transform().childCount() - 1);
    const auto& rt = static_cast<const engine::RectTransform&>(answer->transform());
    EXPECT_EQ(rt.anchorMin(), engine::Vector2(0, 0));
    EXPECT_EQ(rt.anchorMax(), engine::Vector2(1, 1));
    EXPECT_EQ(rt.sizeDelta(), engine::Vector2(0, 0));
    // The HUD is not put under itself.
    engine::Transform* canvas = hud->transform().parent();
    // Parenting the HUD to itself would make a loop in the transform tree, so the request must
    // leave its parent as it was.
    Post(LWEvent::LWUI_GameUI_AddChild, {hud});
    EXPECT_EQ(hud->transform().parent(), canvas);
}

}  // namespace hud_test
