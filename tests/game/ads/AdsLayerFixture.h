#pragma once
// One test's ads layer: a scheduler and a bus of its own, the scripted SDK, an ad manager of
// its own for the adapter to drive, and the facades back at their start state afterwards.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/object/World.h"
#include "engine/platform/Platform.h"
#include "framework/core/JVEventManager.h"
#include "framework/core/JVSchedule.h"
#include "game/ads/AdsUtils.h"
#include "game/ads/GameSdkFake.h"
#include "game/ads/JVAdsToLWAdsAdpater.h"
#include "game/ads/LWADSManager.h"
#include "game/ads/LWAnalysis.h"
#include "sdk/ads/JVAdsManager.h"
#include "sdk/loom/Loom.h"

namespace lockwyn_test {

class AdsLayerTest : public ::testing::Test {
protected:
    AdsLayerTest() {
        engine::Platform::SetSystemLanguage("en");
        Jova::JVSchedule::SetSP(&schedule);
        Jova::JVEventManager::SetSP(&bus);
        sdk = &InstallGameSdk();
        manager = std::make_unique<Jova::JVAdsManager>();
        Jova::Loom::RunFrame(engine::Time::time());
    }
    ~AdsLayerTest() override {
        lockwyn::LWADSManager::Reset();
        lockwyn::LWAnalysis::Init(nullptr);
        lockwyn::AdsUtils::SP().Reset();
        manager.reset();
        Jova::Loom::RunFrame(engine::Time::time());
        engine::World::Get().Clear();
        Jova::JVSchedule::SetSP(nullptr);
        Jova::JVEventManager::SetSP(nullptr);
        engine::Platform::SetSystemLanguage("en");
    }

    // The game's adapter over this test's manager, started; the facade takes it.
    lockwyn::JVAdsToLWAdsAdpater& StartAds(bool isZhAds = false) {
        auto adapter = std::make_unique<lockwyn::JVAdsToLWAdsAdpater>(*manager);
        adapter->Init("ads-config", 0.5f, isZhAds);
        lockwyn::JVAdsToLWAdsAdpater& ref = *adapter;
        lockwyn::LWADSManager::Init(std::move(adapter));
        return ref;
    }

    // One frame as the director runs it: Loom's queue, the scheduler, the bus's removals.
    void Frame(float dt = 1.0f / 60) {
        engine::Time::Advance(dt);
        Jova::Loom::RunFrame(engine::Time::time());
        schedule.Tick(dt);
        bus.Tick();
    }

    Jova::JVSchedule schedule;
    Jova::JVEventManager bus;
    GameSdk* sdk = nullptr;
    std::unique_ptr<Jova::JVAdsManager> manager;
};

}  // namespace lockwyn_test
