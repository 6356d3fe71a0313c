/*
 * Sets up the scripted ad SDK around one test and drives its frames. The scheduler and the bus
 * become the shared instances before the manager is built, because the manager already listens on
 * the bus before its Init. Each frame moves game time first, then runs the queued SDK events, the
 * timers and the bus, so a timer started by an SDK event exists when the scheduler ticks.
 */
#include "sdk/ads/AdsTestKit.h"

#include "engine/core/Time.h"

#include "sdk/ads/JVBannerUnit.h"
#include "sdk/ads/JVInterstitialUnit.h"
#include "sdk/ads/JVRewardedvideoUnit.h"

namespace lockwyn_test {

AdsTest::AdsTest() {
    Jova::JVSchedule::SetSP(&schedule);
    Jova::JVEventManager::SetSP(&bus);
    auto system = std::make_unique<ScriptedSystem>();
    // Init takes ownership of the system; this plain pointer lets the tests script its answers and
    // read its calls.
    sdk = system.get();
    Jova::JVPluginSDKMgr::Init(std::move(system));
    bus.AddEvent(Jova::JVAdsManager::RewardedVideoOver_ADS, Jova::JVEventHandler::Of<&AdsTest::onReward>(this), this);
    manager = std::make_unique<Jova::JVAdsManager>();
    Jova::Loom::RunFrame(engine::Time::time());  // nothing left over from an earlier test
}

AdsTest::~AdsTest() {
    manager.reset();
    // Flushes events queued for the freed manager while the scheduler and bus are still installed.
    Jova::Loom::RunFrame(engine::Time::time());
    bus.RemoveAllEvent(this);
    Jova::JVSchedule::SetSP(nullptr);
    Jova::JVEventManager::SetSP(nullptr);
}

void AdsTest::Frame(float dt) {
    engine::Time::Advance(dt);
    Jova::Loom::RunFrame(engine::Time::time());
    schedule.Tick(dt);
    bus.Tick();
}

void AdsTest::Seconds(float seconds, float dt) {
    // The slack keeps rounding in the sum from adding a frame: one second at 0.5 runs at t = 0 and
    // 0.5, then stops at 1.
    for (float t = 0; t < seconds - 1e-4f; t += dt) Frame(dt);
}

std::vector<std::unique_ptr<Jova::JVAdsUnit>> AdsTest::GameUnits(float gate, bool autoShow) {
    std::vector<std::unique_ptr<Jova::JVAdsUnit>> list;
    list.push_back(std::make_unique<Jova::JVBannerUnit>("banner"));
    list.push_back(std::make_unique<Jova::JVBannerUnit>("rect"));
    auto inter = std::make_unique<Jova::JVInterstitialUnit>("interstitial");
    inter->Init(autoShow, gate);
    list.push_back(std::move(inter));
    list.push_back(std::make_unique<Jova::JVRewardedvideoUnit>("rewardedvideo"));
    return list;
}

}  // namespace lockwyn_test
