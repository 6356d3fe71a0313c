#include <algorithm>
#include <string>
#include <vector>

#include "HudFixture.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Image.h"
#include "framework/ui/JVUIEvent.h"
#include "framework/ui/widgets/JVImageGray.h"
#include "game/data/progress/LWUserDataManager.h"
#include "game/flow/registries/LWUIConfig.h"
#include "game/gameplay/hud/GameUICtrl.h"
#include "game/gameplay/panels/AnswerPanelCtrl.h"
#include "game/gameplay/panels/TipPanelCtrl.h"

namespace hud_test {

using lockwyn::AnswerPanel;
using lockwyn::AnswerPanelCtrl;
using lockwyn::LWUIConfig;
using lockwyn::TipPanel;
using lockwyn::TipPanelCtrl;

class TipAnswerPanelTest : public HudFixture {
protected:
    TipPanel* OpenTip(const std::string& level) {
        Enter(level);
        Show<lockwyn::GameUICtrl>(LWUIConfig::GameUI);
        return Show<TipPanelCtrl>(LWUIConfig::TipPanel);
    }
    static bool Grey(const TipPanel* tip) {
        std::vector<Jova::JVImageGray*> greys;
        tip->getAnswerBtn.Get()->gameObject().GetComponentsInChildren(greys, true);
        bool all = !greys.empty();
        for (auto* g : greys) all = all && g->IsGray();
        return all;
    }
    // What the panel offers: tip text, get tip, get answer (usable?), show answer.
    static std::string State(const TipPanel* tip) {
        std::string s;
        s += Active(tip->tipBox.Get()) ? "text " : "";
        s += Active(tip->getTipBtn) ? "getTip " : "";
        if (Active(tip->getAnswerBtn))
            s += tip->getAnswerBtn.Get()->interactable() && !Grey(tip) ? "getAnswer " : "getAnswer(grey) ";
        s += Active(tip->showAnswerBtn) ? "showAnswer " : "";
        return s;
    }
    static lockwyn::UserLevelData Progress(const std::string& level) {
        return *lockwyn::LWUserDataManager::SP().GetLevelData(level);
    }
};

TEST_F(TipAnswerPanelTest, TheThreeStatesOfTheHelpAndTheirUnlocks) {
    TipPanel* tip = OpenTip("s1");
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(State(tip), "getTip getAnswer(grey) ");
    // The body scales in from nothing, overshoots and settles at full size after 0.3 s.
    EXPECT_EQ(tip->box.Get()->localScale().x, 0.0f);
    float most = 0;
    for (int i = 0; i < 24; ++i) {
        Frames(1);
        most = std::max(most, tip->box.Get()->localScale().x);
    }
    EXPECT_GT(most, 1.0f);
    EXPECT_FLOAT_EQ(tip->box.Get()->localScale().x, 1.0f);

    Click(tip->getTipBtn);
    ASSERT_FALSE(ads.empty());
    EXPECT_EQ(ads.back(), "video");
    VideoEnds(true);
    EXPECT_EQ(State(tip), "text getAnswer ");
    EXPECT_EQ(tip->tipTxt.Get()->text(), "Look under the rug.");
    EXPECT_TRUE(Progress("s1").IsTip);

    Click(tip->getAnswerBtn);
    VideoEnds(true);
    // The answer opens at once, over the HUD, and the tip panel goes.
    EXPECT_TRUE(Progress("s1").IsAnswer);
    auto* answer = Ctrl<AnswerPanelCtrl>(LWUIConfig::AnswerPanel)->View();
    ASSERT_NE(answer, nullptr);
    EXPECT_TRUE(answer->gameObject().activeInHierarchy());
    EXPECT_EQ(answer->TipText.Get()->text(), "Lift the rug and take the key.");
    EXPECT_FALSE(tip->gameObject().activeSelf());

    // Later visits offer the answer to look at.
    Post(Jova::JVUIEvent::UIShow, {LWUIConfig::TipPanel});
    EXPECT_EQ(State(tip), "text showAnswer ");
    Click(tip->showAnswerBtn);
    EXPECT_TRUE(answer->gameObject().activeSelf());
    EXPECT_FALSE(tip->gameObject().activeSelf());
}

TEST_F(TipAnswerPanelTest, AVideoWithoutItsRewardUnlocksNothingAndSaysSoAndARewardCountsOnce) {
    engine::Platform::SetSystemLanguage("zh-cn");
    TipPanel* tip = OpenTip("s1");
    Click(tip->getTipBtn);
    VideoEnds(false);
    EXPECT_FALSE(Progress("s1").IsTip);
    EXPECT_EQ(State(tip), "getTip getAnswer(grey) ");
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0], std::string(TipPanelCtrl::NoRewardText("zh-cn")) + " [关闭]");

    // The tip text follows the player's language too.
    Click(tip->getTipBtn);
    VideoEnds(true);
    EXPECT_EQ(tip->tipTxt.Get()->text(), "看看地毯下面。");
    // Two buys of the answer that both pay out record it once and open the answer once.
    // (Opening the answer hides the tip panel: that is counted.)
    int answerOpens = 0;
    struct Probe {
        int* opens;
        void on(std::string_view, const Jova::JVEventArgs& a) { *opens += a.Int(0) == LWUIConfig::TipPanel; }
    } probe{&answerOpens};
    Jova::JVEventManager::SP()->AddEvent(Jova::JVUIEvent::UIHide, Jova::JVEventHandler::Of<&Probe::on>(&probe), &probe);
    Click(tip->getAnswerBtn);
    Click(tip->getAnswerBtn);
    VideoEnds(true);
    VideoEnds(true);
    EXPECT_EQ(answerOpens, 1);
    EXPECT_TRUE(Progress("s1").IsAnswer);
    Jova::JVEventManager::SP()->RemoveAllEvent(&probe);
}

TEST_F(TipAnswerPanelTest, ALevelWithoutPartsOfItsHelpOffersOnlyWhatCanBeHad) {
    // s2: a tip but no answer pages. s3: pages but no tip, so the answer is not held back.
    // bare: no progress record (locked), no tip, no pages: nothing to buy.
    Win("s1");
    Win("s2");
    struct Case {
        std::string level, state;
    };
    for (const Case& c : {Case{"s2", "getTip "}, Case{"s3", "getAnswer "}, Case{"bare", ""}}) {
        SCOPED_TRACE(c.level);
        TipPanel* tip = OpenTip(c.level);
        ASSERT_NE(tip, nullptr);
        EXPECT_EQ(State(tip), c.state);
        Post(Jova::JVUIEvent::UIDestory, {LWUIConfig::GameUI});
        Frames(1);
    }
    // The answer panel of a level without pages shows an empty page and no page buttons.
    Enter("bare");
    Show<lockwyn::GameUICtrl>(LWUIConfig::GameUI);
    AnswerPanel* answer = Show<AnswerPanelCtrl>(LWUIConfig::AnswerPanel);
    EXPECT_EQ(answer->TipText.Get()->text(), "");
    EXPECT_FALSE(answer->TipImg.Get()->enabled());
    EXPECT_FALSE(Active(answer->NextBtn) || Active(answer->PreBtn));
}

TEST_F(TipAnswerPanelTest, AnswerPagesAndThePageKeptWhileTheViewLives) {
    Win("s1");
    Win("s2");
    Enter("s3");
    Show<lockwyn::GameUICtrl>(LWUIConfig::GameUI);
    AnswerPanel* answer = Show<AnswerPanelCtrl>(LWUIConfig::AnswerPanel);
    auto* ctrl = Ctrl<AnswerPanelCtrl>(LWUIConfig::AnswerPanel);
    auto page = [&] {
        return answer->TipText.Get()->text() + (Active(answer->PreBtn) ? " <" : "") + (Active(answer->NextBtn) ? " >" : "");
    };
    EXPECT_EQ(page(), "Page one. >");
    EXPECT_EQ(answer->TipImg.Get()->sprite()->path, "Hud/btn_tip");
    Click(answer->NextBtn);
    EXPECT_EQ(page(), "Page two. < >");
    Click(answer->NextBtn);
    EXPECT_EQ(page(), "Page three. <");
    EXPECT_EQ(answer->TipImg.Get()->sprite()->path, "Hud/btn_play");

    // Closed and opened again within the level: the same page.
    answer->CloseView();
    EXPECT_FALSE(answer->gameObject().activeSelf());
    Post(Jova::JVUIEvent::UIShow, {LWUIConfig::AnswerPanel});
    EXPECT_EQ(page(), "Page three. <");
    Click(answer->PreBtn);
    EXPECT_EQ(ctrl->Page(), 1);

    // A new level makes a new view, which starts at the first page.
    Post(Jova::JVUIEvent::UIDestory, {LWUIConfig::GameUI});
    Frames(1);
    EXPECT_EQ(ctrl->View(), nullptr);
    Show<lockwyn::GameUICtrl>(LWUIConfig::GameUI);
    answer = Show<AnswerPanelCtrl>(LWUIConfig::AnswerPanel);
    EXPECT_EQ(page(), "Page one. >");

    // One page: no page buttons.
    Enter("s1");
    Post(Jova::JVUIEvent::UIShow, {LWUIConfig::AnswerPanel});
    EXPECT_EQ(page(), "Lift the rug and take the key.");
}

}  // namespace hud_test
