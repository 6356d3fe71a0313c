// Every panel of the HUD family builds from its template without a content error, with its
// fixed labels in the player's language, and is drawn: the frames are saved under
// <build>/hud-screens/<language>/ to be looked at.
#include <string>

#include "HudFixture.h"
#include "engine/app/Engine.h"
#include "engine/content/ContentErrors.h"
#include "engine/platform/Platform.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"
#include "framework/ui/JVUIEvent.h"
#include "game/data/progress/LWUserDataManager.h"
#include "game/flow/registries/LWEvent.h"
#include "game/flow/registries/LWUIConfig.h"
#include "game/gameplay/hud/GameUICtrl.h"
#include "game/flow/registries/OrnUIConfig.h"
#include "game/gameplay/panels/AnswerPanelCtrl.h"
#include "game/gameplay/panels/BagItemPanelCtrl.h"
#include "game/gameplay/panels/GameLosePanelCtrl.h"
#include "game/gameplay/panels/GameWinPanelCtrl.h"
#include "game/gameplay/panels/GuidePanelCtrl.h"
#include "game/gameplay/panels/SetUpPanelCtrl.h"
#include "game/gameplay/panels/TipPanelCtrl.h"
#include "game/gameplay/panels/YuanLiangPanelCtrl.h"

namespace hud_test {

using lockwyn::LWUIConfig;

// Runs once per language, and the parameter is both the system language to set and the name of the
// screenshot folder.
class PanelScreensTest : public HudFixture, public ::testing::WithParamInterface<const char*> {
protected:
    // Lets the scale-in settle, then saves the frame.
    void Screen(const std::string& name) {
        Frames(30);
        // For "en" and "tip-locked" this gives hud-screens/en/tip-locked.png under the build
        // folder.
        const std::string path = std::string(LOCKWYN_BINARY_DIR "/hud-screens/") + GetParam() + "/" + name + ".png";
        // Stays like this if the hook never runs, so a frame without rendering fails the check
        // below. A successful save answers an empty string.
        std::string result = "not drawn";
        auto& hook = engine::Engine::Get().Hooks(engine::FramePhase::PostRender);
        auto id = hook.Add([&] { result = engine::Screenshot::Save(path); });
        Frames(1);
        // The hook captures locals by reference, so it must be removed before this method returns.
        hook.Remove(id);
        EXPECT_EQ(result, "") << name;
    }
    // A missing child and a child without a Text both answer "(none)", so a renamed template node
    // shows up as a failed comparison instead of a null dereference.
    static std::string Label(const engine::GameObject& root, const std::string& path) {
        engine::Transform* t = root.transform().Find(path);
        auto* text = t ? t->gameObject().GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : "(none)";
    }
    static void Close(int id) { post(Jova::JVUIEvent::UIHide, {id}); }
};

TEST_P(PanelScreensTest, EachPanelBuildsCleanlyInThePlayersLanguage) {
    const std::string lang = GetParam();
    // SetUp started the game in English, so the language has to change before the first panel is
    // built.
    engine::Platform::SetSystemLanguage(lang);
    const bool zh = lang == "zh-cn";
    // Created ahead of the panels so that it is there to collect the content errors of each one
    // built below.
    engine::ContentErrorCollector errors;

    // Only s1 is open on a first run. Winning s1 opens s2, and winning s2 opens s3.
    Win("s1");
    Win("s2");
    Enter("s3");
    Show<lockwyn::GameUICtrl>(LWUIConfig::GameUI);
    // Position 1 is a middle stage, so both stage buttons are in the picture.
    Post(lockwyn::LWEvent::LWUI_GameUI_UpdateStageBtn, {1});
    Screen("hud");

    Enter("s1");
    // The HUD on screen was built for s3. Destroying it and running a frame lets the next Show
    // build one for s1, which has a tip where s3 has none.
    Post(Jova::JVUIEvent::UIDestory, {LWUIConfig::GameUI});
    Frames(1);
    Show<lockwyn::GameUICtrl>(LWUIConfig::GameUI);
    lockwyn::TipPanel* tip = Show<lockwyn::TipPanelCtrl>(LWUIConfig::TipPanel);
    EXPECT_EQ(Label(tip->gameObject(), "Box/GetTipBtn/Label"), zh ? "获取提示" : "Get tip");
    Screen("tip-locked");
    lockwyn::LWUserDataManager::SP().ChangeLevelDataTip("s1");
    // The panel is still open from the locked shot. Showing it again makes it display the tip that
    // was just unlocked.
    Post(Jova::JVUIEvent::UIShow, {LWUIConfig::TipPanel});
    Screen("tip-unlocked");
    Close(LWUIConfig::TipPanel);

    // Back to s3 because it has three answer pages, which gives the next button a page to turn to;
    // s1 has one page only.
    Enter("s3");
    lockwyn::AnswerPanel* answer = Show<lockwyn::AnswerPanelCtrl>(LWUIConfig::AnswerPanel);
    EXPECT_EQ(Label(answer->gameObject(), "Box/Title/Label"), zh ? "答案" : "Answer");
    Click(answer->NextBtn);
    Screen("answer");
    Close(LWUIConfig::AnswerPanel);

    // The small panels a player meets in every level speak the player's language too.
    lockwyn::GuidePanel* guide = Show<lockwyn::GuidePanelCtrl>(LWUIConfig::GuidePanel);
    EXPECT_EQ(Label(guide->gameObject(), "Box/Title"), zh ? "玩法说明" : "How to play");
    EXPECT_EQ(Label(guide->gameObject(), "Box/Close/Label"), zh ? "知道了" : "Got it");
    // Searching backwards from position 0 can match only at the start, so this checks how the body
    // begins and leaves the rest of the text free.
    EXPECT_EQ(Label(guide->gameObject(), "Box/Body").rfind(zh ? "1. 点击房间里的东西" : "1. Tap things in the room", 0), 0u);
    Screen("guide");
    Close(LWUIConfig::GuidePanel);
    lockwyn::BagItemPanel* item = Show<lockwyn::BagItemPanelCtrl>(LWUIConfig::BagItemPanel);
    EXPECT_EQ(Label(item->gameObject(), "Box/Title"), zh ? "获得物品" : "Item found");
    Close(LWUIConfig::BagItemPanel);
    lockwyn::YuanLiangPanel* pick = Show<lockwyn::YuanLiangPanelCtrl>(lockwyn::OrnUIConfig::PickGOPanel);
    EXPECT_EQ(Label(pick->gameObject(), "Box/Title"), zh ? "最后一块" : "The last piece");
    Close(lockwyn::OrnUIConfig::PickGOPanel);
    lockwyn::SetUpPanel* setUp = Show<lockwyn::SetUpPanelCtrl>(LWUIConfig::SetUpPanel);
    EXPECT_EQ(Label(setUp->gameObject(), "Box/Title"), zh ? "设置" : "Settings");
    EXPECT_EQ(Label(setUp->gameObject(), "Box/Replay/Label"), zh ? "重玩" : "Replay");
    EXPECT_EQ(Label(setUp->gameObject(), "Box/Close/Label"), zh ? "关闭" : "Close");
    Screen("settings");
    Close(LWUIConfig::SetUpPanel);
    Post(Jova::JVUIEvent::UIDestory, {LWUIConfig::GameUI});

    std::string error;
    // The picture has to be handed over before the panel is shown, because the panel takes its
    // user data when it is shown.
    Post(Jova::JVUIEvent::UIUserData, {LWUIConfig::GameWinPanel, engine::Sprite::Resolve("Hud/btn_tip_light", error)});
    lockwyn::GameWinPanel* win = Show<lockwyn::GameWinPanelCtrl>(LWUIConfig::GameWinPanel);
    EXPECT_EQ(Label(win->gameObject(), "Box/Title/Label"), zh ? "过关啦！" : "Level cleared!");
    Screen("win");
    Post(Jova::JVUIEvent::UIDestory, {LWUIConfig::GameWinPanel});

    Enter("s1");
    lockwyn::GameLosePanel* lose = Show<lockwyn::GameLosePanelCtrl>(LWUIConfig::GameLosePanel);
    Screen("lose");
    // Invoked directly because this button offers onClick as a function, while the Click helper
    // takes a JVButtonScale.
    lose->TipBtn.Get()->onClick().Invoke();
    Screen("lose-tip");

    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(errors.errors().empty()) << errors.errors().front().file << " " << errors.errors().front().path << ": "
                                         << errors.errors().front().message;
}

// Test names may hold only letters, digits and underscores, so "zh-cn" is spelled zh_cn here,
// while the screenshot folder keeps the hyphen.
INSTANTIATE_TEST_SUITE_P(Languages, PanelScreensTest, ::testing::Values("en", "zh-cn"),
                         [](const auto& info) { return std::string(info.param) == "en" ? "en" : "zh_cn"; });

}  // namespace hud_test
