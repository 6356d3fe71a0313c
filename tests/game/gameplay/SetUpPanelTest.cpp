#include "GameplayFixture.h"
#include "framework/core/JVExecuteMgr.h"
#include "game/data/progress/LWUserDataManager.h"
#include "game/flow/registries/LWExecuteTag.h"
#include "game/gameplay/panels/SetUpPanelCtrl.h"

namespace gameplay_test {
namespace {

int g_Saves = 0;
void countSave() { ++g_Saves; }

class SetUpPanelTest : public GameplayFixture {
protected:
    void SetUp() override {
        GameplayFixture::SetUp();
        // The save job is this test's counter, run by this test's scheduler.
        Jova::JVExecuteMgr::SP().Init(LWExecuteTag::TagMaxNum);
        Jova::JVExecuteMgr::SP().RegisterHandler(LWExecuteTag::SaveUserData, Jova::JVExecuteMgr::SExecuteHandler::Of<&countSave>());
        g_Saves = 0;
        LWUserDataManager::SP().SetSoundVolume(80);
        ctrl = &AddPanel<SetUpPanelCtrl>(LWUIConfig::SetUpPanel, "SetUpPanel");
    }
    void Show() {
        Post(Jova::JVUIEvent::UIShow, {LWUIConfig::SetUpPanel});
        ASSERT_NE(ctrl->View(), nullptr);
    }
    Slider& slider() { return *ctrl->View()->SoundSlider.Get(); }
    bool soundOffLook() { return ctrl->View()->SoundToggle.Get()->isDisable(); }

    SetUpPanelCtrl* ctrl = nullptr;
};

TEST(SetUpPanelVolume, TheVolumeIsTheWholePercentThePlayerSees) {
    // Every position a slider shows as a whole percent stores that percent, though many of
    // them (0.01f, 0.12f, 0.57f, ...) times 100 fall just short of it.
    for (int percent = 0; percent <= 100; ++percent)
        EXPECT_EQ(SetUpPanelCtrl::VolumeOf(static_cast<float>(percent) / 100.0f), percent);
    // Between two percents it is the lower one.
    EXPECT_EQ(SetUpPanelCtrl::VolumeOf(0.555f), 55);
    EXPECT_EQ(SetUpPanelCtrl::VolumeOf(0.999f), 99);
    EXPECT_EQ(SetUpPanelCtrl::VolumeOf(0.004f), 0);
}

TEST_F(SetUpPanelTest, TheSliderSetsMusicAndStoredVolumeAndSavesOnceWhenThePanelGoes) {
    Show();
    EXPECT_FLOAT_EQ(slider().value(), 0.8f);
    EXPECT_FALSE(soundOffLook());
    Frames(2);
    EXPECT_EQ(g_Saves, 0);  // showing is no change

    slider().SetValue(0.555f);
    EXPECT_EQ(LWUserDataManager::SP().SoundVolume(), 55);
    EXPECT_FALSE(LWUserDataManager::SP().IsSound());
    slider().SetValue(0.0f);
    EXPECT_EQ(LWUserDataManager::SP().SoundVolume(), 0);
    EXPECT_TRUE(LWUserDataManager::SP().IsSound());  // true means off
    EXPECT_TRUE(soundOffLook());
    slider().SetValue(0.3f);
    EXPECT_FALSE(soundOffLook());
    Frames(2);
    EXPECT_EQ(g_Saves, 0);  // not on every move

    Post(Jova::JVUIEvent::UIHide, {LWUIConfig::SetUpPanel});
    Destroy(&ctrl->View()->gameObject());  // and then it goes with the HUD
    Frames(2);
    EXPECT_EQ(g_Saves, 1);

    // Shown again and hidden untouched: nothing to save.
    Show();
    Post(Jova::JVUIEvent::UIHide, {LWUIConfig::SetUpPanel});
    Frames(2);
    EXPECT_EQ(g_Saves, 1);
    EXPECT_FLOAT_EQ(slider().value(), 0.3f);
}

TEST_F(SetUpPanelTest, HelpShowsTheGuideAboveAndAnswerSwapsToTheTipPanel) {
    Show();
    events.clear();
    ctrl->View()->HelpBtn.Get()->onClick.Invoke();
    EXPECT_EQ(events, (Log{Jova::JVUIEvent::UIShow + ":9"}));
    events.clear();
    ctrl->View()->AnswerBtn.Get()->onClick.Invoke();
    EXPECT_EQ(events, (Log{Jova::JVUIEvent::UIShow + ":8", Jova::JVUIEvent::UIHide + ":7"}));
    EXPECT_FALSE(ctrl->IsShow());
}

}  // namespace
}  // namespace gameplay_test
