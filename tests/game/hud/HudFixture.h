#pragma once
// The HUD and panel tests run the real engine headless over the game's assets (the panel
// templates and their art) with the game's launch, a save folder of their own, and the level,
// tip, answer and level-picture tables of tests/data/game/hud:
//
//   s1 -> s2 -> s3   normal levels; s1 opens on the first run (the others by winning)
//   s1   a tip and one answer page          s2   a tip, no answer pages
//   s3   three answer pages, no tip         bare locked (no progress), no tip, no pages, a
//                                                 next level the table lacks
//
// The ads facade talks to a recording adapter (every video may be shown and is ready) in place
// of the one the launch starts, and dialogs go to a recording host.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/object/GameObject.h"
#include "framework/core/JVEventArgs.h"
#include "framework/core/JVEventManager.h"
#include "framework/data/TempFolder.h"
#include "framework/ui/JVUIEvent.h"
#include "framework/ui/JVUIMananger.h"
#include "framework/ui/widgets/JVButtonScale.h"
#include "game/ads/IADSAdapter.h"

namespace hud_test {

// What the ads facade was asked, in order: "show banner", "show rect@x,y", "hide rect", "video".
struct RecordingAds : lockwyn::IADSAdapter {
    std::vector<std::string>* calls = nullptr;
    void ShowBanner(const std::string& adsID) override;
    void ShowBanner(const std::string& adsID, engine::Vector2 pos, const engine::Camera* camera) override;
    void HideBanner(const std::string& adsID) override;
    void ForceUpdatePosition(const std::string&, int, int) override {}
    void PreLoadInterstitial() override {}
    void PreLoadRewardedVideo() override {}
    Jova::JVAdsCode ShowInterstitial() override { return Jova::JVAdsCode::OK; }
    Jova::JVAdsCode ShowRewardedVideo() override;
    bool AdsIsPermission(const std::string&) override { return true; }
    bool AdsIsReady(const std::string&) override { return true; }
};

class HudFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // False: the game's own ads adapter (over the desktop SDK) stays in place.
    virtual bool RecordsAds() const { return true; }
    void Frames(int n = 1);
    void Post(const std::string& tag, const Jova::JVEventArgs& args = Jova::JVEventArgs::None());
    // Makes the level current and loads its scene (the frame that loads it runs).
    void Enter(const std::string& levelID);
    // Records the level as won in the progress (opening the next one).
    static void Win(const std::string& levelID);
    // The end of the rewarded video AdsUtils is waiting for.
    void VideoEnds(bool rewarded);

    template <class T>
    static T* Ctrl(int id) {
        return Jova::JVUIMananger::SP().GetUICtrl<T>(id);
    }
    // Shows the panel and answers its controller's view.
    template <class T>
    static auto* Show(int id) {
        post(Jova::JVUIEvent::UIShow, {id});
        return Ctrl<T>(id)->View();
    }
    static void Click(const engine::WeakRef<Jova::JVButtonScale>& button);
    static bool Active(const engine::GameObject* go) { return go && go->activeSelf(); }
    template <class T>
    static bool Active(const engine::WeakRef<T>& c) {
        return c.Get() && c.Get()->gameObject().activeSelf();
    }

    std::vector<std::string> ads;     // what the ads facade was asked
    std::vector<std::string> dialogs; // the messages of the dialogs shown

    static void post(const std::string& tag, const Jova::JVEventArgs& args);

private:
    std::unique_ptr<lockwyn_test::TempFolder> m_SaveDir;
};

}  // namespace hud_test
