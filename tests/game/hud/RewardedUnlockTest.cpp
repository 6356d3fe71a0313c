// A tip bought with the desktop SDK's simulated rewarded video, end to end: the SDK started by
// the game's launch from its enciphered configuration, the video loaded, shown and watched (or closed early) on
// the SDK's own thread, its end handed to the main thread and on to the tip panel.
#include <string>

#include "HudFixture.h"
#include "engine/ui/Image.h"
#include "game/ads/LWADSManager.h"
#include "game/data/progress/LWUserDataManager.h"
#include "game/flow/registries/LWUIConfig.h"
#include "game/gameplay/hud/GameUICtrl.h"
#include "game/gameplay/panels/TipPanelCtrl.h"
#include "sdk/desktop/DesktopAdNetwork.h"

namespace hud_test {

using lockwyn::LWUIConfig;

class RewardedUnlockTest : public HudFixture {
protected:
    bool RecordsAds() const override { return false; }
    void SetUp() override {
        HudFixture::SetUp();
        // The launch started the SDK; the video takes its load delay.
        ASSERT_TRUE(FramesUntil([] { return lockwyn::LWADSManager::AdsIsReady(lockwyn::LWADSManager::RewardedvideoAdsID); }));
    }
    // Frames until `done` holds, for at most five seconds of game time.
    template <class F>
    bool FramesUntil(F done) {
        for (int i = 0; i < 300; ++i) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }
    static Jova::DesktopAdNetwork& Network() { return *Jova::DesktopAdNetwork::Active(); }
    static bool IsTip() { return lockwyn::LWUserDataManager::SP().GetLevelData("s1")->IsTip; }
};

TEST_F(RewardedUnlockTest, AWatchedVideoUnlocksTheTipAndLightsTheHudsButton) {
    Enter("s1");
    lockwyn::GameUI* hud = Show<lockwyn::GameUICtrl>(LWUIConfig::GameUI);
    lockwyn::TipPanel* tip = Show<lockwyn::TipPanelCtrl>(LWUIConfig::TipPanel);
    Click(tip->getTipBtn);
    ASSERT_TRUE(FramesUntil([] { return Network().RunScriptCommand("reward").empty(); }));
    ASSERT_TRUE(FramesUntil(IsTip));
    EXPECT_TRUE(Active(tip->tipBox.Get()));
    EXPECT_EQ(tip->tipTxt.Get()->text(), "Look under the rug.");
    EXPECT_EQ(hud->TipBtn.Get()->gameObject().GetComponent<engine::Image>()->sprite(), hud->TipLight);
    EXPECT_TRUE(dialogs.empty());
}

TEST_F(RewardedUnlockTest, AVideoClosedEarlyUnlocksNothingAndSaysSo) {
    Enter("s1");
    Show<lockwyn::GameUICtrl>(LWUIConfig::GameUI);
    lockwyn::TipPanel* tip = Show<lockwyn::TipPanelCtrl>(LWUIConfig::TipPanel);
    Click(tip->getTipBtn);
    ASSERT_TRUE(FramesUntil([] { return Network().RunScriptCommand("close").empty(); }));
    ASSERT_TRUE(FramesUntil([this] { return !dialogs.empty(); }));
    EXPECT_FALSE(IsTip());
    EXPECT_TRUE(Active(tip->getTipBtn));
    EXPECT_EQ(dialogs[0], std::string(lockwyn::TipPanelCtrl::NoRewardText("en")) + " [close]");
}

}  // namespace hud_test
