#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "HudFixture.h"
#include "engine/render/Sprite.h"
#include "engine/resource/Resources.h"
#include "engine/scene/SceneManager.h"
#include "framework/core/JVDirector.h"
#include "framework/ui/JVUIEvent.h"
#include "framework/ui/input/JVInputModule.h"
#include "game/flow/LevelManager.h"
#include "game/flow/registries/LWEvent.h"
#include "game/flow/registries/LWUIConfig.h"
#include "game/gameplay/hud/GameUICtrl.h"
#include "game/gameplay/panels/AnswerPanelCtrl.h"
#include "game/gameplay/panels/GameLosePanelCtrl.h"
#include "game/gameplay/panels/GameWinPanelCtrl.h"
#include "game/gameplay/panels/TipPanelCtrl.h"

namespace hud_test {

using lockwyn::GameLosePanel;
using lockwyn::GameLosePanelCtrl;
using lockwyn::GameWinPanel;
using lockwyn::GameWinPanelCtrl;
using lockwyn::LWUIConfig;

class ResultPanelTest : public HudFixture {
protected:
    static std::shared_ptr<engine::Sprite> Picture() {
        std::string error;
        return engine::Sprite::Resolve("Hud/btn_play", error);
    }
    // Where the rect ad goes for a panel: its box's world point.
    template <class TView>
    static std::string RectAt(const TView* view) {
        const engine::Vector3 p = view->AdsBox.Get()->position();
        std::ostringstream s;
        s << "show rect@" << p.x << "," << p.y;
        return s.str();
    }
};

TEST_F(ResultPanelTest, ThePictureDrawsExactlyWhenTheLevelHandedOneOver) {
    Enter("s1");
    Post(Jova::JVUIEvent::UIUserData, {LWUIConfig::GameWinPanel, Picture()});
    GameWinPanel* win = Show<GameWinPanelCtrl>(LWUIConfig::GameWinPanel);
    ASSERT_NE(win, nullptr);
    EXPECT_TRUE(win->TagImg.Get()->enabled());
    EXPECT_EQ(win->TagImg.Get()->sprite()->path, "Hud/btn_play");
    EXPECT_TRUE(Ctrl<GameWinPanelCtrl>(LWUIConfig::GameWinPanel)->UserData().IsNull());  // used once
    // Shown again without a picture: the image is switched anew, off.
    Post(Jova::JVUIEvent::UIShow, {LWUIConfig::GameWinPanel});
    EXPECT_FALSE(win->TagImg.Get()->enabled());
    // A picture again after that.
    Post(Jova::JVUIEvent::UIUserData, {LWUIConfig::GameWinPanel, Picture()});
    Post(Jova::JVUIEvent::UIShow, {LWUIConfig::GameWinPanel});
    EXPECT_TRUE(win->TagImg.Get()->enabled());

    // The lose panel the same; user data that is no sprite leaves the image on and empty.
    GameLosePanel* lose = Show<GameLosePanelCtrl>(LWUIConfig::GameLosePanel);
    EXPECT_FALSE(lose->TagImg.Get()->enabled());
    Post(Jova::JVUIEvent::UIUserData, {LWUIConfig::GameLosePanel, 42});
    Post(Jova::JVUIEvent::UIShow, {LWUIConfig::GameLosePanel});
    EXPECT_TRUE(lose->TagImg.Get()->enabled());
    EXPECT_EQ(lose->TagImg.Get()->sprite(), nullptr);
}

TEST_F(ResultPanelTest, ShowingSwapsTheBannerForTheRectAdAndAButtonClosesThePanelAtTheEndOfTheFrame) {
    Enter("s1");
    // A level that ended inside a global touch ban does not leave the panel dead.
    Jova::JVDirector::SP()->JVInputModule()->SetBan(true);
    GameWinPanel* win = Show<GameWinPanelCtrl>(LWUIConfig::GameWinPanel);
    EXPECT_FALSE(Jova::JVDirector::SP()->JVInputModule()->Ban());
    ASSERT_GE(ads.size(), 2u);
    EXPECT_EQ(ads[ads.size() - 2], "hide banner");
    EXPECT_EQ(ads.back(), RectAt(win));
    ads.clear();

    engine::WeakRef<GameWinPanel> view(win);
    Click(win->ResetBtn);
    Click(win->NextBtn);  // the panel decided already: ignored
    EXPECT_NE(view.Get(), nullptr);  // still there for the rest of the frame
    EXPECT_EQ(engine::SceneManager::HasPendingLoad(), true);
    Frames(1);
    EXPECT_EQ(view.Get(), nullptr);
    EXPECT_EQ(ads, (std::vector<std::string>{"hide rect"}));
    EXPECT_EQ(lockwyn::LevelManager::SP().CurLevelVo()->ID, "s1");  // replayed, not moved on
}

TEST_F(ResultPanelTest, NextAndReplayWithNowhereToGoLeadBackToTheLevelSelect) {
    struct Case {
        std::string level;
        bool next;
        std::string current;  // the level current afterwards
    };
    // s1's next level is s2; "bare" names a next level the table lacks; s3 ends the chain and
    // no handler is registered for the end.
    for (const Case& c : {Case{"s1", true, "s2"}, Case{"bare", true, "bare"}, Case{"s3", true, "s3"}}) {
        SCOPED_TRACE(c.level);
        Enter(c.level);
        Frames(1);
        GameWinPanel* win = Show<GameWinPanelCtrl>(LWUIConfig::GameWinPanel);
        Click(win->NextBtn);
        Frames(1);
        EXPECT_EQ(lockwyn::LevelManager::SP().CurLevelVo()->ID, c.current);
        EXPECT_EQ(engine::SceneManager::GetActiveScene().name, c.current == c.level ? "StageScene" : "Demo");
    }
}

TEST_F(ResultPanelTest, TheLosePanelHostsTheTipPanelAndGetsItsRectAdBackWhenItCloses) {
    Enter("s1");
    // The level's HUD is still there for a frame or two after the loss; the lose panel hosts.
    Show<lockwyn::GameUICtrl>(LWUIConfig::GameUI);
    GameLosePanel* lose = Show<GameLosePanelCtrl>(LWUIConfig::GameLosePanel);
    const std::string rect = RectAt(lose);
    ads.clear();

    lose->TipBtn.Get()->onClick().Invoke();
    EXPECT_EQ(ads, (std::vector<std::string>{"hide rect"}));
    auto* tip = Ctrl<lockwyn::TipPanelCtrl>(LWUIConfig::TipPanel)->View();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->transform().parent(), &lose->transform());
    EXPECT_EQ(tip->transform().GetSiblingIndex(), lose->transform().childCount() - 1);
    EXPECT_TRUE(Ctrl<GameLosePanelCtrl>(LWUIConfig::GameLosePanel)->IsShow());  // the lose panel stays
    Post(Jova::JVUIEvent::UIDestory, {LWUIConfig::GameUI});
    Frames(1);
    ASSERT_NE(Ctrl<lockwyn::TipPanelCtrl>(LWUIConfig::TipPanel)->View(), nullptr);

    tip->CloseView();
    EXPECT_FALSE(tip->gameObject().activeSelf());
    EXPECT_EQ(ads, (std::vector<std::string>{"hide rect", rect}));

    // The answer opened from there covers the lose panel as well: closing it brings the ad back.
    lose->TipBtn.Get()->onClick().Invoke();
    Click(tip->getTipBtn);
    VideoEnds(true);
    Click(tip->getAnswerBtn);
    VideoEnds(true);
    auto* answer = Ctrl<lockwyn::AnswerPanelCtrl>(LWUIConfig::AnswerPanel)->View();
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer->transform().parent(), &lose->transform());
    ASSERT_FALSE(ads.empty());
    EXPECT_EQ(ads.back(), "video");
    answer->CloseView();
    ASSERT_FALSE(ads.empty());
    EXPECT_EQ(ads.back(), rect);

    // Home: the level select, and the panel (with the tip panel in it) gone at the frame's end.
    ads.clear();
    engine::WeakRef<lockwyn::TipPanel> tipView(tip);
    Click(lose->HomeBtn);
    Frames(1);
    EXPECT_EQ(Ctrl<GameLosePanelCtrl>(LWUIConfig::GameLosePanel)->View(), nullptr);
    EXPECT_EQ(tipView.Get(), nullptr);
    EXPECT_EQ(ads, (std::vector<std::string>{"hide rect"}));
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "StageScene");
    // Its listeners went with it.
    ads.clear();
    Post(lockwyn::LWEvent::ShowRectADS);
    EXPECT_TRUE(ads.empty());
}

}  // namespace hud_test
