// The desktop SDK's own thread delivering into the ad manager: a rewarded video watched to the
// end and one closed early, end to end, with the main thread running frames.
#include <gtest/gtest.h>

#include "sdk/ads/AdsTestKit.h"
#include "sdk/desktop/DesktopAdNetwork.h"
#include "sdk/desktop/JVDesktopSystem.h"

namespace lockwyn_test {
namespace {

class DesktopThreadsTest : public AdsTest {
protected:
    DesktopThreadsTest() {
        Jova::DesktopSdkSettings settings;
        settings.frameDriver = false;
        auto system = std::make_unique<Jova::JVDesktopSystem>(settings);
        desktop = system.get();
        Jova::JVPluginSDKMgr::Init(std::move(system));
    }
    // A frame of the game with the network moved on first, as its driver does.
    void Step(float dt) {
        network()->Advance(dt);
        Frame(dt);
    }
    void Settle() {
        network()->WaitUntilDelivered();
        Frame(0.016f);
    }
    Jova::DesktopAdNetwork* network() { return desktop->Network(); }
    Jova::JVDesktopSystem* desktop = nullptr;
};

TEST_F(DesktopThreadsTest, RewardsArriveOnceFromTheSdkThread) {
    manager->Init(GameUnits(), R"({"loadDelay": 0.2, "countdown": 1, "seed": 3})", 1);
    for (int round = 0; round < 50; ++round) {
        for (int i = 0; i < 20 && !manager->AdsIsReady("rewardedvideo"); ++i) Step(0.05f);
        Settle();
        ASSERT_EQ(manager->ShowAds("rewardedvideo"), Jova::JVAdsCode::OK);
        if (round % 2 == 0) {
            for (int i = 0; i < 25; ++i) Step(0.05f);  // watched to the end
        }
        network()->CloseOverlay();
        Settle();
    }
    ASSERT_EQ(rewards.size(), 50u);
    for (std::size_t i = 0; i < rewards.size(); ++i) EXPECT_EQ(rewards[i], i % 2 == 0) << i;
}

}  // namespace
}  // namespace lockwyn_test
